// Timed routines: C++20 coroutines that wait for seconds, the end of the frame or the next frame.
// A component starts one by name (StartRoutine("MoveBack", MoveBack())); the engine resumes it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tr {

enum class WaitKind { None, Seconds, EndOfFrame, NextFrame };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeTime = 0;         // scaled game time at which a seconds wait is over
        long long suspendFrame = 0;  // frame in which the routine suspended
        int suspendPhase = 0;        // engine phase in which it suspended
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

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

private:
    Handle m_h;
};

// Records where the engine is, so that a wait started in a phase resumes in the right later phase.
struct RoutineClock {
    static inline double time = 0;
    static inline long long frame = 0;
    static inline int phase = 0;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::Seconds;
        p.wakeTime = RoutineClock::time + seconds;
        p.suspendFrame = RoutineClock::frame;
        p.suspendPhase = RoutineClock::phase;
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::EndOfFrame;
        p.suspendFrame = RoutineClock::frame;
        p.suspendPhase = RoutineClock::phase;
    }
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::NextFrame;
        p.suspendFrame = RoutineClock::frame;
        p.suspendPhase = RoutineClock::phase;
    }
    void await_resume() const noexcept {}
};

}  // namespace tr
