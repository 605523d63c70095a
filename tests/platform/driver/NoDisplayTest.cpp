// The window build started where there is no screen: one line saying so and how to run without one, status
// 2, nothing written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;

TEST(NoDisplay, TheWindowBuildExitsTwoWithOneLine) {
    const fs::path dir = fs::temp_directory_path() / ("tr-nodisplay-" + std::to_string(getpid()));
    const fs::path runtime = fs::temp_directory_path() / ("tr-nodisplay-run-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // A login with neither X11 nor Wayland (its runtime folder holds no display's socket), and SDL left to
    // pick its own driver.
    const ChildResult r =
        RunChild({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                  "XDG_RUNTIME_DIR=" + runtime.string(),
                  // The display libraries SDL probes keep a few allocations, as in the window tests: a leak
                  // report here would only add lines.
                  "ASAN_OPTIONS=detect_leaks=0", std::string(TR_BINARY_DIR) + "/tidyrooms", "--prefs",
                  (dir / "prefs.json").string(), "--dump", (dir / "dump.json").string()});
    EXPECT_EQ(r.status, 2) << r.stderrText;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    EXPECT_EQ(r.stderrText.rfind("tidyrooms: no display available (", 0), 0u) << r.stderrText;
    EXPECT_NE(r.stderrText.find("--headless"), std::string::npos) << r.stderrText;
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
    fs::remove_all(runtime);
}
