// SIGTERM, SIGHUP and SIGINT end the run the way closing the window does: the frame finishes, the quit
// notifications go out and the store is saved. The handler only raises a flag the main loop reads.
#pragma once

namespace tr {

class QuitSignals {
public:
    static void Install();
    // The signal that asked the game to quit, or 0.
    static int Received();
    static const char* Name(int signal);
    static void Clear();  // tests
};

}  // namespace tr
