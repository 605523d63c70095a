// The sound switch mutes every source of the long-lived manager, music included, and stores the choice.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "tests/support/GameDriver.h"

TEST(RoomPlaySound, SwitchingSoundOffMutesEverySourceAndOnUnmutesThem) {
    TestGame g;
    ASSERT_TRUE(g.Start({"--start-scene", "Room", "--room", "1"})) << g.error;
    ASSERT_EQ(g.Run("frames 2"), 0);
    SoundManager* sm = SoundManager::Instance();
    ASSERT_NE(sm, nullptr);
    // Off comes before on, so the second pass starts from muted sources and proves that they are
    // released again.
    for (bool on : {false, true}) {
        sm->SetSound(on);
        nlohmann::json d = g.Dump();
        const nlohmann::json muted = TestGame::Object(d, "SoundManager")["fields"]["SoundManager"]["muted"];
        // The count keeps the loop below from passing on an empty list; the 11 are nine effects
        // and two music sources.
        EXPECT_EQ(muted.size(), 11u);
        for (const auto& [name, m] : muted.items()) EXPECT_EQ(m.get<bool>(), !on) << name;
        EXPECT_EQ(d["statics"]["SoundManager"]["soundOn"], on ? 1 : 0);
        // The switch must reach both the running value and the stored preference.
        EXPECT_EQ(d["prefs"]["ints"]["SoundOn"], on ? 1 : 0);
    }
}
