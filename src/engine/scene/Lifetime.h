#pragma once
#include <memory>

namespace engine {

// Observes something's life without owning it. A default watch has no owner and never ends.
class LifeWatch {
public:
    LifeWatch() = default;
    bool Bound() const { return bound_; }
    bool Alive() const {
        if (!bound_) return true;
        auto s = state_.lock();
        return s && *s;
    }

private:
    friend class Lifetime;
    explicit LifeWatch(std::weak_ptr<const bool> s) : state_(std::move(s)), bound_(true) {}
    std::weak_ptr<const bool> state_;
    bool bound_ = false;
};

// The life of a scene object or component: ends when destroyed (or when this is destroyed).
class Lifetime {
public:
    Lifetime() : state_(std::make_shared<bool>(true)) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool Alive() const { return *state_; }
    void End() { *state_ = false; }
    LifeWatch Watch() const { return LifeWatch(std::weak_ptr<const bool>(state_)); }

private:
    std::shared_ptr<bool> state_;
};

}  // namespace engine
