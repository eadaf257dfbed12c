/*
 * Wraps the OpenGL calls for shader programs, textures and instanced quads in functions over raw
 * object names. BuildProgram sends both stages through Compile, and NewInstancedQuad lets
 * InstanceVec4Attributes describe the buffer it has just bound. Nothing is stored here: the
 * functions work on the context's current bindings, so the order of bind and attribute calls
 * matters.
 */
#include "engine/render/GlSetup.h"

#include <cstdint>
#include <cstring>

#include "engine/render/Gl.h"

namespace engine::glsetup {

namespace {

// On failure the shader is deleted here, so the caller gets either an object it must delete or 0.
// A log longer than 2047 characters is cut.
unsigned Compile(unsigned type, const std::string& source, const std::string& what, std::string* error) {
    const unsigned shader = gl::CreateShader(type);
    const char* text = source.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    int ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error) *error = what + " compile failed: " + log;
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool IsEs() {
    const char* version = reinterpret_cast<const char*>(gl::GetString(GL_VERSION));
    return version && std::strstr(version, "OpenGL ES") != nullptr;
}

unsigned BuildProgram(const char* vertex, const char* fragment, const std::string& what, std::string* error) {
    // The header has to come first, because GLSL accepts only blanks and comments before #version.
    const std::string header =
        IsEs() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    const unsigned v = Compile(GL_VERTEX_SHADER, header + vertex, what, error);
    if (!v) return 0;
    const unsigned f = Compile(GL_FRAGMENT_SHADER, header + fragment, what, error);
    if (!f) {
        gl::DeleteShader(v);
        return 0;
    }
    const unsigned program = gl::CreateProgram();
    gl::AttachShader(program, v);
    gl::AttachShader(program, f);
    gl::LinkProgram(program);
    // An attached shader that is marked for deletion lives on until its program goes, so the
    // caller has only the program to look after.
    gl::DeleteShader(v);
    gl::DeleteShader(f);
    int ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl::GetProgramInfoLog(program, sizeof log, nullptr, log);
        if (error) *error = what + " link failed: " + log;
        gl::DeleteProgram(program);
        return 0;
    }
    return program;
}

unsigned NewTexture(int filter) {
    unsigned t = 0;
    gl::GenTextures(1, &t);
    gl::BindTexture(GL_TEXTURE_2D, t);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// With first = 1 and count = 2, location 1 reads from byte 0 and location 2 from byte 16 of each
// instance.
void InstanceVec4Attributes(unsigned first, unsigned count, int stride) {
    for (unsigned i = 0; i < count; ++i) {
        gl::EnableVertexAttribArray(first + i);
        gl::VertexAttribPointer(first + i, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * 16u)));
        gl::VertexAttribDivisor(first + i, 1);
    }
}

InstancedQuad NewInstancedQuad(const float (&corners)[12], unsigned instanceVec4s, int stride) {
    InstancedQuad q;
    gl::GenVertexArrays(1, &q.vao);
    gl::BindVertexArray(q.vao);
    gl::GenBuffers(1, &q.corners);
    gl::BindBuffer(GL_ARRAY_BUFFER, q.corners);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    gl::GenBuffers(1, &q.instances);
    // VertexAttribPointer records the array buffer bound at that moment, so location 0 keeps
    // `corners` and the later locations take `instances`.
    gl::BindBuffer(GL_ARRAY_BUFFER, q.instances);
    InstanceVec4Attributes(1, instanceVec4s, stride);
    gl::BindVertexArray(0);
    return q;
}

void DeleteInstancedQuad(InstancedQuad& quad) {
    const unsigned buffers[] = {quad.corners, quad.instances};
    gl::DeleteBuffers(2, buffers);
    gl::DeleteVertexArrays(1, &quad.vao);
    // Zeroed names make a second call harmless, since GL ignores name 0.
    quad = {};
}

void UploadAtlas(unsigned texture, int width, int height, const unsigned char* pixels) {
    gl::BindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. With an alignment of 4, a row 5 pixels wide would be read as 8
    // bytes and the picture would skew.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace engine::glsetup
