// What the ads layer keeps of one run: how the simulated networks are to behave (set by whoever runs the
// game: the driver's --ads, the page's ?ads=) and every ad call the game made, in order, for the state
// dump's "ads". Both start over with the engine (Engine::Shutdown), as does every network's state.
#pragma once

#include <string>
#include <vector>

namespace tr {

struct AdSettings {
    // How the simulated ad networks behave: fill, none, slow, skip, fail or off.
    static std::string mode;
    // Cards end on their own when their time is up, without a press on their close button. Off unless the
    // one running the game says so (the headless driver does, unless it replays a play in the window).
    static bool cardsCloseThemselves;
};

class AdRecord {
public:
    // The game asked the ads for something ("RequestBanner", "ShowVideoReward" ...).
    static void Add(const std::string& call);
    static const std::vector<std::string>& Calls();
};

}  // namespace tr
