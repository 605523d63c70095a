// One load of a full-screen ad: the answer reaches the ad only while it lives and still waits for that
// load (a newer load or a show makes an older answer moot), and then raises its loaded or failed event.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdFailedToLoadEventArgs.h"
#include "platform/ads/AdSdk.h"

namespace tr {

template <typename Ad>
void ScheduleAdLoad(std::weak_ptr<Ad> weak, int generation) {
    AdSdk::ScheduleLoad([weak, generation](bool ok, const std::string& message) {
        auto self = weak.lock();
        if (!self || self->m_loadGeneration != generation || self->m_state != Ad::State::Loading) return;
        self->m_state = ok ? Ad::State::Loaded : Ad::State::Idle;
        if (ok)
            self->OnAdLoaded.Raise();
        else
            self->OnAdFailedToLoad.Raise(AdFailedToLoadEventArgs{message});
    });
}

}  // namespace tr
