/*
 * Wraps one Bullet rigid body together with the shapes it collides with. BuildShape turns parts
 * and scale into Bullet shapes, the body is given the root shape, and UpdateMassProperties then
 * derives inertia and the fast-motion limits from it; the constructor and SetShape both keep this
 * order. Entering and leaving the simulation goes through world_, and Bullet's own transform holds
 * the pose, with no second copy to keep in step.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet treats a mass of 0 as a static body, so a dynamic body's mass is raised to at least this,
// also when zero or a negative value is given.
constexpr float kMinMass = 1e-7f;

btVector3 ToBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
btTransform MakeTransform(glm::vec3 p, glm::quat q) {
    // Bullet's quaternion takes w last while glm's constructor takes it first, so the components
    // are passed by name here and in rotation().
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(p));
}
float MaxAbs(glm::vec3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, const Desc& desc)
    : userData(desc.userData),
      world_(world),
      listener_(desc.listener),
      kind_(desc.kind),
      trigger_(desc.trigger),
      mass_(desc.kind == Kind::Dynamic ? std::max(desc.mass, kMinMass) : 0.0f),
      scale_(desc.scale),
      parts_(desc.parts) {
    BuildShape();
    // Mass 0 is only a start: UpdateMassProperties sets the real one for a dynamic body. There is
    // no motion state, so poses are read from and written to the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shapes_.empty() ? emptyShape_.get() : shapes_.back().get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(0);                      // the serial while in the world
    body_->setUserIndex2(listener_ ? 1 : 0);     // someone listens
    int flags = body_->getCollisionFlags();
    if (kind_ == Kind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);
    if (kind_ == Kind::Dynamic) body_->setActivationState(DISABLE_DEACTIVATION);
    UpdateMassProperties();
    const btTransform t = MakeTransform(desc.position, desc.rotation);
    body_->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // setting both lets the body start at rest.
    body_->setInterpolationWorldTransform(t);
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::BuildShape() {
    // This frees shapes that an existing body still points to, so SetShape takes the body out of
    // Bullet before calling and sets the new root afterwards.
    shapes_.clear();
    sweepSphere_.reset();
    sweepShape_ = nullptr;
    const glm::vec3 s = scale_;
    std::vector<std::pair<btCollisionShape*, glm::vec3>> built;
    float inner = 0.0f;
    bool haveInner = false;
    for (const ShapePart& part : parts_) {
        std::unique_ptr<btCollisionShape> shape;
        float partInner = 0.0f;
        switch (part.type) {
            case ShapePart::Type::Sphere: {
                // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale
                // (1, 3, 2) gives 1.5.
                const float r = part.radius * MaxAbs(s);
                shape = std::make_unique<btSphereShape>(r);
                partInner = r;
                break;
            }
            case ShapePart::Type::Box: {
                // A mirrored object has a negative scale, but half extents must be positive: 1 at
                // scale -2 gives 2.
                const glm::vec3 h = glm::abs(part.halfExtents * s);
                shape = std::make_unique<btBoxShape>(ToBt(h));
                partInner = std::min({h.x, h.y, h.z});
                break;
            }
            case ShapePart::Type::Mesh: {
                if (!part.mesh || part.mesh->triangleCount() == 0) {
                    Log::Error("Mesh collider has no triangles; shape part skipped");
                    continue;
                }
                if (kind_ == Kind::Kinematic) {
                    // The wrapper adds the scale to the mesh's shared tree, so no scaled copy of
                    // the triangles is made. partInner stays 0, which does not matter because only
                    // dynamic bodies use it.
                    shape = std::make_unique<btScaledBvhTriangleMeshShape>(&part.mesh->TriangleShape(), ToBt(s));
                } else {
                    // Bullet's triangle tree shape is meant for bodies the simulation does not
                    // move, so a dynamic body gets the hull instead.
                    auto hull = std::make_unique<btConvexHullShape>();
                    // Passing false puts off the bounds update, which is then done once after the
                    // last point.
                    for (const glm::vec3& v : part.mesh->vertices()) hull->addPoint(ToBt(v * s), false);
                    hull->recalcLocalAabb();
                    btVector3 c;
                    btScalar r;
                    hull->getBoundingSphere(c, r);
                    partInner = r * 0.5f;
                    shape = std::move(hull);
                }
                break;
            }
        }
        built.emplace_back(shape.get(), part.center * s);
        // The thinnest part decides: a sphere of radius 0.5 with a box of half extents (2, 0.1, 2)
        // gives 0.1.
        inner = haveInner ? std::min(inner, partInner) : partInner;
        haveInner = true;
        shapes_.push_back(std::move(shape));
    }
    if (built.empty()) {
        // Bullet needs some shape even without usable parts. It is kept outside shapes_, so an
        // empty shapes_ still means that nothing collides.
        if (!emptyShape_) emptyShape_ = std::make_unique<btEmptyShape>();
        return;
    }
    // Only a lone part at the body's origin can be the root itself; an offset or a second part
    // needs a compound to hold the positions.
    const bool single = built.size() == 1 && built[0].second == glm::vec3(0.0f);
    if (!single) {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(built.size()));
        for (auto& [child, offset] : built) compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(offset)), child);
        shapes_.push_back(std::move(compound));
    }
    if (kind_ == Kind::Dynamic) {
        btCollisionShape* root = shapes_.back().get();
        if (root->isConvex()) {
            sweepShape_ = static_cast<btConvexShape*>(root);
        } else {
            // A compound is not convex and cannot be swept, so a sphere with its bounding radius
            // is swept in its place.
            btVector3 c;
            btScalar r;
            root->getBoundingSphere(c, r);
            sweepSphere_ = std::make_unique<btSphereShape>(r);
            sweepShape_ = sweepSphere_.get();
        }
        sweepDistance_ = inner;
    }
}

void PhysicsBody::UpdateMassProperties() {
    if (kind_ != Kind::Dynamic) return;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = body_->getCollisionShape();
    // The empty shape cannot compute an inertia; the zero left here means that Bullet does not
    // turn the body.
    if (!shapes_.empty()) shape->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
    body_->updateInertiaTensor();
    if (sweepDistance_ > 0.0f) {
        // Bullet sweeps the body once it moves farther than this in a step. With 0.5 the swept
        // sphere has radius 0.45, a little inside the shape; a threshold of 0 switches the sweep
        // off.
        body_->setCcdMotionThreshold(sweepDistance_);
        body_->setCcdSweptSphereRadius(sweepDistance_ * 0.9f);
    } else {
        body_->setCcdMotionThreshold(0.0f);
    }
}

void PhysicsBody::SetListener(ContactListener* listener) {
    listener_ = listener;
    body_->setUserIndex2(listener_ ? 1 : 0);
}

void PhysicsBody::SetEnabled(bool enabled) {
    if (destroyed_ || enabled == inWorld_) return;
    if (enabled)
        world_.Enter(*this);
    else
        world_.Leave(*this);
}

glm::vec3 PhysicsBody::position() const { return ToGlm(body_->getWorldTransform().getOrigin()); }

glm::quat PhysicsBody::rotation() const {
    const btQuaternion q = body_->getWorldTransform().getRotation();
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

void PhysicsBody::Teleport(glm::vec3 position, glm::quat rotation) {
    const btTransform t = MakeTransform(position, rotation);
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    // These velocities come from an earlier MoveTo and would go on pushing other bodies after the
    // jump.
    if (kind_ == Kind::Kinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->activate(true);
    }
    // Without this, a query made before the next step would still look for the body at its old
    // bounds.
    if (inWorld_) world_.bullet().updateSingleAabb(body_.get());
}

void PhysicsBody::MoveTo(glm::vec3 position, glm::quat rotation) {
    if (kind_ == Kind::Dynamic) {
        Teleport(position, rotation);
        return;
    }
    // The interpolation transform is left behind on purpose: a gap of 0.1 over a step of 0.02 s
    // becomes a velocity of 5 units per second.
    body_->setWorldTransform(MakeTransform(position, rotation));
    // Bullet skips sleeping bodies when it works out kinematic velocities.
    body_->activate(true);
}

glm::vec3 PhysicsBody::velocity() const { return ToGlm(body_->getLinearVelocity()); }

void PhysicsBody::SetVelocity(glm::vec3 velocity) {
    if (kind_ == Kind::Dynamic) body_->setLinearVelocity(ToBt(velocity));
}

glm::vec3 PhysicsBody::angularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

void PhysicsBody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (kind_ == Kind::Dynamic) body_->setAngularVelocity(ToBt(radiansPerSecond));
}

void PhysicsBody::SetMass(float mass) {
    if (kind_ != Kind::Dynamic) return;
    mass_ = std::max(mass, kMinMass);
    UpdateMassProperties();
}

void PhysicsBody::AddForce(glm::vec3 force, ForceMode mode) {
    if (kind_ != Kind::Dynamic) return;
    if (mode == ForceMode::Force)
        body_->applyCentralForce(ToBt(force));
    else
        body_->applyCentralImpulse(ToBt(force));
}

void PhysicsBody::SetShape(std::vector<ShapePart> parts, glm::vec3 scale) {
    // Remembered so that a disabled body stays out of the world after its shape is replaced.
    const bool wasIn = inWorld_;
    if (wasIn) world_.RemoveFromBullet(*this);
    parts_ = std::move(parts);
    scale_ = scale;
    BuildShape();
    body_->setCollisionShape(shapes_.empty() ? emptyShape_.get() : shapes_.back().get());
    UpdateMassProperties();
    if (wasIn) world_.AddToBullet(*this);
}

void PhysicsBody::SetScale(glm::vec3 scale) {
    if (scale == scale_) return;
    // The parts move through the by-value parameter and back into parts_, so they are not copied.
    SetShape(std::move(parts_), scale);
}

}  // namespace engine
