#include "engine/store/StoreWriter.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {

// Writes asked of every writer and not finished yet.
struct Unfinished {
    std::mutex mutex;
    std::condition_variable cv;
    int count = 0;
};

Unfinished& Pending() {
    static Unfinished u;
    return u;
}

}  // namespace

struct StoreWriter::Op {
    std::string key;
    std::optional<std::string> value;  // nullopt: delete
    bool ok = false;
    std::atomic<bool> finished{false};
};

struct StoreWriter::Queue {

    // Runs the waiting operations in order until `mine` has finished. Whichever job gets here first
    // writes everything asked before it, so the order holds however the workers are scheduled.
    void RunUpTo(const std::shared_ptr<Op>& mine) {
        std::lock_guard run(runMutex);
        while (!mine->finished.load(std::memory_order_acquire)) {
            std::shared_ptr<Op> op;
            {
                std::lock_guard lock(pendingMutex);
                op = std::move(pending.front());
                pending.pop_front();
            }
            op->ok = op->value ? store->SetString(op->key, *op->value) : store->DeleteKey(op->key);
            op->finished.store(true, std::memory_order_release);
            auto& u = Pending();
            {
                std::lock_guard lock(u.mutex);
                --u.count;
            }
            u.cv.notify_all();
        }
    }

    std::shared_ptr<KeyValueStore> store;
    std::mutex runMutex;
    std::mutex pendingMutex;
    std::deque<std::shared_ptr<Op>> pending;
};

StoreWriter::StoreWriter(std::shared_ptr<KeyValueStore> store)
    : store_(std::move(store)), queue_(std::make_shared<Queue>()) {
    queue_->store = store_;
}

Task<bool> StoreWriter::Write(std::string key, std::string value) {
    return Submit(std::move(key), std::move(value));
}

Task<bool> StoreWriter::Delete(std::string key) { return Submit(std::move(key), std::nullopt); }

void StoreWriter::WaitUntilIdle() {
    auto& u = Pending();
    std::unique_lock lock(u.mutex);
    u.cv.wait(lock, [&] { return u.count == 0; });
}

std::shared_ptr<StoreWriter::Op> StoreWriter::Enqueue(std::string key, std::optional<std::string> value) {
    auto op = std::make_shared<Op>();
    op->key = std::move(key);
    op->value = std::move(value);
    {
        std::lock_guard lock(Pending().mutex);
        ++Pending().count;
    }
    {
        std::lock_guard lock(queue_->pendingMutex);
        queue_->pending.push_back(op);
    }
    detail::SubmitToWorker([queue = queue_, op] { queue->RunUpTo(op); });
    return op;
}

StoreWriter::Wait StoreWriter::WriteAndWait(std::string key, std::string value, std::chrono::milliseconds limit) {
    const std::shared_ptr<Op> op = Enqueue(std::move(key), std::move(value));
    // Every finished operation is announced under the count's lock, so none is missed between test and wait.
    auto& u = Pending();
    std::unique_lock lock(u.mutex);
    if (!u.cv.wait_for(lock, limit, [&] { return op->finished.load(std::memory_order_acquire); }))
        return Wait::Unfinished;
    return op->ok ? Wait::Landed : Wait::Failed;
}

Task<bool> StoreWriter::Submit(std::string key, std::optional<std::string> value) {
    const std::shared_ptr<Op> op = Enqueue(std::move(key), std::move(value));
    // Resumes on the frame loop once the write has finished (polled at the update stage). The condition
    // holds a plain pointer: this frame keeps the operation alive, and a temporary with a destructor
    // inside a co_await expression is not safe with every compiler.
    const Op* raw = op.get();
    co_await WaitUntil([raw] { return raw->finished.load(std::memory_order_acquire); });
    co_return op->ok;
}

}  // namespace engine
