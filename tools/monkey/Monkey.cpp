// The monkey: plays the whole game at random through the driver's real input (taps, drags, a second
// press while the first is held, back, pause and resume, taps where an ad's close button sits), seeded,
// and after every burst lets the game settle and checks what must always hold:
//   - never more completed tasks than tasks;
//   - no item or tool left in hand once the pointer is up;
//   - never paused in a room with nothing that will resume it (no pop-up open);
//   - the back key never dead (its two-second lock always ends);
//   - the block-all layer never left blocking with no pop-up.
// Every few thousand events it starts again at another scene or room. A finding writes the options and
// the script since the last start to --found, so it replays with the driver.
//
// With --copies 2 two monkeys (two processes) play on one store at once, each start unlocking rooms of
// its own; at the end the store must hold every unlock either copy made.
//
//   monkey [--events N] [--seed N] [--burst N] [--restart N] [--found DIR] [--copies 1|2]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomFacts.h"
#include "room/RoomScene.h"
#include "scenes/Scenes.h"
#include "state/GameData.h"
#include "ui/EscapeButtonManager.h"
#include "ui/MenuManager.h"

namespace fs = std::filesystem;

namespace {

// The game as the driver runs it, with every static back at its program-start value at each start.
tr::GameHooks TestHooks() {
    tr::GameHooks hooks = GameHooksForDriver();
    hooks.registerGame = [] {
        RegisterGame();
        tr::StateDump::ResetAllStatics();
    };
    return hooks;
}

constexpr int kSettleFrames = 200;  // longer than the back key's lock and any glide home

struct Spot {
    float x, y;
};

class Monkey {
public:
    // sharedStore: the store another copy plays on too ("" = a store of its own, fresh at each start).
    Monkey(uint32_t seed, std::string found, std::string sharedStore = "")
        : m_rng(seed), m_seed(seed), m_found(std::move(found)), m_shared(std::move(sharedStore)) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(m_rng); }

    void Restart() {
        m_driver.reset();
        tr::DriverOptions o;
        o.headless = true;
        o.seed = m_seed + uint32_t(m_starts++);
        o.seedGiven = true;
        o.prefsPath =
            !m_shared.empty()
                ? m_shared
                : (fs::temp_directory_path() / ("tidyrooms-monkey-" + std::to_string(getpid()) + ".json"))
                      .string();
        o.outDir = fs::temp_directory_path().string();
        m_args = "--headless --seed " + std::to_string(o.seed);
        const int pick = Below(10);
        if (pick >= 1) {
            o.room = 1 + Below(roomfacts::RoomCount());
            o.startScene = pick <= 6 ? "Room" : pick <= 8 ? "Map" : "Home";
            m_args += " --start-scene " + o.startScene + " --room " + std::to_string(o.room);
        }
        o.prefInts.push_back({"LastLevel", 1 + Below(roomfacts::RoomCount())});
        m_args += " --pref-int LastLevel=" + std::to_string(o.prefInts.back().second);
        std::error_code ec;
        if (m_shared.empty()) fs::remove(o.prefsPath, ec);
        m_unlocked = std::max(m_unlocked, o.prefInts.back().second);
        m_driver = std::make_unique<tr::Driver>(o, TestHooks());
        std::string error;
        m_driver->Start(&error);
        m_script.clear();
        Run("wait 2.5\n");
    }

    // Something worth pressing: a button, an item or a tool on screen, else anywhere.
    Spot Target() {
        tr::Engine& e = tr::Engine::Get();
        std::vector<Spot> spots;
        e.ForEachObject(
            [&](tr::GameObject* g) {
                if (!g->ActiveInHierarchy()) return;
                if (g->GetComponent<tr::Button>() || g->GetComponent<Item>() ||
                    g->GetComponent<CleaningTool>()) {
                    const tr::Vec2 s = e.WorldToScreen(g->Position());
                    spots.push_back({s.x, s.y});
                }
            },
            false);
        if (spots.empty() || Below(4) == 0)
            return {Uniform(0, float(e.ScreenWidth())), Uniform(0, float(e.ScreenHeight()))};
        return spots[size_t(Below(int(spots.size())))];
    }

    static std::string At(Spot s) { return std::to_string(s.x) + " " + std::to_string(s.y); }

