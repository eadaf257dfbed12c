/*
 * Keeps suspended routines in two lists and resumes them from the frame loop's stages, while a
 * separate pool of two threads runs background work. Awaiting a wait puts its shared state into a
 * list; a stage then checks that the routine's owner is alive, tests the wait, and resumes the
 * routine under that owner. Workers hand nothing to the lists: a job wait polls the job's done
 * flag. The lists and the owner globals have no lock, so they must stay on the frame loop's
 * thread.
 */
#include "engine/task/TaskScheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

LifeWatch g_currentOwner;
const Lifetime* g_currentOwnerLife = nullptr;  // when set, it is the owner (g_currentOwner is then unused)
// A depth, not a flag, because destroying one frame can destroy the tasks inside it, which come
// back through TeardownDestroy.
int g_teardownDepth = 0;

// Work starts in the order submitted, but with two threads it may finish in another order; callers
// that need an order must keep it themselves, as StoreWriter's queue does.
class WorkerPool {
public:
    WorkerPool() {
        for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void Submit(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
            ++inFlight_;
        }
        cv_.notify_one();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return inFlight_ == 0; });
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // An empty queue here means the pool is stopping. Work still queued at that moment
                // is run first, so the destructor's join waits for it.
                if (queue_.empty()) return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs without the lock, so the other worker can take work and this work can submit
            // more. An exception leaving here would end the process, which is why BackgroundJob
            // stores what its function throws.
            work();
            {
                std::lock_guard lock(mutex_);
                --inFlight_;
            }
            idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    int inFlight_ = 0;  // queued or running
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace

namespace detail {

void ReportUnobservedError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown error in a routine");
    }
}

WorkerPool& Pool() {
    // The threads start at the first use and are joined when static objects are destroyed.
    static WorkerPool pool;
    return pool;
}

void SubmitToWorker(std::function<void()> work) { Pool().Submit(std::move(work)); }

void WaitForWorkersIdle() { Pool().WaitIdle(); }

void WaitAwaiter::Register() { TaskScheduler::Current().Register(state_); }

}  // namespace detail

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    auto s = std::make_shared<detail::WaitState>();
    s->kind = detail::WaitKind::Condition;
    s->condition = std::move(condition);
    return detail::WaitAwaiter(std::move(s));
}

detail::WaitAwaiter Delay(int ms, TimeKind kind) {
    auto s = std::make_shared<detail::WaitState>();
    s->kind = detail::WaitKind::Delay;
    s->neededSeconds = static_cast<float>(ms) / 1000.0f;
    s->timeKind = kind;
    return detail::WaitAwaiter(std::move(s));
}

detail::WaitAwaiter NextUpdate() {
    auto s = std::make_shared<detail::WaitState>();
    s->kind = detail::WaitKind::NextUpdate;
    return detail::WaitAwaiter(std::move(s));
}

detail::WaitAwaiter NextPostLateUpdate() {
    auto s = std::make_shared<detail::WaitState>();
    s->kind = detail::WaitKind::NextPostLateUpdate;
    return detail::WaitAwaiter(std::move(s));
}

TaskScheduler& TaskScheduler::Current() {
    static TaskScheduler scheduler;
    return scheduler;
}

LifeWatch TaskScheduler::CurrentOwner() { return g_currentOwnerLife ? g_currentOwnerLife->Watch() : g_currentOwner; }

TaskScheduler::OwnerScope::OwnerScope(LifeWatch owner) : previous_(g_currentOwner), previousLife_(g_currentOwnerLife) {
    g_currentOwner = std::move(owner);
    g_currentOwnerLife = nullptr;
}
TaskScheduler::OwnerScope::OwnerScope(const Lifetime& owner) : previousLife_(g_currentOwnerLife) {
    // previous_ stays empty: while a life is set, the watch is not read.
    if (!previousLife_) previous_ = g_currentOwner;
    g_currentOwnerLife = &owner;
}
TaskScheduler::OwnerScope::~OwnerScope() {
    g_currentOwnerLife = previousLife_;
    // With a life set before, the watch may stay changed because it is not read. A hook's scope
    // sets life A, a nested resume sets watch B and clears the life; leaving it brings A back, and
    // the hook's own scope later restores the older watch.
    if (!previousLife_) g_currentOwner = previous_;
}

