#pragma once
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Lifetime.h"

namespace engine {

enum class TimeKind { Scaled, Unscaled };

namespace detail {

// What every routine's promise shares, so the scheduler can follow a chain of awaiting routines.
struct PromiseBase {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    PromiseBase* awaitedBy = nullptr;
    std::exception_ptr error;
    LifeWatch owner;
    bool detached = false;   // nobody holds the Task: the frame frees itself at the end
    bool abandoned = false;  // its owner died while it waited: it never resumes
    bool errorObserved = false;
};

class BackgroundJobBase {
public:
    virtual ~BackgroundJobBase() = default;
    bool Done() const { return done_.load(std::memory_order_acquire); }

protected:
    void MarkDone() { done_.store(true, std::memory_order_release); }

private:
    std::atomic<bool> done_{false};
};

// Runs queued work on a small pool of worker threads.
void SubmitToWorker(std::function<void()> work);
// Blocks until every piece of work submitted so far has finished.
void WaitForWorkersIdle();

template <typename R>
class BackgroundJob final : public BackgroundJobBase {
public:
    template <typename Fn>
    static void Start(std::shared_ptr<BackgroundJob> job, Fn work) {
        auto fn = std::make_shared<Fn>(std::move(work));
        SubmitToWorker([job = std::move(job), fn] { job->Run(*fn); });
    }
    R Take() {
        if (error_) std::rethrow_exception(error_);
        if constexpr (!std::is_void_v<R>) return std::move(*value_);
    }

private:
    template <typename Fn>
    void Run(Fn& fn) {
        try {
            if constexpr (std::is_void_v<R>) fn();
            else value_.emplace(fn());
        } catch (...) {
            error_ = std::current_exception();
        }
        MarkDone();
    }
    std::conditional_t<std::is_void_v<R>, std::optional<bool>, std::optional<R>> value_;
    std::exception_ptr error_;
};

enum class WaitKind { Condition, Delay, NextUpdate, NextPostLateUpdate, Job };

struct WaitState {
    WaitKind kind = WaitKind::NextUpdate;
    std::function<bool()> condition;
    float neededSeconds = 0.0f;  // single precision, as frame deltas add up
    float elapsedSeconds = 0.0f;
    TimeKind timeKind = TimeKind::Scaled;
    std::int64_t registeredFrame = 0;
    std::shared_ptr<BackgroundJobBase> job;
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    bool registered = false;
    bool completed = false;
    bool cancelled = false;
};

class WaitAwaiter {
public:
    explicit WaitAwaiter(std::shared_ptr<WaitState> state) : state_(std::move(state)) {}
    WaitAwaiter(WaitAwaiter&& o) noexcept : state_(std::move(o.state_)) {}
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter() {
        if (state_ && state_->registered && !state_->completed) state_->cancelled = true;
    }

    template <typename Job>
    static WaitAwaiter ForJob(std::shared_ptr<Job> job) {
        auto s = std::make_shared<WaitState>();
        s->kind = WaitKind::Job;
        s->job = std::move(job);
        return WaitAwaiter(std::move(s));
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        state_->handle = h;
        state_->promise = &h.promise();
        Register();
    }
    void await_resume() noexcept { state_->completed = true; }

private:
    void Register();
    std::shared_ptr<WaitState> state_;
};

}  // namespace detail

// Resumes waiting routines at the frame loop's update and post-late-update stages.
class TaskScheduler {
public:
    static TaskScheduler& Current();

    // Frame loop stages.
    void RunUpdateStage();
    void RunPostLateUpdateStage();
    // Drops every waiting routine (end of a run).
    void Shutdown();

    std::size_t PendingCount() const { return update_.size() + postLate_.size(); }

    // The life that routines started now belong to (set while a component's hook runs).
    static LifeWatch CurrentOwner();
    class OwnerScope {
    public:
        explicit OwnerScope(LifeWatch owner);
        // Cheaper form for hooks: the watch is taken only if a routine starts.
        explicit OwnerScope(const Lifetime& owner);
        ~OwnerScope();
        OwnerScope(const OwnerScope&) = delete;
        OwnerScope& operator=(const OwnerScope&) = delete;

    private:
        LifeWatch previous_;
        const Lifetime* previousLife_;
    };

    static bool InTeardown();
    static void TeardownDestroy(std::coroutine_handle<> h);

    void Register(std::shared_ptr<detail::WaitState> wait);

private:
    bool Ready(detail::WaitState& w, bool updateStage);
    void Resume(detail::WaitState& w);
    void Abandon(detail::WaitState& w);
    void RunStage(std::vector<std::shared_ptr<detail::WaitState>>& list, bool updateStage);

    std::vector<std::shared_ptr<detail::WaitState>> update_;
    std::vector<std::shared_ptr<detail::WaitState>> postLate_;
};

}  // namespace engine