    // One random input as script lines; returns how many input events it holds.
    int Event(std::string* line) {
        const Spot a = Target();
        switch (Below(20)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
                *line = "tap " + At(a) + "\n";
                return 2;
            case 6:
            case 7:
            case 8:
            case 9: {
                const Spot b = Target();
                *line = "drag " + At(a) + " " + At(b) + " " + std::to_string(Uniform(0.05f, 0.6f)) + "\n";
                return 3;
            }
            case 10:
            case 11: {  // a second press while the first is held, as a second finger or the mouse would
                const Spot b = Target(), c = Target();
                *line = "press " + At(a) + "\nmove " + At(c) + "\npress " + At(b) + "\nmove " + At(c) +
                        "\nrelease " + At(c) + "\n";
                if (Below(2)) *line += "release " + At(a) + "\n";
                return 6;
            }
            case 12:
            case 13:
                *line = "back\n";
                return 1;
            case 14:
                *line = "app-pause\nframes " + std::to_string(Below(30)) + "\napp-resume\n";
                return 2;
            case 15: {  // where an ad's close button sits
                tr::Engine& e = tr::Engine::Get();
                *line = "tap " + std::to_string(1790.0f * float(e.ScreenWidth()) / 1920.0f) + " " +
                        std::to_string(110.0f * float(e.ScreenHeight()) / 1080.0f) + "\n";
                return 2;
            }
            default:
                *line = "frames " + std::to_string(Below(90)) + "\n";
                return 0;
        }
    }

    void Run(const std::string& script) {
        m_script += script;
        std::string error;
        if (m_driver->RunScript(script, &error) != 0)
            Finding("the driver refused the monkey's script: " + error);
    }

    // What must hold once the pointer is up and the game had time to settle.
    void Check(bool settled) {
        m_unlocked = std::max(m_unlocked, int(GameData::LastLevel));
        for (const auto& problem : Problems(settled)) Finding(problem);
    }

    size_t Violations() { return Problems(true).size(); }

    std::vector<std::string> Problems(bool settled) {
        std::vector<std::string> out;
        if (GameData::CompletedTasks > GameData::TotalTasks)
            out.push_back("more completed tasks than tasks: " + std::to_string(GameData::CompletedTasks) +
                          "/" + std::to_string(GameData::TotalTasks));
        if (!settled) return out;
        tr::Engine& e = tr::Engine::Get();
        bool blockAll = false, escLocked = false;
        std::string held;
        e.ForEachObject(
            [&](tr::GameObject* g) {
                if (auto* i = g->GetComponent<Item>(); i && i->bDrag) held = "item " + g->name;
                if (auto* t = g->GetComponent<CleaningTool>(); t && t->bDrag) held = "tool " + g->name;
                if (auto* m = g->GetComponent<EscapeButtonManager>(); m && m->bDisableEsc) escLocked = true;
                if ((g->name == "BlockAll" || g->name == "ForegroundBlockAll") && g->ActiveInHierarchy())
                    if (auto* cg = g->GetComponent<tr::CanvasGroup>(); cg && cg->blocksRaycasts)
                        blockAll = true;
            },
            false);
        if (!held.empty()) out.push_back(held + " is still in hand after the release");
        if (CleaningTool::activeToolNo != 0 && !CleaningTool::bCleaning)
            out.push_back("tool " + std::to_string(CleaningTool::activeToolNo) +
                          " is out of its slot after the release");
        if (escLocked) out.push_back("the back key is still locked after the settle");
        if (blockAll && MenuManager::activeMenu.empty())
            out.push_back("the block-all layer blocks with no pop-up open");
        if (e.ActiveSceneName() == "Room" && RoomScene::bPause && MenuManager::activeMenu.empty() &&
            !e.Time().paused)
            out.push_back("the room is paused with no pop-up to resume it");
        return out;
    }

    void Finding(const std::string& what) {
        ++m_findings;
        fs::create_directories(m_found);
        const std::string file =
            m_found + "/monkey-" + std::to_string(m_seed) + "-" + std::to_string(m_findings) + ".txt";
        std::ofstream(file) << "# " << what << "\n# replay: tidyrooms " << m_args << " --script " << file
                            << "\n"
                            << m_script;
        if (m_findings <= 20)
            std::cout << "finding after " << m_events << " events: " << what << " (" << file << ")\n";
    }