bool TaskScheduler::InTeardown() { return g_teardownDepth > 0; }

// While the depth is above zero, an unfinished Task released by the dying frame is destroyed too,
// instead of being detached to run on.
void TaskScheduler::TeardownDestroy(std::coroutine_handle<> h) {
    ++g_teardownDepth;
    h.destroy();
    --g_teardownDepth;
}

void TaskScheduler::Register(std::shared_ptr<detail::WaitState> wait) {
    wait->registered = true;
    wait->registeredFrame = Time::frameCount();
    if (wait->kind == detail::WaitKind::NextPostLateUpdate) postLate_.push_back(std::move(wait));
    else update_.push_back(std::move(wait));
}

bool TaskScheduler::Ready(detail::WaitState& w, bool) {
    switch (w.kind) {
        case detail::WaitKind::Condition: {
            // Routines that the condition starts get the same owner as the waiting one.
            OwnerScope scope(w.promise->owner);
            return w.condition();
        }
        case detail::WaitKind::Delay:
            // Adds time at each check, so it must be called once per frame. With 16 ms frames, a
            // 40 ms delay registered in frame 10 reaches 16, 32 and 48 ms and ends in frame 13. A
            // delay of 0 still waits for frame 11.
            if (Time::frameCount() > w.registeredFrame)
                w.elapsedSeconds += w.timeKind == TimeKind::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
            return w.elapsedSeconds >= w.neededSeconds && Time::frameCount() > w.registeredFrame;
        case detail::WaitKind::NextUpdate:
        case detail::WaitKind::NextPostLateUpdate:
            return true;
        case detail::WaitKind::Job:
            return w.job->Done();
    }
    return false;
}

void TaskScheduler::Resume(detail::WaitState& w) {
    OwnerScope scope(w.promise->owner);
    w.handle.resume();
}

void TaskScheduler::Abandon(detail::WaitState& w) {
    w.cancelled = true;
    // Climbs to the outermost routine. If A awaits B and B waits here, the root is A; destroying
    // A's frame also destroys the Task of B that it holds.
    detail::PromiseBase* root = w.promise;
    while (root->awaitedBy) root = root->awaitedBy;
    if (root->detached) {
        TeardownDestroy(root->self);
    } else {
        root->abandoned = true;  // its holder frees it
    }
}

void TaskScheduler::RunStage(std::vector<std::shared_ptr<detail::WaitState>>& list, bool updateStage) {
    // Only waits registered before this stage began are looked at; each is checked just before it resumes.
    std::vector<std::shared_ptr<detail::WaitState>> snapshot;
    // Leaves `list` empty to take new waits, so resuming a routine never grows the vector being
    // walked.
    snapshot.swap(list);
    std::vector<std::shared_ptr<detail::WaitState>> kept;
    for (auto& w : snapshot) {
        // Comes before any use of the promise: a routine resumed or dropped earlier in this pass
        // may have destroyed this one's frame, and the awaiter's destructor then set the flag.
        if (w->cancelled) continue;
        // Tested before the condition, which may refer to the dead owner.
        if (!w->promise->owner.Alive()) {
            Abandon(*w);
            continue;
        }
        if (!Ready(*w, updateStage)) {
            kept.push_back(w);
            continue;
        }
        if (w->cancelled) continue;  // the condition itself may have dropped it
        Resume(*w);
    }
    // Waits not yet due keep their order, ahead of those registered during this stage.
    kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list.swap(kept);
}

void TaskScheduler::RunUpdateStage() { RunStage(update_, true); }
void TaskScheduler::RunPostLateUpdateStage() { RunStage(postLate_, false); }

void TaskScheduler::Shutdown() {
    // Destructors run by one round can register new waits, so the lists are taken again, up to
    // eight times to keep the shutdown finite.
    for (int round = 0; round < 8 && (!update_.empty() || !postLate_.empty()); ++round) {
        std::vector<std::shared_ptr<detail::WaitState>> all;
        all.swap(update_);
        for (auto& w : postLate_) all.push_back(std::move(w));
        postLate_.clear();
        for (auto& w : all)
            if (!w->cancelled) Abandon(*w);
    }
    update_.clear();
    postLate_.clear();
}

}  // namespace engine
