#pragma once
#include <glm/glm.hpp>

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace engine {

// A linked shader program of a drawer and the locations of the uniforms it sets. Needs a current
// context with the entry points of engine/render/Gl.h loaded.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links GLSL ES 3.00-subset sources (see glsetup::BuildProgram) and looks up the named
    // uniforms. False on failure, with `error` set.
    bool Build(const char* vertex, const char* fragment, std::initializer_list<const char*> uniforms,
               std::string* error);
    // Makes it the current program.
    void Use() const;
    // The location of a uniform named at Build; -1 for any other.
    int operator[](const std::string& name) const;
    // Sets a matrix uniform of the current program.
    void SetMat4(const std::string& name, const glm::mat4& m) const;

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
