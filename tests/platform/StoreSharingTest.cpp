// The store as the player's own file: the mode and owner it is given and keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace tr
