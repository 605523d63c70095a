// Tidy Rooms: plays in a window, or headless for tests and repeatable bug reports.
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/EchoText.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/driver/QuitSignals.h"
#include "scenes/Scenes.h"

static const char* kUsage =
    "usage: tidyrooms [--headless] [--script FILE|-] [--dump FILE] [--out DIR] [--prefs FILE] [--seed N]\n"
    "                 [--start-scene NAME] [--room N] [--size WxH] [--clock YYYY-MM-DDTHH:MM:SS] [--log "
    "FILE]\n"
    "                 [--pref-int KEY=N]... [--pref-string KEY=TEXT]... [--ads "
    "fill|none|slow|skip|fail|off] [--fps]\n"
    "                 [--record FILE] [--ads-close button|self] [--assets DIR] [--renderer "
    "auto|gpu|software]\n"
    "                 [--prefs-writes background|sync]\n";

int main(int argc, char** argv) {
    // Before anything else: a SIGTERM from the first instruction on ends the run as a later one does.
    tr::QuitSignals::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
    tr::DriverOptions options;
    std::string error;
    if (!tr::ParseOptions(args, &options, &error)) {
        // One line naming the bad value; --help has the rest.
        std::cerr << "tidyrooms: " << tr::EchoText(error) << " (tidyrooms --help lists the options)\n";
        return 2;
    }
    tr::Driver driver(options, GameHooksForDriver());
    return driver.Run();
}
