// Where the program looks for its assets: beside itself, then where an install puts them, then the source
// tree it was built from; only a folder that holds the game's assets counts.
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

TEST_F(AssetsDirTest, BesideTheProgramThenTheInstalledShareThenTheSourceTree) {
    const std::string bin = (m_root / "usr" / "bin").string();
    EXPECT_EQ(
        AssetsDirCandidates(bin, "/src/assets"),
        (std::vector<std::string>{
            bin + "/assets", (m_root / "usr" / "share" / "tidyrooms" / "assets").string(), "/src/assets"}));
    EXPECT_EQ(AssetsDirCandidates("", "/src/assets"), std::vector<std::string>{"/src/assets"});
}

TEST_F(AssetsDirTest, TheFirstFolderThatHoldsTheAssetsWins) {
    const std::string source = Assets("src/assets");
    const std::string bin = (m_root / "usr" / "bin").string();
    fs::create_directories(bin);
    // Nothing installed: the source tree, as while developing.
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source)), source);
    // A folder named assets without the game's art in it does not count.
    fs::create_directories(fs::path(bin) / "assets" / "ui");
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source)), source);
    const std::string installed = Assets("usr/share/tidyrooms/assets");
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source)), installed);
    const std::string beside = Assets("usr/bin/assets");
    EXPECT_EQ(FindAssetsDir(AssetsDirCandidates(bin, source)), beside);
    EXPECT_EQ(FindAssetsDir({(m_root / "nowhere").string()}), "");
}
