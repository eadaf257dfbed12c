#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/task/Task.h"

namespace engine {

// Writes to a store on worker threads, in the order the writes were asked for: a write asked later never
// lands before one asked earlier, whichever worker runs it. Each task resumes on the frame loop (update
// stage, from the next frame on) once its own write has finished, with true when it succeeded (a failure
// is logged by the store).
class StoreWriter {
public:
    explicit StoreWriter(std::shared_ptr<KeyValueStore> store);

    KeyValueStore& store() const { return *store_; }

    Task<bool> Write(std::string key, std::string value);
    Task<bool> Delete(std::string key);
    enum class Wait { Landed, Failed, Unfinished };
    // A write in the same order, for when no frame follows (quitting, going to the background): blocks the
    // calling thread until it has finished or `limit` has passed. Unfinished: still under way at the limit
    // (it then goes on, in its turn, on the worker).
    Wait WriteAndWait(std::string key, std::string value, std::chrono::milliseconds limit);

    // Blocks until every write asked of any writer so far has finished (quitting the app, tests).
    static void WaitUntilIdle();

private:
    struct Queue;
    struct Op;
    // Queues the operation and hands it to a worker.
    std::shared_ptr<Op> Enqueue(std::string key, std::optional<std::string> value);
    Task<bool> Submit(std::string key, std::optional<std::string> value);

    std::shared_ptr<KeyValueStore> store_;
    std::shared_ptr<Queue> queue_;
};

}  // namespace engine
