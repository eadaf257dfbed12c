/*
 * Steps a Bullet world in fixed increments and turns its contact manifolds into enter and stay
 * events. Advance banks scaled time and calls Step for each step it runs; Step simulates, has
 * CollectContacts compare this step's pairs with the last step's, runs afterStep, then lets
 * Dispatch tell the listeners. Contact code knows a body by the serial it gets in Enter and loses
 * in Leave, so stale pairs and events no longer match it. Bodies destroyed by a listener wait in
 * graveyard_ until delivery ends, because queued events still point to them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Saturate.h"
#include "engine/physics/ContactListener.h"

namespace engine {
namespace {

btVector3 ToBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

// Records whether a swept shape meets the target at any point of its path.
struct AnyHit : btCollisionWorld::ConvexResultCallback {
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hit = true;
        return result.m_hitFraction;
    }
};

// Nearest hit, skipping triggers.
struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A trigger is a body without contact response, the same test AddCandidate uses. Rejecting
        // it here, before the ray is tested against its shape, lets the ray reach a solid body
        // behind it.
        return object->hasContactResponse();
    }
};

bool AabbOverlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
    return minA.x() <= maxB.x() && maxA.x() >= minB.x() && minA.y() <= maxB.y() && maxA.y() >= minB.y() &&
           minA.z() <= maxB.z() && maxA.z() >= minB.z();
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    // The negated comparison also catches NaN, so Advance never divides by zero or by an invalid
    // step.
    if (!(settings_.fixedStep > 0.0f)) settings_.fixedStep = 0.02f;
    if (settings_.maxStepsPerFrame < 1) settings_.maxStepsPerFrame = 1;
    world_->setGravity(ToBt(settings_.gravity));
    // Dynamic bodies never sleep and kinematic ones are woken when moved, so resting ones keep their bounds.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // store_ is declared after world_ and so is destroyed before it. Bodies are taken out first,
    // or Bullet's world would still hold pointers to freed bodies in its own destructor.
    for (auto& body : store_)
        if (body->inWorld_) world_->removeRigidBody(body->body_.get());
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    settings_.gravity = gravity;
    world_->setGravity(ToBt(gravity));
    // Bullet keeps a gravity value in each body, and its world passes a new one on only to bodies
    // that are active, so each dynamic body is set directly as well.
    for (PhysicsBody* body : dynamic_) body->body_->setGravity(ToBt(gravity));
}

PhysicsBody& PhysicsWorld::CreateBody(const PhysicsBody::Desc& desc) {
    std::unique_ptr<PhysicsBody> body(new PhysicsBody(*this, desc));
    body->storeIndex_ = store_.size();
    store_.push_back(std::move(body));
    // The vector owns bodies through pointers, so this reference stays good when store_ grows or
    // reorders.
    PhysicsBody& b = *store_.back();
    if (desc.enabled) Enter(b);
    return b;
}

void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    // A body of another world is ignored, and so is a second call while the body still waits in
    // graveyard_.
    if (&body.world_ != this || body.destroyed_) return;
    if (body.inWorld_) Leave(body);
    body.destroyed_ = true;
    const std::size_t index = body.storeIndex_;
    std::unique_ptr<PhysicsBody> owned = std::move(store_[index]);
    // The last body fills the gap and learns its new index: destroying index 1 of 4 moves body 3
    // to slot 1. When the body is itself last, its slot is already empty and must not be
    // dereferenced.
    if (index + 1 != store_.size()) {
        store_[index] = std::move(store_.back());
        store_[index]->storeIndex_ = index;
    }
    store_.pop_back();
    // Outside Dispatch, owned frees the body when this function returns.
    if (dispatching_) graveyard_.push_back(std::move(owned));
}

void PhysicsWorld::Enter(PhysicsBody& body) {
    // Every entry takes a fresh serial, so a body that is disabled and enabled again matches none
    // of its old pairs and can enter the same contacts anew.
    body.serial_ = nextSerial_++;
    if (nextSerial_ > 0x7fffffffu) nextSerial_ = 1;  // kept in Bullet's int user index too
    body.body_->setUserIndex(static_cast<int>(body.serial_));
    if (body.kind_ == PhysicsBody::Kind::Kinematic) {
        // A kinematic body appears where it is, without a motion from its old place.
        body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
        body.body_->setLinearVelocity(btVector3(0, 0, 0));
        body.body_->setAngularVelocity(btVector3(0, 0, 0));
        body.body_->activate(true);
    }
    AddToBullet(body);
    body.inWorld_ = true;
    // A body is in at most one of these lists, so one listIndex_ serves both. Leave picks the list
    // by the same tests, so kind_ and trigger_ must not change while the body is in the world.
    if (body.kind_ == PhysicsBody::Kind::Dynamic) {
        body.listIndex_ = dynamic_.size();
        dynamic_.push_back(&body);
    } else if (body.trigger_) {
        body.listIndex_ = triggers_.size();
        triggers_.push_back(&body);
    }
}

void PhysicsWorld::Leave(PhysicsBody& body) {
    RemoveFromBullet(body);
    body.inWorld_ = false;
    // Serials start at 1, so 0 matches no queued event and Dispatch drops what is left for this
    // body.
    body.serial_ = 0;
    body.body_->setUserIndex(0);
    std::vector<PhysicsBody*>* list = nullptr;
    if (body.kind_ == PhysicsBody::Kind::Dynamic)
        list = &dynamic_;
    else if (body.trigger_)
        list = &triggers_;
    if (list) {
        const std::size_t index = body.listIndex_;
        (*list)[index] = list->back();
        (*list)[index]->listIndex_ = index;
        list->pop_back();
    }
}

void PhysicsWorld::AddToBullet(PhysicsBody& body) { world_->addRigidBody(body.body_.get()); }

void PhysicsWorld::RemoveFromBullet(PhysicsBody& body) { world_->removeRigidBody(body.body_.get()); }

int PhysicsWorld::Advance(float scaledDelta) {
    if (scaledDelta > 0.0f) accumulator_ += scaledDelta;
    const double step = settings_.fixedStep;
    // A tiny tolerance so that frames of exactly one step do not lose a step to rounding.
    const int due = SaturateCast<int>(std::floor((accumulator_ + 1e-9) / step));
    if (due <= 0) return 0;
    // All due steps are paid for, even those beyond the cap. With a step of 0.02 and a cap of 8, a
    // frame of 0.5 s has 25 due: 8 run and the time of the other 17 is dropped. The max covers the
    // tolerance above, which can leave a tiny negative rest.
    accumulator_ = std::max(0.0, accumulator_ - static_cast<double>(due) * step);
    const int count = std::min(due, settings_.maxStepsPerFrame);
    for (int i = 0; i < count; ++i) {
        if (beforeStep) beforeStep(i, count);
        Step();
    }
    return count;
}

void PhysicsWorld::Step() {
    // Taken after beforeStep has run in Advance, so a teleport made in that hook is not swept as
    // motion.
    for (PhysicsBody* body : dynamic_) body->stepStart_ = ToGlm(body->body_->getWorldTransform().getOrigin());
    // Zero substeps makes Bullet simulate exactly one step of the given length; the accumulating
    // is done in Advance.
    world_->stepSimulation(settings_.fixedStep, 0, settings_.fixedStep);
    ++stepCount_;
    CollectContacts();
    // Listeners run last: they see what afterStep wrote back, and may change bodies because
    // collecting is over.
    if (afterStep) afterStep();
    Dispatch();
}

// Reads only Bullet's objects: the serial is in the user index, the body in the user pointer.
void PhysicsWorld::AddCandidate(const btCollisionObject* a, const btCollisionObject* b, std::uint8_t flags) {
    // Ordering by serial gives a pair one key whichever way round it is reported: serials 7 and 3
    // both ways give 3 in the high half and 7 in the low half.
    if (a->getUserIndex() > b->getUserIndex()) std::swap(a, b);
    const std::uint64_t key = (static_cast<std::uint64_t>(a->getUserIndex()) << 32) |
                              static_cast<std::uint32_t>(b->getUserIndex());
    if (!a->hasContactResponse() || !b->hasContactResponse()) flags |= 4;
    candidates_.push_back(Candidate{key, static_cast<PhysicsBody*>(a->getUserPointer()),
                                    static_cast<PhysicsBody*>(b->getUserPointer()), flags});
}

void PhysicsWorld::CollectContacts() {
    candidates_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!(a->getUserIndex2() | b->getUserIndex2()) || !a->getUserPointer() || !b->getUserPointer()) continue;
        std::uint8_t flags = 1;
        for (int j = 0; j < points; ++j) {
            // Bullet also keeps points with a small positive gap. Those leave the pair at flag 1,
            // which can prolong a contact but not begin one.
            if (m->getContactPoint(j).getDistance() <= 0.0f) {
                flags |= 2;
                break;
            }
        }
        AddCandidate(a, b, flags);
    }
    // The sweep may add a pair that already has a manifold, so it comes before the sort that
    // brings equal keys together.
    if (!triggers_.empty()) SweepAgainstTriggers();
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& x, const Candidate& y) { return x.key < y.key; });

    nextPairs_.clear();
    events_.clear();
    auto prev = pairs_.begin();
    // Both lists are sorted, so prev only moves forward. Equal keys are merged by OR-ing their
    // flags: a near miss (5) and a sweep hit (7) on one trigger give a single 7.
    for (std::size_t i = 0; i < candidates_.size();) {
        const Candidate& c = candidates_[i];
        std::uint8_t flags = c.flags;
        std::size_t j = i + 1;
        while (j < candidates_.size() && candidates_[j].key == c.key) flags |= candidates_[j++].flags;
        while (prev != pairs_.end() && *prev < c.key) ++prev;
        const bool before = prev != pairs_.end() && *prev == c.key;
        // A new pair at gap 0.01 is ignored; at -0.001 it enters; back at 0.005 it is kept through
        // before, so the next touch is no second enter. A pair missing from the candidates simply
        // drops out, with no event.
        if ((flags & 2) || before) {
            nextPairs_.push_back(c.key);
            const bool trigger = (flags & 4) != 0;
            const auto serialA = static_cast<std::uint32_t>(c.key >> 32);
            const auto serialB = static_cast<std::uint32_t>(c.key);
            if (!before)
                events_.push_back({trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, c.a, c.b,
                                   serialA, serialB});
            else if (trigger)
                events_.push_back({ContactKind::TriggerStay, c.a, c.b, serialA, serialB});
        }
        i = j;
    }
    // Swapping lets both vectors keep their capacity from step to step.
    pairs_.swap(nextPairs_);
}

void PhysicsWorld::SweepAgainstTriggers() {
    for (PhysicsBody* body : dynamic_) {
        if (!body->sweepShape_ || body->trigger_) continue;
        const btTransform& end = body->body_->getWorldTransform();
        const btVector3 from = ToBt(body->stepStart_);
        const btScalar limit = body->sweepDistance_;
        // Squared lengths avoid a root. Shorter moves are left to the ordinary manifolds.
        if ((end.getOrigin() - from).length2() <= limit * limit) continue;
        // The end rotation is used for the whole path, so turning within the step is not swept.
        const btTransform start(end.getBasis(), from);
        btVector3 minA, maxA, minB, maxB;
        body->sweepShape_->getAabb(start, minA, maxA);
        body->sweepShape_->getAabb(end, minB, maxB);
        // The bounds of both ends are joined into one box around the path, a cheap filter before
        // the exact sweep.
        minA.setMin(minB);
        maxA.setMax(maxB);
        for (PhysicsBody* trigger : triggers_) {
            if (!body->listener_ && !trigger->listener_) continue;
            const btBroadphaseProxy* proxy = trigger->body_->getBroadphaseHandle();
            if (!proxy || !AabbOverlap(minA, maxA, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
            AnyHit hit;
            btCollisionWorld::objectQuerySingle(body->sweepShape_, start, end, trigger->body_.get(),
                                                trigger->body_->getCollisionShape(),
                                                trigger->body_->getWorldTransform(), hit, 0.0f);
            // 3 marks the pair as touching even if the body has already left the trigger;
            // AddCandidate adds the trigger flag.
            if (hit.hit) AddCandidate(body->body_.get(), trigger->body_.get(), 3);
        }
    }
}

void PhysicsWorld::Dispatch() {
    dispatching_ = true;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        // Asked again before the second call, since the first listener may have removed either
        // body. Reading a destroyed one still works because graveyard_ holds it.
        auto live = [&e] { return e.a->serial_ == e.serialA && e.b->serial_ == e.serialB; };
        if (live() && e.a->listener_) e.a->listener_->OnContact(e.kind, *e.a, *e.b);
        if (live() && e.b->listener_) e.b->listener_->OnContact(e.kind, *e.b, *e.a);
    }
    dispatching_ = false;
    graveyard_.clear();
}

std::optional<RayHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // Negated comparisons reject NaN along with a zero direction or distance.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    // The direction need not be unit length: (0, 0, 2) with maxDistance 10 ends the ray 10 units
    // away, so a hit fraction of 0.25 means a distance of 2.5.
    const glm::vec3 to = origin + direction * (maxDistance / length);
    SolidRay ray(ToBt(origin), ToBt(to));
    world_->rayTest(ToBt(origin), ToBt(to), ray);
    if (!ray.hasHit()) return std::nullopt;
    auto* body = static_cast<PhysicsBody*>(ray.m_collisionObject->getUserPointer());
    if (!body) return std::nullopt;
    return RayHit{body, ToGlm(ray.m_hitPointWorld), ToGlm(ray.m_hitNormalWorld), ray.m_closestHitFraction * maxDistance};
}

}  // namespace engine
