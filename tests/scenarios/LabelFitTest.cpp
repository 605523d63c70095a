// Every label of every screen and pop-up, in every language, fits its box at 1280x720: laid out as the
// renderer lays it out (wrapped where the box has room for more lines), none is wider than its box, none
// has more lines than its box holds, and none had to be made much smaller to get there.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/common/SdlRenderer.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "room/RoomFacts.h"
#include "scenes/Scenes.h"
#include "ui/Menu.h"

namespace {

// Below this a label reads as squeezed in: its words were meant for a smaller box.
constexpr float kLeastScale = 0.8f;

struct Screen {
    const char* name;
    std::vector<std::string> args;
};

std::string Where(const tr::TextDraw& t) {
    std::string s = t.text;
    for (char& c : s)
        if (c == '\n') c = '|';
    return "\"" + s + "\"";
}

}  // namespace

TEST(LabelFit, EveryLabelOfEveryScreenAndPopUpFitsItsBoxInEveryLanguage) {
    const Screen screens[] = {
        {"splash", {"--start-scene", "Splash"}},
        {"home", {"--start-scene", "Home"}},
        {"map", {"--start-scene", "Map"}},
        {"room", {"--start-scene", "Room", "--room", "1"}},
    };
    const auto tmp = std::filesystem::temp_directory_path() / ("tr-labelfit-" + std::to_string(::getpid()));
    for (const char* code : {"en", "de", "fr", "es", "pt-BR", "ru"}) {
        for (const Screen& s : screens) {
            tr::StateDump::ResetAllStatics();
            std::vector<std::string> args = {"--headless",
                                             "--size",
                                             "1280x720",
                                             "--ads",
                                             "off",
                                             "--prefs",
                                             (tmp / "prefs.json").string(),
                                             "--pref-string",
                                             std::string("Language=") + code};
            args.insert(args.end(), s.args.begin(), s.args.end());
            tr::DriverOptions o;
            std::string error;
            ASSERT_TRUE(tr::ParseOptions(args, &o, &error)) << error;
            tr::Driver d(o, GameHooksForDriver());
            ASSERT_TRUE(d.Start(&error)) << error;
            d.Frames(2);
            // Every pop-up open at once: each is drawn whole, whatever lies over it.
            tr::Engine::Get().ForEachObject([](tr::GameObject* g) {
                if (auto* m = g->GetComponent<Menu>()) {
                    g->SetActive(true);
                    m->OpenMenu();
                }
            });
            d.Frames(40);
            d.Backend()->RequestDrawNextFrame();
            d.Frames(1);
            auto* r = dynamic_cast<tr::SdlRenderer*>(&d.Backend()->Renderer());
            ASSERT_NE(r, nullptr);
            int labels = 0;
            for (const tr::DrawCommand& c : r->LastFrame()) {
                if (c.kind != tr::DrawCommand::Kind::Text || c.text.text.empty()) continue;
                const tr::TextDraw& t = c.text;
                ++labels;
                const tr::LaidOutText laid = r->LayOut(t);
                const std::string where = std::string(code) + " " + s.name + " " + Where(t);
                EXPECT_LE(laid.width, float(tr::FitPixels(t.boxWidth))) << where << " is wider than its box";
                if (laid.lines.size() > 1) {
                    EXPECT_LE(laid.height, float(tr::FitPixels(t.boxHeight)) + 0.5f)
                        << where << " has more lines than its box holds";
                }
                EXPECT_GE(laid.scale, kLeastScale)
                    << where << " was shrunk to " << laid.scale << " of its size";
            }
            EXPECT_GT(labels, 3) << code << " " << s.name;
            d.Finish();
        }
    }
    std::filesystem::remove_all(tmp);
}
