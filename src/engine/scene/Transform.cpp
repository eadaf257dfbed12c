/*
 * Converts between Euler angles and quaternions, and between a transform's local values and world
 * space. Only local values are stored: world getters recurse through the owner's parents on every
 * call, so a moved ancestor shows at once and cost grows with depth. World setters convert into
 * the parent's space and go through the local setters, which bump the change counters.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 after the addition above; this brings it
    // back to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

glm::quat Transform::FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    // Inverse of q = qy * qx * qz.
    q = glm::normalize(q);
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x, y, z;
    // Near x = ±90 degrees, y and z turn about the same axis, so z is fixed at 0 and y carries
    // both: (90, 50, 20) reads back as (90, 30, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        x = std::copysign(glm::half_pi<float>(), sinX);
        y = 2.0f * std::atan2(q.y, q.w);
        z = 0.0f;
    } else {
        x = std::asin(sinX);
        y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    // A point is scaled first, then rotated, then moved.
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 world) {
    const SceneObject* parent = owner_.parent();
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat world) {
    const SceneObject* parent = owner_.parent();
    // Cancels the parent's rotation on the left, so that rotation() multiplies back to `world`.
    SetLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

glm::vec3 Transform::lossyScale() const {
    const SceneObject* parent = owner_.parent();
    // Multiplied per axis, ignoring rotations between levels, so it can differ from LocalToWorld()
    // under a rotated, unevenly scaled parent.
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

unsigned Transform::version() const {
    const SceneObject* parent = owner_.parent();
    return parent ? version_ + parent->transform().version() : version_;
}

}  // namespace engine
