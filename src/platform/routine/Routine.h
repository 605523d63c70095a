// Timed routines: C++20 coroutines that wait for seconds, the end of the frame or the next frame, or for
// another routine to finish (`co_await GlideTo(...)`). A component starts one by name
// (StartRoutine("MoveBack", MoveBack())); the routine scheduler resumes it. Every wait reads the clock the
// scheduler gave the routine when it started; a routine awaited by another runs on its caller's clock.
#pragma once

#include <exception>
#include <utility>

#include "platform/routine/Coroutine.h"

namespace tr {

// What a routine's waits read: the scaled game time and the frame number, kept by its scheduler.
struct RoutineClock {
    double time = 0;
    long long frame = 0;
};

enum class WaitKind { None, Seconds, EndOfFrame, NextFrame };

class Routine {
public:
    struct promise_type;
    using Handle = CoroutineHandle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeTime = 0;         // scaled game time at which a seconds wait is over
        long long suspendFrame = 0;  // frame in which the routine suspended
        const RoutineClock* clock = nullptr;
        Handle caller;  // the routine that awaits this one
        Handle callee;  // the routine this one awaits

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        SuspendAlways initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            // A finished callee hands control straight back to its caller.
            CoroutineHandle<> await_suspend(Handle h) const noexcept {
                Handle caller = h.promise().caller;
                if (caller) return caller;
                return NoopCoroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        void Suspend(WaitKind kind, double seconds = 0) {
            wait = kind;
            double now = clock ? clock->time : 0;
            wakeTime = now + seconds;
            suspendFrame = clock ? clock->frame : 0;
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : m_h(h) {}
    Routine(Routine&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Get() const { return m_h; }
    bool Done() const { return !m_h || m_h.done(); }
    void Reset() {
        if (m_h) m_h.destroy();
        m_h = {};
    }
    // The innermost routine this one is waiting in (itself when it awaits no other routine).
    Handle Innermost() const {
        Handle h = m_h;
        while (h && h.promise().callee) h = h.promise().callee;
        return h;
    }

    // `co_await other()` runs the other routine on this one's clock and goes on when it has finished.
    struct Awaiter {
        Handle callee;
        bool await_ready() const noexcept { return !callee || callee.done(); }
        CoroutineHandle<> await_suspend(Handle caller) const noexcept {
            caller.promise().callee = callee;
            callee.promise().caller = caller;
            callee.promise().clock = caller.promise().clock;
            return callee;
        }
        void await_resume() const noexcept {
            if (callee) {
                Handle caller = callee.promise().caller;
                if (caller) caller.promise().callee = {};
            }
        }
    };
    Awaiter operator co_await() const& noexcept { return {m_h}; }

private:
    Handle m_h;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().Suspend(WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().Suspend(WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().Suspend(WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

}  // namespace tr
