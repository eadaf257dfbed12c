/*
 * Gives each mesh a unique id, measures its bounds once, and queues the id on destruction, so that
 * GPU copies keyed by it can be freed later through TakeReleasedIds.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <mutex>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
// Never destroyed: meshes held in static storage may be destroyed after any other static.
std::mutex& ReleasedMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<std::uint64_t>& Released() {
    static auto* ids = new std::vector<std::uint64_t>;
    return *ids;
}
}  // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), id_(nextId++), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Without vertices the bounds and radius stay 0.
    if (vertices_.empty()) return;
    min_ = max_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        min_ = glm::min(min_, v.position);
        max_ = glm::max(max_, v.position);
        radius_ = glm::max(radius_, glm::length(v.position));
    }
}

Mesh::~Mesh() {
    std::lock_guard lock(ReleasedMutex());
    Released().push_back(id_);
}

// The swap empties the shared list under the lock, so each id is handed out once.
std::vector<std::uint64_t> Mesh::TakeReleasedIds() {
    std::lock_guard lock(ReleasedMutex());
    std::vector<std::uint64_t> out;
    out.swap(Released());
    return out;
}

}  // namespace engine
