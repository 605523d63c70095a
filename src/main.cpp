// Tidy Rooms: plays in a window, or headless for tests and repeatable bug reports.
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/EchoText.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/driver/QuitSignals.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    // Before anything else: a SIGTERM from the first instruction on ends the run as a later one does.
    tr::QuitSignals::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    tr::DriverOptions options;
    std::string error;
    if (!tr::ParseOptions(args, &options, &error)) {
        // One line naming the bad value; --help has the rest.
        std::cerr << "tidyrooms: " << tr::EchoText(error) << " (tidyrooms --help lists the options)\n";
        return 2;
    }
    if (options.help) {
        std::cout << tr::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << "tidyrooms " << TR_VERSION << "\n";
        return 0;
    }
    tr::Driver driver(options, GameHooksForDriver());
    return driver.Run();
}