    long long Play(long long events, int burst, int restartEvery) {
        Restart();
        long long sinceRestart = 0;
        while (m_events < events) {
            std::string script;
            for (int i = 0; i < burst; ++i) {
                std::string line;
                m_events += Event(&line);
                script += line;
                Check(false);
            }
            Run(script);
            Check(false);
            const std::string scene = tr::Engine::Get().ActiveSceneName();
            ++m_visits[scene == "Room" ? "Room " + std::to_string(GameData::CurrentLevel) : scene];
            // An ad card stops the game's time; the settle counts from when it has gone.
            for (int i = 0; i < 20 && tr::Engine::Get().Time().paused; ++i) Run("frames 60\n");
            Run("frames " + std::to_string(kSettleFrames) + "\n");
            // Some waits are meant to be long (the pause menu releases the block-all layer 3 s after it
            // closed): a state counts as stuck only when it outlasts a second settle.
            if (Violations() > 0) Run("frames " + std::to_string(kSettleFrames) + "\n");
            Check(true);
            sinceRestart += burst;
            if (sinceRestart >= restartEvery) {
                sinceRestart = 0;
                Restart();
            }
        }
        m_driver.reset();
        return m_findings;
    }

    long long Events() const { return m_events; }
    // The furthest room this copy unlocked (given at a start or won in play).
    int Unlocked() const { return m_unlocked; }
    // Bursts played in each scene and room.
    const std::map<std::string, long long>& Visits() const { return m_visits; }
    int Starts() const { return m_starts; }

private:
    std::mt19937 m_rng;
    uint32_t m_seed;
    std::string m_found;
    std::unique_ptr<tr::Driver> m_driver;
    std::string m_script, m_args;
    long long m_events = 0, m_findings = 0;
    std::map<std::string, long long> m_visits;
    int m_starts = 0;
    std::string m_shared;
    int m_unlocked = 0;
};

}  // namespace

int main(int argc, char** argv) {
    long long events = 10000;
    uint32_t seed = 1;
    int burst = 12, restart = 1500;
    std::string found = "monkey-found";
    int copies = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--events") {
            events = std::atoll(v.c_str());
        } else if (a == "--seed") {
            seed = uint32_t(std::strtoul(v.c_str(), nullptr, 10));
        } else if (a == "--burst") {
            burst = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--restart") {
            restart = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--found") {
            found = v;
        } else if (a == "--copies" && (v == "1" || v == "2")) {
            copies = std::atoi(v.c_str());
        } else {
            std::cerr << "usage: monkey [--events N] [--seed N] [--burst N] [--restart N] [--found DIR] "
                         "[--copies 1|2]\n";
            return 2;
        }
    }
    tr::Log::SetEcho("");
    std::string shared;
    pid_t other = 0;
    if (copies == 2) {
        shared =
            (fs::temp_directory_path() / ("tidyrooms-monkey-shared-" + std::to_string(getpid()) + ".json"))
                .string();
        std::error_code ec;
        fs::remove(shared, ec);
        // The second copy: its own process and seed, the same store; it reports its furthest unlock.
        other = fork();
        if (other == 0) {
            Monkey second(seed + 7919, found, shared);
            const long long f = second.Play(events, burst, restart);
            std::ofstream(shared + ".second") << second.Unlocked();
            _exit(f == 0 ? 0 : 1);
        }
    }
    Monkey m(seed, found, shared);
    long long findings = m.Play(events, burst, restart);
    if (other > 0) {
        int status = 0;
        waitpid(other, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++findings;
        int second = 0;
        std::ifstream(shared + ".second") >> second;
        tr::PreferenceStore store;
        store.Open(shared, nullptr);
        const int stored = store.GetInt("LastLevel", 1), made = std::max(m.Unlocked(), second);
        std::cout << "monkey: two copies on one store; furthest unlocks " << m.Unlocked() << " and " << second
                  << ", the store holds " << stored << "\n";
        if (stored < made) {
            std::cout << "monkey: finding: the store lost an unlock (" << made << " made, " << stored
                      << " kept)\n";
            ++findings;
        }
        std::error_code ec;
        for (const char* end : {"", ".second", ".lock", ".tmp"}) fs::remove(shared + end, ec);
    }
    std::cout << "monkey: " << m.Events() << " events, " << m.Starts() << " starts, seed " << seed << ", "
              << findings << " findings\n";
    std::cout << "bursts per scene:";
    for (const auto& [where, n] : m.Visits()) std::cout << " " << where << " " << n << ";";
    std::cout << "\n";
    return findings == 0 ? 0 : 1;
}
