// Kills the game with SIGKILL at random moments while it plays and saves, again and again, and checks
// after every kill that the store on disk is whole: it reads as ours and holds either the state before
// the run or a state the run saved, never a mix, and the next start finds nothing to move aside.
//
//   killtest [--kills N] [--seed N] [--dir DIR] [--game PATH] [--copies 1|2]
// Each run starts from the first scene (the splash counts the start and saves), passes its run number
// as a stored key and toggles the sound on the home screen many times (each toggle saves).
// With --copies 2 two games play on the one store at once and both are killed, each at its own moment;
// each stores its run number under a key of its own and as its room's result, a key that only grows:
// a result once on disk (the store is read every 2 ms while they play) must never be lost to the other
// copy's save.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/PreferenceFormat.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

pid_t Spawn(const std::vector<std::string>& argv, const fs::path& stderrPath) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(null, 0);
        dup2(null, 1);
        dup2(err, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200, copies = 1;
    uint32_t seed = 1;
    fs::path dir = fs::temp_directory_path() / ("tidyrooms-killtest-" + std::to_string(getpid()));
    fs::path game = fs::path(argv[0]).parent_path() / "tidyrooms";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--kills") {
            kills = std::atoi(v.c_str());
        } else if (a == "--seed") {
            seed = uint32_t(std::strtoul(v.c_str(), nullptr, 10));
        } else if (a == "--dir") {
            dir = v;
        } else if (a == "--game") {
            game = v;
        } else if (a == "--copies" && (v == "1" || v == "2")) {
            copies = std::atoi(v.c_str());
        } else {
            std::cerr << "usage: killtest [--kills N] [--seed N] [--dir DIR] [--game PATH] [--copies 1|2]\n";
            return 2;
        }
    }
    fs::create_directories(dir);
    // Only what this tool writes is ever removed: --dir may be any folder.
    auto clean = [&] {
        std::error_code ec;
        for (const char* name : {"prefs.json", "prefs.json.tmp", "prefs.json.lock", "play.txt", "stderr.txt",
                                 "stderr2.txt", "out"})
            fs::remove_all(dir / name, ec);
    };
    clean();
    const fs::path prefs = dir / "prefs.json", script = dir / "play.txt";
    {
        std::ofstream s(script);
        s << "wait 1.5\n";
        for (int i = 0; i < 400; ++i) s << "tap-object Canvas/ButtonSound\nframes 2\n";
    }
    auto argsFor = [&](int run, int copy = 0) {
        std::vector<std::string> args = {game.string(), "--headless",
                                         "--script",    script.string(),
                                         "--prefs",     prefs.string(),
                                         "--out",       (dir / "out").string(),
                                         "--pref-int",  "KillRun=" + std::to_string(run)};
        if (copy > 0) {
            const std::string n = std::to_string(copy), r = std::to_string(run);
            args.back() = "KillRun" + n + "=" + r;
            args.insert(args.end(), {"--pref-int", "RoomStars" + n + "=" + r});
        }
        return args;
    };

    // One whole run first: how long a run lasts, so kills land anywhere in one.
    const auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(Spawn(argsFor(0), dir / "stderr.txt"), &status, 0);
    const double runSeconds = Seconds(t0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "killtest: the uninterrupted run failed: " << ReadAll(dir / "stderr.txt");
        return 1;
    }

    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> when(0.0, runSeconds * 1.1);
    int findings = 0, newState = 0, oldState = 0, bothNew = 0;
    int32_t kept[3] = {0, 0, 0};  // each copy's largest result seen on disk
    std::string before = ReadAll(prefs);
    const auto start = std::chrono::steady_clock::now();
    for (int run = 1; run <= kills; ++run) {
        double delay = when(rng);
        // With two copies the store is watched while they play: a result once seen on disk is kept.
        auto sleepFor = [&](double s) {
            if (copies == 1) {
                timespec ts{time_t(s), long((s - double(time_t(s))) * 1e9)};
                nanosleep(&ts, nullptr);
                return;
            }
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(s);
            do {
                tr::PreferenceData seen;
                if (!tr::ParsePreferences(ReadAll(prefs), &seen))
                    for (int c = 1; c <= 2; ++c)
                        kept[c] = std::max(kept[c], seen.ints["RoomStars" + std::to_string(c)]);
                timespec ts{0, 2000000};
                nanosleep(&ts, nullptr);
            } while (std::chrono::steady_clock::now() < until);
        };
        if (copies == 1) {
            const pid_t pid = Spawn(argsFor(run), dir / "stderr.txt");
            sleepFor(delay);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        } else {
            const pid_t one = Spawn(argsFor(run, 1), dir / "stderr.txt");
            const pid_t two = Spawn(argsFor(run, 2), dir / "stderr2.txt");
            const double other = when(rng);
            const bool oneFirst = delay < other;
            sleepFor(std::min(delay, other));
            kill(oneFirst ? one : two, SIGKILL);
            sleepFor(std::abs(other - delay));
            kill(oneFirst ? two : one, SIGKILL);
            waitpid(one, &status, 0);
            waitpid(two, &status, 0);
            delay = std::max(delay, other);
        }

        const std::string after = ReadAll(prefs);
        tr::PreferenceData data;
        std::string problem;
        if (auto why = tr::ParsePreferences(after, &data)) {
            problem = "the store does not read: " + *why;
        } else if (copies == 2) {
            for (int c = 1; c <= 2; ++c) {
                const int32_t now = data.ints["RoomStars" + std::to_string(c)];
                if (now < kept[c])
                    problem =
                        "copy " + std::to_string(c) + "'s result " + std::to_string(kept[c]) + " was lost";
                kept[c] = std::max(kept[c], now);
            }
            const bool one = data.ints["KillRun1"] == run, two = data.ints["KillRun2"] == run;
            if (one && two) ++bothNew;
            if (one || two)
                ++newState;
            else
                ++oldState;
        } else if (after == before) {
            ++oldState;
        } else if (data.ints["KillRun"] == run) {
            ++newState;
        } else {
            problem = "the store changed but holds no state of this run";
        }
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos)
                problem = "a store was moved aside: " + e.path().string();
        if (!problem.empty()) {
            ++findings;
            std::cout << "kill " << run << " after " << delay << " s: " << problem << "\n";
            fs::copy_file(prefs, dir / ("found-" + std::to_string(run) + ".json"),
                          fs::copy_options::overwrite_existing);
        }
        before = after;
    }
    std::cout << "killtest: " << kills << " kills in " << Seconds(start) << " s (a whole run takes "
              << runSeconds << " s): " << oldState << " kept the old state, " << newState
              << " held a state of the killed run, " << findings << " findings\n";
    if (copies == 2)
        std::cout << "killtest: two copies on one store; both copies' states on disk after " << bothNew
                  << " kills; results kept " << kept[1] << " and " << kept[2] << "\n";
    if (findings == 0) clean();
    return findings == 0 ? 0 : 1;
}
