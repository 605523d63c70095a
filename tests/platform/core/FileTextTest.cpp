// Whole files and their heads read in one go: every byte (NULs included) of a file of any size, no more
// than asked for, and nothing for what is not a regular file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/FileText.h"

namespace {

namespace fs = std::filesystem;

class FileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tr-filetext-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path m_dir;
};

// Sizes around the first read's guess and the head's limit, with bytes that differ along the file.
std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = char((i * 7 + i / 251) & 0xff);
    return s;
}

TEST_F(FileTextTest, ReadsEveryByteAndAHeadOfAtMostTheLimit) {
    for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(4096),
                                   std::size_t(4097), std::size_t(300000)}) {
        SCOPED_TRACE(size);
        const std::string bytes = Pattern(size);
        std::string name = "f";  // (GCC 12 at -O3 warns of a bogus overflow in "f" + std::to_string)
        name += std::to_string(size);
        const std::string path = Write(name, bytes);
        std::string got = "old";
        ASSERT_TRUE(tr::ReadWholeFile(path, &got));
        EXPECT_EQ(got, bytes);
        for (const std::size_t limit : {std::size_t(0), std::size_t(10), std::size_t(4096)}) {
            ASSERT_TRUE(tr::ReadFileHead(path, limit, &got));
            EXPECT_EQ(got, bytes.substr(0, limit));
        }
    }
}

TEST_F(FileTextTest, NothingIsReadFromAMissingFileOrAFolder) {
    for (const std::string& path : {(m_dir / "none").string(), m_dir.string()}) {
        SCOPED_TRACE(path);
        std::string got = "old";
        EXPECT_FALSE(tr::ReadWholeFile(path, &got));
        EXPECT_EQ(got, "");
        got = "old";
        EXPECT_FALSE(tr::ReadFileHead(path, 100, &got));
        EXPECT_EQ(got, "");
    }
}

}  // namespace
