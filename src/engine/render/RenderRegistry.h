#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The live, active and enabled render components of one kind, in the order they were enabled.
// Components add themselves in OnEnable and remove themselves in OnDisable (and when destroyed).
template <typename T>
class RenderRegistry {
public:
    static void Add(T* c) {
        auto& list = List();
        if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    }
    static void Remove(T* c) {
        auto& list = List();
        auto it = std::find(list.begin(), list.end(), c);
        if (it != list.end()) list.erase(it);
    }
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
