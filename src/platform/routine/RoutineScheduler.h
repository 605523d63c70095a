// Runs the timed routines of components: starts them by name, resumes the ones whose wait is over at the
// frame's two resume points, and drops the ones that ended or were stopped. It owns the clock their waits
// read; the engine sets it once per resume point.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"

namespace tr {

class Component;

class RoutineScheduler {
public:
    // Runs the routine to its first wait; it then belongs to owner (ownerId guards against a reused address).
    void Start(Component* owner, uint64_t ownerId, const std::string& name, Routine r);
    void Stop(const Component* owner, uint64_t ownerId, const std::string& name);
    void StopAll(const Component* owner, uint64_t ownerId);
    bool IsRunning(const Component* owner, uint64_t ownerId, const std::string& name) const;
    size_t Count() const { return m_routines.size(); }

    void SetClock(double time, long long frame) { m_clock = {time, frame}; }
    const RoutineClock& Clock() const { return m_clock; }
    // Resumes every routine whose wait is over: seconds and next-frame waits, or end-of-frame waits.
    void Resume(bool endOfFrame);
    // Forgets ended and stopped routines.
    void Sweep();
    void Clear() { m_routines.clear(); }

private:
    struct Entry {
        const Component* owner;
        uint64_t ownerId;
        std::string name;
        Routine routine;
        bool stopped = false;
    };
    bool Owns(const Entry& e, const Component* owner, uint64_t ownerId) const {
        return e.owner == owner && e.ownerId == ownerId;
    }
    RoutineClock m_clock;
    std::vector<std::unique_ptr<Entry>> m_routines;
};

}  // namespace tr
