#pragma once
// Asynchronous routines resumed on the frame loop.
//
// A routine (a coroutine returning Task<T>) runs eagerly until its first real wait. Awaiting a task that has
// already finished continues inline. A Task that is dropped before it finishes keeps running on its own
// ("fire and forget"); an error that nobody awaits is written as an error log line.
//
// A routine belongs to the component whose hook (or whose routine) started it. When that component or its
// object is destroyed, the routine is dropped at its next wait and never resumes.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/scene/Lifetime.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

void ReportUnobservedError(const std::exception_ptr& error);

template <typename T>
struct ResultHolder {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    T Take() { return std::move(*value); }
};

template <>
struct ResultHolder<void> {
    void return_void() {}
    void Take() {}
};

template <typename T>
struct TaskPromise final : PromiseBase, ResultHolder<T> {
    TaskPromise() {
        owner = TaskScheduler::CurrentOwner();
        self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    }
    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept {
            TaskPromise& p = h.promise();
            if (p.continuation) return std::exchange(p.continuation, {});
            if (p.detached) {
                if (p.error && !p.errorObserved) ReportUnobservedError(p.error);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace detail

template <typename T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }

    // The result of a finished task (rethrows its error). For tests and synchronous callers.
    T Result() {
        auto& p = handle_.promise();
        if (p.error) {
            p.errorObserved = true;
            std::rethrow_exception(p.error);
        }
        return p.Take();
    }

    auto operator co_await() && noexcept { return Awaiter{handle_}; }
    auto operator co_await() & noexcept { return Awaiter{handle_}; }

private:
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            child.promise().continuation = awaiting;
            child.promise().awaitedBy = &awaiting.promise();
        }
        T await_resume() {
            auto& p = child.promise();
            p.awaitedBy = nullptr;
            if (p.error) {
                p.errorObserved = true;
                std::rethrow_exception(p.error);
            }
            return p.Take();
        }
    };

    void Release() {
        if (!handle_) return;
        auto h = std::exchange(handle_, {});
        auto& p = h.promise();
        if (h.done()) {
            if (p.error && !p.errorObserved) detail::ReportUnobservedError(p.error);
            h.destroy();
        } else if (p.abandoned || TaskScheduler::InTeardown()) {
            TaskScheduler::TeardownDestroy(h);
        } else {
            p.detached = true;  // keeps running; frees itself when it finishes
        }
    }

    Handle handle_{};
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
}  // namespace detail

// A task that has already finished.
inline Task<> CompletedTask() { co_return; }
template <typename T>
Task<T> FromResult(T value) { co_return value; }

// ---- Waits -------------------------------------------------------------------------------------------------

// Resumes when the condition holds; polled once per frame at the update stage, first at the next such stage
// after the call, never inside it.
// GCC 12 destroys a temporary lambda with non-trivial captures (a shared_ptr, say) twice when it is written
// straight into `co_await WaitUntil(...)`: name such a condition first, then pass it.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resumes when at least `ms` milliseconds of scaled (or unscaled) frame time have passed, counting the frames
// after the current one. A scaled delay never ends while the time scale is 0.
detail::WaitAwaiter Delay(int ms, TimeKind kind = TimeKind::Scaled);
// Resumes at the next update stage.
detail::WaitAwaiter NextUpdate();
// Resumes at the next post-late-update stage.
detail::WaitAwaiter NextPostLateUpdate();

// Runs `work` on a worker thread and resumes on the frame loop (update stage) with its result.
template <typename Fn>
auto RunInBackground(Fn work) -> Task<decltype(work())> {
    using R = decltype(work());
    auto job = std::make_shared<detail::BackgroundJob<R>>();
    detail::BackgroundJob<R>::Start(job, std::move(work));
    co_await detail::WaitAwaiter::ForJob(job);
    co_return job->Take();
}

}  // namespace engine
