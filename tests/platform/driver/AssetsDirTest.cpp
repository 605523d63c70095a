// Where the program looks for its assets: beside itself, then where an install puts them, then, only from
// its build folder, the source tree; only a folder that holds the game's assets counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/driver/AssetsDir.h"

using namespace tr;
namespace fs = std::filesystem;

namespace {

class AssetsDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tr-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }
    std::string Assets(const fs::path& at) const {
        fs::create_directories(m_root / at / "ui");
        fs::create_directories(m_root / at / "rooms");
        return (m_root / at).string();
    }
    fs::path m_root;
};

}  // namespace

TEST_F(AssetsDirTest, BesideTheProgramThenTheInstalledShareThenTheSourceTreeOnlyFromTheBuildFolder) {
    const std::string build = (m_root / "build").string(), bin = (m_root / "usr" / "bin").string();
    fs::create_directories(build);
    fs::create_directories(bin);
    const std::string share = (m_root / "usr" / "share" / "tidyrooms" / "assets").string();
    struct Case {
        std::string programDir;
        std::vector<std::string> tried;
    };
    const Case cases[] = {
        {build, {build + "/assets", (m_root / "share" / "tidyrooms" / "assets").string(), "/src/assets"}},
        {bin, {bin + "/assets", share}},  // installed: never the source tree
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetsDirCandidates(c.programDir, "/src/assets", build), c.tried) << c.programDir;
}

TEST_F(AssetsDirTest, TheFirstFolderThatHoldsTheAssetsWins) {
    const std::string source = Assets("src/assets");
    const std::string bin = (m_root / "usr" / "bin").string();
    fs::create_directories(bin);
    // Nothing installed, the program in its build folder: the source tree, as while developing.
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source, bin)), source);
    // A folder named assets without the game's art in it does not count.
    fs::create_directories(fs::path(bin) / "assets" / "ui");
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source, bin)), source);
    const std::string installed = Assets("usr/share/tidyrooms/assets");
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source, bin)), installed);
    const std::string beside = Assets("usr/bin/assets");
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source, bin)), beside);
    EXPECT_EQ(FindAssetsDir({(m_root / "nowhere").string()}), "");
}
