/*
 * Keeps the started routines in one list and resumes each from its innermost wait. Stopping only
 * marks an entry; Sweep, which also ends every Resume, destroys it.
 */
#include "platform/routine/RoutineScheduler.h"

namespace tr {

void RoutineScheduler::Start(Component* owner, uint64_t ownerId, const std::string& name, Routine r) {
    if (r.Done()) return;
    auto entry = std::make_unique<Entry>(Entry{owner, ownerId, name, std::move(r)});
    // The entry is on the heap, so raw stays valid if the routine's first steps start others and
    // the vector grows. The clock must be set before resuming, because the first wait reads it.
    Entry* raw = entry.get();
    m_routines.push_back(std::move(entry));
    raw->routine.Get().promise().clock = &m_clock;
    raw->routine.Get().resume();  // runs to its first wait
}

void RoutineScheduler::Stop(const Component* owner, uint64_t ownerId, const std::string& name) {
    // Only marked, since a routine may stop itself and its frame must not be destroyed while it
    // runs.
    for (auto& e : m_routines)
        if (Owns(*e, owner, ownerId) && e->name == name) e->stopped = true;
}

void RoutineScheduler::StopAll(const Component* owner, uint64_t ownerId) {
    for (auto& e : m_routines)
        if (Owns(*e, owner, ownerId)) e->stopped = true;
}

bool RoutineScheduler::IsRunning(const Component* owner, uint64_t ownerId, const std::string& name) const {
    for (auto& e : m_routines)
        if (Owns(*e, owner, ownerId) && e->name == name && !e->stopped && !e->routine.Done()) return true;
    return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // Routines started while resuming wait for the next resume point.
    size_t n = m_routines.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = m_routines[i].get();
        if (e->stopped || e->routine.Done()) continue;
        Routine::Handle h = e->routine.Innermost();
        auto& p = h.promise();
        bool ready = false;
        // A zero-second wait begun in frame 10 resumes in frame 11 at the earliest; an
        // end-of-frame wait can finish in its own frame.
        if (endOfFrame)
            ready = p.wait == WaitKind::EndOfFrame;
        else if (p.wait == WaitKind::NextFrame)
            ready = p.suspendFrame < m_clock.frame;
        else if (p.wait == WaitKind::Seconds)
            ready = p.suspendFrame < m_clock.frame && m_clock.time + 1e-9 >= p.wakeTime;
        if (!ready) continue;
        // Cleared before resuming, or it would wipe the next wait the routine sets.
        p.wait = WaitKind::None;
        h.resume();
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(m_routines,
                  [](const std::unique_ptr<Entry>& e) { return e->stopped || e->routine.Done(); });
}

}  // namespace tr
