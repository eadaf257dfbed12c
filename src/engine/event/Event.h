#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Lifetime.h"

namespace engine {

// A listener list. Listeners set in the scene are called first, then those added at run time, each in the
// order added. A listener tied to a life is skipped (and forgotten) once that life ends.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Key = std::uint64_t;

    Key AddSceneListener(Listener fn, LifeWatch life = {}) { return Add(std::move(fn), life, true); }
    Key AddListener(Listener fn, LifeWatch life = {}) { return Add(std::move(fn), life, false); }
    void RemoveListener(Key key) {
        for (auto& l : listeners_)
            if (l.key == key) l.removed = true;
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            if (!l.sceneBound) l.removed = true;
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& l : listeners_)
            if (!l.removed && l.life.Alive()) ++n;
        return n;
    }

    void Invoke(Args... args) {
        Prune();
        // A copy: listeners may add or remove listeners while being called.
        const auto snapshot = listeners_;
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& l : snapshot) {
                if (l.sceneBound != (pass == 0) || IsRemoved(l.key) || !l.life.Alive()) continue;
                l.fn(args...);
            }
    }

private:
    struct Entry {
        Key key;
        Listener fn;
        LifeWatch life;
        bool sceneBound;
        bool removed = false;
    };
    Key Add(Listener fn, LifeWatch life, bool sceneBound) {
        const Key key = ++nextKey_;
        listeners_.push_back(Entry{key, std::move(fn), life, sceneBound});
        return key;
    }
    bool IsRemoved(Key key) const {
        for (const auto& l : listeners_)
            if (l.key == key) return l.removed;
        return true;
    }
    void Prune() {
        std::erase_if(listeners_, [](const Entry& l) { return l.removed || !l.life.Alive(); });
    }
    std::vector<Entry> listeners_;
    Key nextKey_ = 0;
};

}  // namespace engine
