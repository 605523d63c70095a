/*
 * Keeps one video in stock, shared by all placements: Fill makes it available after the load
 * delay, Show spends it, and a new one is asked for once the outcome has been reported. Each reset
 * raises s_generation, and the queued callbacks compare it with the number they captured, so those
 * from an older world do nothing.
 */
#include "platform/ads/VideoNetwork.h"

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdSimulator.h"
#include "platform/core/Log.h"

namespace tr {

void VideoNetwork::Initialize(const std::string& gameId, bool testMode) {
    // Ensure may reset this class's state, so it has to run before the fields are set.
    AdSimulator::Get().Ensure();
    s_initialized = true;
    ++s_initializeCount;
    s_gameId = gameId;
    s_testMode = testMode;
    // Calling Initialize again while a video is in stock, on its way or on screen raises the count
    // but starts no second load.
    Fill();
}

// Asks for a video for every placement; in modes none and off the network never has one.
void VideoNetwork::Fill() {
    AdMode mode = AdBehaviour::Mode();
    if (s_filled || s_fillPending || s_showing || mode == AdMode::None || mode == AdMode::Off) return;
    s_fillPending = true;
    int generation = s_generation;
    AdSimulator::Get().Schedule(AdBehaviour::LoadFrames(), [generation] {
        if (generation != s_generation) return;
        s_fillPending = false;
        s_filled = true;
    });
}

bool VideoNetwork::IsKnownPlacement(const std::string& placementId) {
    return placementId == "rewardedVideo" || placementId == "video";
}

bool VideoNetwork::IsReady(const std::string& placementId) {
    return s_initialized && s_filled && !s_showing && IsKnownPlacement(placementId);
}

void VideoNetwork::Show(const std::string& placementId, const ShowOptions& options) {
    AdSimulator& sim = AdSimulator::Get();
    sim.Ensure();
    auto callback = options.resultCallback;
    // Read after Ensure, which raises s_generation when it builds a new world; a number taken
    // earlier would silence the report.
    int generation = s_generation;
    auto report = [callback, generation](ShowResult r) {
        if (generation != s_generation) return;
        if (callback) callback(r);
    };
    if (!IsReady(placementId)) {
        Log::Warning("ads: the video network has no video ready for \"" + placementId + "\"");
        sim.Schedule(1, [report] { report(ShowResult::Failed); });
        return;
    }
    // Taken out of stock before the outcome is known, and put back below if the card cannot be
    // shown.
    s_filled = false;
    if (AdBehaviour::Mode() == AdMode::Fail) {
        sim.Schedule(1, [report] {
            report(ShowResult::Failed);
            Fill();
        });
        return;
    }
    int skip = AdBehaviour::Mode() == AdMode::Skip ? AdBehaviour::kSkipFrames : 0;
    bool shown = sim.ShowCard(AdCard::Kind::Video, skip, {}, [report, generation](AdCard::End end) {
        if (generation != s_generation) return;
        // Cleared first because Fill returns early while it is set, and so that the callback
        // already sees the showing as over.
        s_showing = false;
        report(end == AdCard::End::Finished ? ShowResult::Finished : ShowResult::Skipped);
        Fill();
    });
    if (!shown) {
        // Another ad holds the screen, so the unused video goes back and a later Show can use it.
        s_filled = true;
        sim.Schedule(1, [report] { report(ShowResult::Failed); });
        return;
    }
    s_showing = true;
}

void VideoNetwork::ResetState() {
    s_initialized = false;
    s_initializeCount = 0;
    s_gameId.clear();
    s_testMode = false;
    s_filled = s_fillPending = s_showing = false;
    // Raised, not zeroed: going back to an old number would let callbacks captured under it act
    // again.
    ++s_generation;
}

}  // namespace tr
