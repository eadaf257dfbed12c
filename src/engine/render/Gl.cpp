/*
 * Defines the entry points as null pointers and fills them in list order through the caller's
 * lookup.
 */
#include "engine/render/Gl.h"

namespace engine::gl {

#define ENGINE_GL_DEFINE(type, name) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

namespace {
bool loaded = false;
}

bool Load(ProcLoader loader, std::string* missing) {
    // Cleared first, so a failed reload also reports false. Pointers found before the failure stay
    // set, and the failing one is null.
    loaded = false;
#define ENGINE_GL_LOAD(type, name)                                    \
    name = reinterpret_cast<type>(loader("gl" #name));                \
    if (!name) {                                                      \
        if (missing) *missing = "gl" #name;                           \
        return false;                                                 \
    }
    // For Clear this looks up "glClear" and stores it in gl::Clear.
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    loaded = true;
    return true;
}

bool Loaded() { return loaded; }

}  // namespace engine::gl
