/*
 * Builds a GL program once and keeps its uniform locations by name, so drawers need not ask GL for
 * them at each draw. Build has to succeed before Use, and Use has to precede SetMat4, which writes
 * to whichever program is current.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {

ShaderProgram::~ShaderProgram() {
    if (id_ && gl::Loaded()) gl::DeleteProgram(id_);
}

bool ShaderProgram::Build(const char* vertex, const char* fragment, std::initializer_list<const char*> uniforms,
                          std::string* error) {
    id_ = glsetup::BuildProgram(vertex, fragment, "shader", error);
    if (!id_) return false;
    // GL reports -1 for a uniform the linker removed, the same value the lookup gives for an
    // unknown name; setting location -1 does nothing.
    for (const char* n : uniforms) uniforms_[n] = gl::GetUniformLocation(id_, n);
    return true;
}

void ShaderProgram::Use() const { gl::UseProgram(id_); }

int ShaderProgram::operator[](const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? -1 : it->second;
}

void ShaderProgram::SetMat4(const std::string& name, const glm::mat4& m) const {
    gl::UniformMatrix4fv((*this)[name], 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
