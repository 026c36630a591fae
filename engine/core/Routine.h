#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class Scheduler;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame, OtherRoutine };
    Kind kind = Kind::None;
    double until = 0.0;               // scaled or real time at which the wait ends
    std::function<bool()> condition;  // Until: resumes once this answers true
    std::uint64_t routine = 0;        // OtherRoutine: resumes once that routine has ended
    int frame = 0;                    // frame in which the wait began
};

/// Names a started routine: to stop it, to ask whether it still runs, or to `co_await` it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t id() const { return _id; }
    bool IsNull() const { return _id == 0; }
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;

    bool await_ready() const { return !IsRunning(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) const {
        waiter.promise().wait = {RoutineWait::Kind::OtherRoutine, 0.0, {}, _id, CurrentFrame()};
    }
    void await_resume() const {}

private:
    static int CurrentFrame();
    std::uint64_t _id = 0;
};

/// A routine: a C++20 coroutine that a component runs over several frames.
///
///     engine::Routine Blink() {
///         while (true) {
///             _light->SetEnabled(!_light->enabled());
///             co_await engine::WaitForSeconds(0.5f);
///         }
///     }
///     void Start() override { StartRoutine(Blink()); }
///
/// Started routines run at once up to their first wait. Waits: `NextFrame()`, `WaitForSeconds`
/// (scaled time), `WaitForSecondsRealtime`, `WaitUntil`, `WaitWhile`, `WaitForEndOfFrame()`, another
/// routine's handle, or a routine itself (`co_await OtherRoutine();` starts it and waits for its end).
/// A routine ends when it returns, when stopped, when its component is destroyed or when its object is
/// deactivated (its local variables are destroyed then).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    /// Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine inside another starts it (same owner) and waits for its end.
    bool await_ready() const { return false; }
    void await_suspend(Handle waiter);
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

/// Waits until the next frame (after that frame's Update).
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

/// Waits `seconds` of scaled time (never ends while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

/// Waits until `condition` answers true; it is asked once per frame after Update, from the next frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

/// Waits while `condition` answers true.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

/// Waits until the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

}  // namespace engine
