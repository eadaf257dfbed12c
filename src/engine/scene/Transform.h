#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent.
// Euler angles are in degrees, applied as z, then x, then y (extrinsic), and read back in [0, 360).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; Changed(); }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); Changed(); }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; Changed(); }
    glm::vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Counts every change of this transform or of an ancestor's (physics and rendering follow it).
    unsigned version() const;
    // Counts every change of any transform: equal counts mean no transform has changed in between.
    static std::uint64_t changeCount() { return changeCount_; }

    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat q);

private:
    void Changed() {
        ++version_;
        ++changeCount_;
    }
    static inline std::uint64_t changeCount_ = 0;
    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    unsigned version_ = 0;
};

}  // namespace engine
