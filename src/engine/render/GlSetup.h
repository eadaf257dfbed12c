#pragma once
#include <string>

// Set-up steps shared by the drawers (scene and UI): shader programs, textures and per-instance
// attributes. Each needs a current context with the entry points of engine/render/Gl.h loaded.
namespace engine::glsetup {

// True on an OpenGL ES context (read from the version string).
bool IsEs();

// Compiles and links a program from GLSL ES 3.00-subset sources; the version line for the current
// context is put in front. Returns 0 on failure and sets `error` to "<what> compile failed: ..." or
// "<what> link failed: ...".
unsigned BuildProgram(const char* vertex, const char* fragment, const std::string& what, std::string* error);

// A new 2D texture, bound, clamped at the edges, with the given filter (GL_NEAREST, GL_LINEAR).
unsigned NewTexture(int filter);

// Points `count` vec4 attributes, from location `first` on, at consecutive 16-byte slots of the bound
// array buffer, `stride` bytes per instance, advancing once per instance.
void InstanceVec4Attributes(unsigned first, unsigned count, int stride);

// The buffers of an instanced quad: a vertex array with two triangles of 2D corners at location 0, from
// a static buffer of 12 floats, and `instanceVec4s` per-instance vec4 attributes from location 1 on, read
// from an instance buffer (filled by the drawer) with `stride` bytes per instance. Leaves no array bound.
struct InstancedQuad {
    unsigned vao = 0, corners = 0, instances = 0;
};
InstancedQuad NewInstancedQuad(const float (&corners)[12], unsigned instanceVec4s, int stride);
// Deletes what NewInstancedQuad made.
void DeleteInstancedQuad(InstancedQuad& quad);

// Uploads a one-channel atlas of `width` x `height` bytes into `texture`.
void UploadAtlas(unsigned texture, int width, int height, const unsigned char* pixels);

}  // namespace engine::glsetup
