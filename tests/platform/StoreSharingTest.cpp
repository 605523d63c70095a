// The store as the player's own file, shared by every copy of the game: the mode and owner it is given
// and keeps, and the merge that keeps what each copy saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/PreferenceMerge.h"
#include "platform/core/PreferenceStore.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-sharing-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_path = (m_dir / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
    std::string m_path;
};

// A new store is the player's alone; an existing one keeps what its owner gave it, on either path.
TEST_F(StoreFileTest, ASaveKeepsTheModeAndOwner) {
    struct Case {
        int mode;  // -1: no file yet
        mode_t after;
    };
    for (const Case c : {Case{-1, 0600}, Case{0600, 0600}, Case{0444, 0444}, Case{0640, 0640}}) {
        for (const bool background : {false, true}) {
            SCOPED_TRACE(std::to_string(c.mode) + (background ? " background" : " sync"));
            fs::remove(m_path);
            const bool root = geteuid() == 0;
            if (c.mode >= 0) {
                std::ofstream(m_path) << R"({"version":1,"ints":{"LastLevel":2},"strings":{}})";
                ASSERT_EQ(chmod(m_path.c_str(), mode_t(c.mode)), 0);
                if (root) {
                    ASSERT_EQ(chown(m_path.c_str(), 65534, 65534), 0);
                }
            }
            PreferenceStore store;
            store.Open(m_path, nullptr);
            store.SetBackgroundWriting(background);
            store.SetInt("SoundOn", 0);
            std::string error;
            EXPECT_TRUE(store.Save(&error) && store.Flush(&error)) << error;
            struct stat st {};
            ASSERT_EQ(stat(m_path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.after);
            if (c.mode >= 0) {
                EXPECT_EQ(store.GetInt("LastLevel"), 2);
                if (root) {
                    EXPECT_EQ(st.st_uid, 65534u) << "the owner stays";
                }
            }
        }
    }
}

// The merge itself, key by key: what the file holds, what this copy holds and changed, what is kept.
TEST(MergePreferences, KeepsProgressFromEitherSideAndEachCopysOwnChanges) {
    const GrowingKeys growing{{"LastLevel", "TUTORIAL", "alreadyRated"}, {"RoomStars"}};
    struct Case {
        const char* name;
        PreferenceData disk, mine;
        std::set<std::string> changed;
        PreferenceData kept;
    };
    const Case cases[] = {
        {"another copy unlocked a room",
         {{{"LastLevel", 3}}, {}},
         {{{"LastLevel", 1}}, {}},
         {},
         {{{"LastLevel", 3}}, {}}},
        {"this copy unlocked one",
         {{{"LastLevel", 2}}, {}},
         {{{"LastLevel", 4}}, {}},
         {"LastLevel"},
         {{{"LastLevel", 4}}, {}}},
        {"an older copy writes a smaller unlock",
         {{{"LastLevel", 5}}, {}},
         {{{"LastLevel", 2}}, {}},
         {"LastLevel"},
         {{{"LastLevel", 5}}, {}}},
        {"a room's result by its number",
         {{{"RoomStars2", 3}}, {}},
         {{{"RoomStars2", 1}, {"RoomStars10", 2}}, {}},
         {"RoomStars2", "RoomStars10"},
         {{{"RoomStars2", 3}, {"RoomStars10", 2}}, {}}},
        {"not a room's number",
         {{{"RoomStarsX", 3}}, {}},
         {{{"RoomStarsX", 1}}, {}},
         {"RoomStarsX"},
         {{{"RoomStarsX", 1}}, {}}},
        {"a switch this copy changed",
         {{{"SoundOn", 1}}, {}},
         {{{"SoundOn", 0}}, {}},
         {"SoundOn"},
         {{{"SoundOn", 0}}, {}}},
        {"a switch another copy changed",
         {{{"SoundOn", 0}}, {}},
         {{{"SoundOn", 1}}, {}},
         {},
         {{{"SoundOn", 0}}, {}}},
        {"a key another copy deleted", {}, {{{"LevelReward", 5}}, {}}, {}, {}},
        {"a key this copy deleted", {{{"LevelReward", 5}}, {}}, {}, {"LevelReward"}, {}},
        {"progress is never deleted", {{{"TUTORIAL", 1}}, {}}, {}, {"TUTORIAL"}, {{{"TUTORIAL", 1}}, {}}},
        {"a text this copy wrote",
         {{}, {{"VremeQuit", "a"}}},
         {{}, {{"VremeQuit", "b"}}},
         {"VremeQuit"},
         {{}, {{"VremeQuit", "b"}}}},
        {"each side's own keys",
         {{{"alreadyRated", 1}}, {}},
         {{{"MusicOn", 0}}, {}},
         {"MusicOn"},
         {{{"alreadyRated", 1}, {"MusicOn", 0}}, {}}},
    };
    for (const auto& c : cases) {
        PreferenceChanges changes;
        changes.keys = c.changed;
        EXPECT_EQ(FormatPreferences(MergePreferences(c.disk, c.mine, changes, growing)),
                  FormatPreferences(c.kept))
            << c.name;
    }
}

// Two stores open on one file, as two copies of the game: each save keeps what the other saved, and a
// refresh shows it without a save. On the calling thread and on the writer thread.
TEST_F(StoreFileTest, TwoCopiesOnOneFileLoseNothing) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "sync");
        fs::remove(m_path);
        PreferenceStore a, b;
        for (PreferenceStore* s : {&a, &b}) {
            s->Open(m_path, nullptr);
            s->SetGrowingKeys({{"LastLevel"}, {"RoomStars"}});
            s->SetBackgroundWriting(background);
        }
        b.SetInt("LastLevel", 2);
        b.SetInt("RoomStars1", 3);
        ASSERT_TRUE(b.Save() && b.Flush());
        a.SetInt("SoundOn", 0);
        ASSERT_TRUE(a.Save() && a.Flush());
        a.SaveIfChanged(nullptr);
        EXPECT_EQ(a.GetInt("LastLevel"), 2) << "a save takes in what the other copy saved";
        b.SetInt("MusicOn", 0);
        ASSERT_TRUE(b.Save() && b.Flush());
        EXPECT_TRUE(a.Refresh());
        EXPECT_EQ(a.GetInt("MusicOn", 1), 0) << "and so does a refresh";
        a.SetInt("LastLevel", 1);  // an old value written again
        ASSERT_TRUE(a.Save() && a.Flush());
        PreferenceStore fresh;
        fresh.Open(m_path, nullptr);
        EXPECT_EQ(fresh.Dump(), nlohmann::json::parse(R"({"version":1,"ints":{"LastLevel":2,"RoomStars1":3,
            "SoundOn":0,"MusicOn":0},"strings":{}})"));
    }
}

}  // namespace
}  // namespace tr
