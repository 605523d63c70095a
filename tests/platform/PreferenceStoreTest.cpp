/*
 * Exercises PreferenceStore against real files in a temporary folder made anew for each test. The
 * usual path is to plant or omit a file, open a store through OpenFresh, set values, save, and
 * open a second store to see what reached the disk. The fixture shares the folder, the store's
 * path and the warnings of the latest open; a test that wants another path changes it before
 * OpenFresh. Tables of broken, unreadable and blocked cases run through common test bodies. With
 * background writing on, Save only hands over a snapshot, so Flush must come before the newest
 * values can be expected on disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/core/PreferenceStore.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty file, so tests that
// care about the difference ask fs::exists as well.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier content. The stream closes when the function returns, so a store opened on
// the next line sees the full bytes.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "tr-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_path = (m_dir / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
        // Directory iteration has no defined order; sorting lets tests compare the result with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Opens a fresh store on m_path, collecting its warnings.
    void OpenFresh(PreferenceStore& store) {
        // Clearing first makes the count of warnings belong to this open alone, even when a test
        // opens several stores in turn.
        m_warnings.clear();
        store.Open(m_path, [this](const std::string& w) { m_warnings.push_back(w); });
    }

    // Runs check as an ordinary user when the tests run as root (root reads and writes any file), in a
    // child process; otherwise here.
    void AsOrdinaryUser(const std::function<void()>& check) {
        // Without root the check runs in this process, where its failures are recorded directly.
        if (geteuid() != 0) return check();
        // mkdtemp gives the folder to its creator alone. The ordinary user must be able to enter
        // it, list it and create files in it.
        fs::permissions(m_dir, fs::perms::all, fs::perm_options::add);
        const pid_t pid = fork();
        if (pid == 0) {
            // The group has to go first: once setuid has given up root, the process may no longer
            // change its group.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            check();
            // Failures recorded in the child stay in its own memory, so only the exit status can
            // carry them to the parent. _exit also keeps the child from returning into the test
            // and running TearDown, which would delete the folder under the parent.
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // An exit status exists only after a normal exit; a child killed by a signal is caught
        // here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "the checks as an ordinary user failed (3: could not become one)";
    }

    fs::path m_dir;
    std::string m_path;
    std::vector<std::string> m_warnings;
};

// The defaults passed when reading back differ from the stored values, so a lost key cannot pass
// for a saved one: "zero" is read with default 7 and must still give 0. The integers cover both
// ends of the 32-bit range.
TEST_F(PreferenceStoreTest, IntsAndStringsSurviveSaveAndOpen) {
    PreferenceStore store;
    OpenFresh(store);
    store.SetInt("LastLevel", 4);
    store.SetInt("min", INT32_MIN);
    store.SetInt("max", INT32_MAX);
    store.SetInt("zero", 0);
    store.SetString("VremeQuit", "23.12.2024 08:15:00");
    store.SetString("unicode", "Grüße, čarape 🧦 ☕ 日本");
    store.SetString("tricky", "quote \" backslash \\ new\nline");
    store.SetString("empty", "");
    std::string error;
    ASSERT_TRUE(store.Save(&error)) << error;

    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(reopened.GetInt("LastLevel", 1), 4);
    EXPECT_EQ(reopened.GetInt("min", 7), INT32_MIN);
    EXPECT_EQ(reopened.GetInt("max", 7), INT32_MAX);
    EXPECT_EQ(reopened.GetInt("zero", 7), 0);
    EXPECT_EQ(reopened.GetString("VremeQuit"), "23.12.2024 08:15:00");
    EXPECT_EQ(reopened.GetString("unicode"), "Grüße, čarape 🧦 ☕ 日本");
    EXPECT_EQ(reopened.GetString("tricky"), "quote \" backslash \\ new\nline");
    // An empty string is a stored value, not an absent key, so the default "x" must not appear.
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "x"), "");
    EXPECT_EQ(reopened.Dump(), store.Dump());
    // The lock file stays beside the store after a save.
    EXPECT_EQ(FilesInDir(),
              (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));  // no .tmp left behind
}

TEST_F(PreferenceStoreTest, AbsentKeyReadsTheCallersDefault) {
    PreferenceStore store;
    OpenFresh(store);
    EXPECT_FALSE(store.HasKey("LastLevel"));
    EXPECT_EQ(store.GetInt("LastLevel", 1), 1);
    EXPECT_EQ(store.GetInt("TUTORIAL"), 0);
    EXPECT_EQ(store.GetString("VremeQuit", "never"), "never");
    // A key holds one kind of value: a string does not read as an int.
    store.SetString("SoundOn", "1");
    EXPECT_EQ(store.GetInt("SoundOn", 5), 5);
    // Setting the other kind takes the key over: the string "1" is dropped, so reading a string
    // now gives the default.
    store.SetInt("SoundOn", 0);
    EXPECT_EQ(store.GetString("SoundOn", "gone"), "gone");
    store.DeleteKey("SoundOn");
    EXPECT_FALSE(store.HasKey("SoundOn"));
}

// A missing file is the normal first start, not a fault: no warning, and opening creates nothing,
// not even the lock file.
TEST_F(PreferenceStoreTest, MissingFileStartsEmptyWithoutBackupOrFile) {
    PreferenceStore store;
    OpenFresh(store);
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(store.Path(), m_path);
    EXPECT_TRUE(store.Dump()["ints"].empty());
    EXPECT_TRUE(FilesInDir().empty());
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The bytes are a std::string because a case may contain NUL.
struct CorruptCase {
    const char* name;
    std::string bytes;
};

class CorruptPreferences : public PreferenceStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

// The broken file is renamed, not copied: its exact bytes turn up under the backup name and
// nothing remains at the store's own path.
TEST_P(CorruptPreferences, AreMovedAsideAndTheStoreStartsEmpty) {
    const std::string original = GetParam().bytes;
    WriteBytes(m_path, original);
    PreferenceStore store;
    OpenFresh(store);

    const std::string backup = m_path + ".corrupt-1";
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(ReadBytes(backup), original);
    EXPECT_FALSE(fs::exists(m_path));
    ASSERT_EQ(m_warnings.size(), 1u);
    const std::string& w = m_warnings[0];
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message.
    EXPECT_EQ(w.rfind("preferences file " + m_path + " could not be read (", 0), 0u) << w;
    EXPECT_NE(w.find("); moved to " + backup + "; starting with defaults"), std::string::npos) << w;
    EXPECT_TRUE(store.Dump()["ints"].empty());
    EXPECT_TRUE(store.Dump()["strings"].empty());
    EXPECT_EQ(store.GetInt("LastLevel", 1), 1);

    // Moving the file aside leaves the store usable: a save makes a new file at the old path,
    // which opens without warnings, and the backup keeps its bytes.
    store.SetInt("TUTORIAL", 1);
    std::string error;
    ASSERT_TRUE(store.Save(&error)) << error;
    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(reopened.GetInt("TUTORIAL"), 1);
    EXPECT_EQ(ReadBytes(backup), original);
}

// Several cases are valid JSON that breaks a rule of the store. 2147483648 is INT32_MAX + 1, one
// past what an int holds, and HugeFile is well formed but carries 3 << 20 = 3,145,728 characters
// of padding. NulBytes passes its length because construction from a plain literal would stop at
// the first NUL: 14 keeps the 13 visible characters and one NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptPreferences,
    ::testing::Values(
        CorruptCase{"Empty", ""}, CorruptCase{"Truncated", R"({"version":1,"ints":{"LastLevel":3)"},
        CorruptCase{"NotJson", "LastLevel=3\n"}, CorruptCase{"JsonArray", "[1,2,3]"},
        CorruptCase{"StringInInts", R"({"version":1,"ints":{"LastLevel":"3"},"strings":{}})"},
        CorruptCase{"NumberTooBig", R"({"version":1,"ints":{"LastLevel":2147483648},"strings":{}})"},
        CorruptCase{"FractionInInts", R"({"version":1,"ints":{"LastLevel":2.5},"strings":{}})"},
        CorruptCase{"NumberInStrings", R"({"version":1,"ints":{},"strings":{"VremeQuit":5}})"},
        CorruptCase{"NoVersion", R"({"ints":{},"strings":{}})"},
        CorruptCase{"NoStrings", R"({"version":1,"ints":{}})"},
        // Numbers past any double, anywhere in the file.
        CorruptCase{"NumberPastDoubleInInts", R"({"version":1,"ints":{"LastLevel":1e400},"strings":{}})"},
        CorruptCase{"NumberPastDoubleInVersion", R"({"version":-1e999,"ints":{},"strings":{}})"},
        CorruptCase{"NumberPastDoubleElsewhere", R"({"version":1,"ints":{},"strings":{},"x":[1e400]})"},
        CorruptCase{"DeepNesting", std::string(200000, '[') + std::string(200000, ']')},
        CorruptCase{"DeepVersion", R"({"version":)" + std::string(100000, '[') + std::string(100000, ']') +
                                       R"(,"ints":{},"strings":{}})"},
        CorruptCase{"InvalidUtf8InAString",
                    "{\"version\":1,\"ints\":{},\"strings\":{\"VremeQuit\":\"\xff\xfe\"}}"},
        CorruptCase{"InvalidUtf8InAKey", "{\"version\":1,\"ints\":{\"\xc3\x28\":1},\"strings\":{}}"},
        CorruptCase{"LoneSurrogate", R"({"version":1,"ints":{},"strings":{"VremeQuit":"\ud800"}})"},
        CorruptCase{"HugeFile",
                    R"({"version":1,"ints":{},"strings":{"pad":")" + std::string(3 << 20, 'a') + R"("}})"},
        CorruptCase{"NulBytes", std::string("{\"version\":1,\0\0", 14)}),
    [](const auto& info) { return std::string(info.param.name); });

// The first open has moved the file away, so the second finds none and takes the quiet path of a
// missing file. One backup in the folder shows that no second one was made, and with no save there
// is no lock file either.
TEST_P(CorruptPreferences, StartTheSecondTimeTheSameWay) {
    WriteBytes(m_path, GetParam().bytes);
    PreferenceStore first;
    OpenFresh(first);
    ASSERT_EQ(m_warnings.size(), 1u);
    PreferenceStore second;
    OpenFresh(second);
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(second.Dump(), first.Dump());
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"prefs.json.corrupt-1"});
}

// A file that exists but cannot be read is nobody's to replace: it stays as it is, and no save
// overwrites it, however often the game tries.
struct UnreadableCase {
    const char* name;
    // Puts the unreadable thing at path; dir is there for cases that need a second file beside it.
    std::function<void(const std::string& path, const fs::path& dir)> make;
    // A fragment the warning must contain, not the full message.
    const char* reason;
};

class UnreadablePreferences : public PreferenceStoreTest,
                              public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadablePreferences, AreLeftAloneAndNeverOverwritten) {
    GetParam().make(m_path, m_dir);
    // Taken before any store is opened, so the later comparison also catches a stray lock,
    // temporary or backup file.
    const auto before = FilesInDir();
    auto check = [&] {
        PreferenceStore store;
        OpenFresh(store);
        ASSERT_EQ(m_warnings.size(), 1u);
        EXPECT_NE(m_warnings[0].find(GetParam().reason), std::string::npos) << m_warnings[0];
        EXPECT_NE(m_warnings[0].find("will not be overwritten"), std::string::npos) << m_warnings[0];
        store.SetInt("LastLevel", 3);
        std::string error;
        // Two attempts, because the refusal has to last: a first failed save must not clear the
        // way for the next one.
        EXPECT_FALSE(store.Save(&error));
        EXPECT_FALSE(store.Save(&error));
        EXPECT_NE(error.find(m_path), std::string::npos) << error;
        EXPECT_EQ(FilesInDir(), before);
        EXPECT_EQ(store.GetInt("LastLevel"), 3);
    };
    // Root reads any file: the store is opened by an ordinary user instead.
    if (std::string(GetParam().name) == "NoPermission")
        AsOrdinaryUser(check);
    else
        check();
    // Gives back the read permission that the NoPermission case took away, so that the content can
    // be compared and the folder removed.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add);
    // symlink_status does not follow links, so the link and folder cases skip this and only the
    // NoPermission file is compared.
    if (fs::is_regular_file(fs::symlink_status(m_path))) {
        EXPECT_EQ(ReadBytes(m_path), "{\"version\":1}");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadablePreferences,
    ::testing::Values(UnreadableCase{"NoPermission",
                                     [](const std::string& p, const fs::path&) {
                                         // This content has no "ints" or "strings", so a store
                                         // that managed to read it would call it corrupt and move
                                         // it aside. Finding it in place shows that it was never
                                         // judged by its content.
                                         WriteBytes(p, "{\"version\":1}");
                                         fs::permissions(p, fs::perms::none);
                                     },
                                     "Permission denied"},
                      UnreadableCase{"SymbolicLink",
                                     [](const std::string& p, const fs::path& dir) {
                                         // The link's target is a valid store, so the refusal can
                                         // come only from the link itself.
                                         WriteBytes(dir / "elsewhere.json",
                                                    R"({"version":1,"ints":{},"strings":{}})");
                                         fs::create_symlink(dir / "elsewhere.json", p);
                                     },
                                     "symbolic link"},
                      UnreadableCase{"Folder",
                                     [](const std::string& p, const fs::path&) { fs::create_directory(p); },
                                     "folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that simply opened the temporary name for writing would follow the link and overwrite the
// victim. The link has to be gone and the store must end up as a file of its own.
TEST_F(PreferenceStoreTest, SaveNeverWritesThroughALinkAtTheTemporaryName) {
    const fs::path victim = m_dir / "victim.txt";
    WriteBytes(victim, "keep me");
    fs::create_symlink(victim, m_path + ".tmp");
    PreferenceStore store;
    OpenFresh(store);
    store.SetInt("LastLevel", 4);
    std::string error;
    ASSERT_TRUE(store.Save(&error)) << error;
    EXPECT_EQ(ReadBytes(victim), "keep me");
    // Plain fs::is_regular_file(path) would follow a link and accept its target; symlink_status
    // looks at the entry itself.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_path)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_path + ".tmp")));
    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_EQ(reopened.GetInt("LastLevel"), 4);
}

// Nothing is at the path when the store opens, so a check made only then would miss the link. Save
// has to look again before it replaces anything.
TEST_F(PreferenceStoreTest, ALinkPlantedAtTheStoreAfterOpeningIsNotReplaced) {
    PreferenceStore store;
    OpenFresh(store);
    const fs::path victim = m_dir / "victim.txt";
    WriteBytes(victim, "keep me");
    fs::create_symlink(victim, m_path);
    store.SetInt("LastLevel", 4);
    std::string error;
    EXPECT_FALSE(store.Save(&error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_TRUE(fs::is_symlink(m_path));
}

// 0xff can never occur in UTF-8, and 0xc3 is a lead byte with nothing after it, so each becomes
// U+FFFD, the bytes ef bf bd. Dump shows the change before any save. Written raw, such bytes would
// make the file count as corrupt at the next open.
TEST_F(PreferenceStoreTest, InvalidUtf8WrittenByTheGameIsStoredAsReplacementCharacters) {
    PreferenceStore store;
    OpenFresh(store);
    store.SetString("VremeQuit", "12/23/2026 \xff\xc3");
    EXPECT_EQ(store.Dump()["strings"]["VremeQuit"], "12/23/2026 \xef\xbf\xbd\xef\xbf\xbd");
    std::string error;
    ASSERT_TRUE(store.Save(&error)) << error;
    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_EQ(reopened.GetString("VremeQuit"), "12/23/2026 \xef\xbf\xbd\xef\xbf\xbd");
}

TEST_F(PreferenceStoreTest, SaveIfChangedWritesOncePerChange) {
    PreferenceStore store;
    OpenFresh(store);
    std::string error;
    EXPECT_TRUE(store.SaveIfChanged(&error));
    EXPECT_FALSE(fs::exists(m_path));  // nothing changed, nothing written
    store.SetInt("LastLevel", 2);
    ASSERT_TRUE(store.SaveIfChanged(&error)) << error;
    EXPECT_FALSE(store.Dirty());
    // Removing the file behind the store's back serves as a probe: if the next SaveIfChanged wrote
    // anything, the file would reappear.
    fs::remove(m_path);
    EXPECT_TRUE(store.SaveIfChanged(&error));
    EXPECT_FALSE(fs::exists(m_path));
}

// With number 1 taken, the backup goes to the next free number, 2, and the warning names the file
// really used.
TEST_F(PreferenceStoreTest, ABackupNeverReplacesAnEarlierOne) {
    WriteBytes(m_path + ".corrupt-1", "older");
    WriteBytes(m_path, "{");
    PreferenceStore store;
    OpenFresh(store);
    EXPECT_EQ(ReadBytes(m_path + ".corrupt-1"), "older");
    EXPECT_EQ(ReadBytes(m_path + ".corrupt-2"), "{");
    ASSERT_EQ(m_warnings.size(), 1u);
    EXPECT_NE(m_warnings[0].find(m_path + ".corrupt-2"), std::string::npos);
}

TEST_F(PreferenceStoreTest, SaveMakesMissingFolders) {
    m_path = (m_dir / "deep" / "er" / "prefs.json").string();
    PreferenceStore store;
    OpenFresh(store);
    store.SetInt("LastLevel", 2);
    std::string error;
    ASSERT_TRUE(store.Save(&error)) << error;
    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_EQ(reopened.GetInt("LastLevel"), 2);
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(m_path))["version"], 1);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsEverythingInMemory) {
    // The parent of the store's path is a regular file, so no user, not even root, can create
    // anything below it. That is why this test needs no change of user.
    WriteBytes(m_dir / "blocker", "a file where a folder should be");
    m_path = (m_dir / "blocker" / "prefs.json").string();
    PreferenceStore store;
    OpenFresh(store);
    store.SetInt("LastLevel", 3);
    std::string error;
    EXPECT_FALSE(store.Save(&error));
    EXPECT_NE(error.find(m_path), std::string::npos) << error;
    EXPECT_EQ(store.GetInt("LastLevel"), 3);
    EXPECT_EQ(ReadBytes(m_dir / "blocker"), "a file where a folder should be");
}

// Background writing: the caller formats the snapshot, one writer thread puts it on disk, and Flush is
// what going to the background and quitting wait on.
TEST_F(PreferenceStoreTest, BackgroundSaveWritesTheDataAsItWasWhenSaveWasCalled) {
    PreferenceStore store;
    OpenFresh(store);
    store.SetBackgroundWriting(true);
    store.SetInt("LastLevel", 4);
    store.SetString("VremeQuit", "23.12.2026 08:15:00");
    std::string error;
    ASSERT_TRUE(store.Save(&error)) << error;
    // The snapshot holds 4, so Flush puts 4 on disk while memory holds 5. The store therefore
    // stays dirty after a successful flush, and the next SaveIfChanged has something to write.
    store.SetInt("LastLevel", 5);  // after the snapshot: in memory only
    ASSERT_TRUE(store.Flush(&error)) << error;
    EXPECT_TRUE(store.Dirty());
    {
        PreferenceStore reopened;
        OpenFresh(reopened);
        EXPECT_EQ(reopened.GetInt("LastLevel"), 4);
        EXPECT_EQ(reopened.GetString("VremeQuit"), "23.12.2026 08:15:00");
    }
    ASSERT_TRUE(store.SaveIfChanged(&error)) << error;
    ASSERT_TRUE(store.Flush(&error)) << error;
    EXPECT_FALSE(store.Dirty());
    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_EQ(reopened.GetInt("LastLevel"), 5);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));
}

// Only the latest snapshot needs to reach the disk, and whatever is read meanwhile is a whole store.
TEST_F(PreferenceStoreTest, ManyBackgroundSavesEndWithTheLastAndNeverShowAHalfWrittenFile) {
    PreferenceStore store;
    OpenFresh(store);
    store.SetBackgroundWriting(true);
    std::string error;
    // One flushed save before the loop guarantees that a complete file exists when the first
    // iteration reads it.
    store.SetInt("n", 0);
    ASSERT_TRUE(store.Save(&error)) << error;
    ASSERT_TRUE(store.Flush(&error)) << error;
    int lastSeen = 0;
    for (int i = 1; i <= 400; ++i) {
        store.SetInt("n", i);
        // The length follows from n, which ties the two values together: 135 gives 4995 and 136
        // gives 5032 % 5000 = 32. The sharp drop makes a newer file much shorter than the one
        // before it.
        store.SetString("padding", std::string(size_t(i * 37 % 5000), 'x'));
        ASSERT_TRUE(i % 2 ? store.Save(&error) : store.SaveIfChanged(&error)) << error;
        PreferenceData seen;
        // Reads while the writer may be replacing the file. The result is empty on success and
        // otherwise holds the reason the content was refused.
        const auto notOurs = ParsePreferences(ReadBytes(m_path), &seen);
        ASSERT_FALSE(notOurs) << "read " << i << ": " << *notOurs;
        ASSERT_TRUE(seen.ints.count("n"));
        // Equal is allowed because the writer may not have caught up yet, and jumps are allowed
        // because snapshots may be skipped.
        EXPECT_GE(seen.ints["n"], lastSeen);  // never an older snapshot over a newer one
        // A file mixing two snapshots would pair one save's n with another's padding and fail
        // here.
        EXPECT_EQ(seen.strings["padding"].size(), size_t(seen.ints["n"] * 37 % 5000));
        lastSeen = seen.ints["n"];
    }
    ASSERT_TRUE(store.Flush(&error)) << error;
    EXPECT_FALSE(store.Dirty());
    PreferenceStore reopened;
    OpenFresh(reopened);
    EXPECT_EQ(reopened.GetInt("n"), 400);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));
}

struct BlockedFolderCase {
    const char* name;
    // The store's folder goes wrong while the game runs: block makes it unwritable, fix mends it.
    std::function<void(const fs::path&folder)> block, fix;
    const char* reason;
};

class BlockedBackgroundSaves : public PreferenceStoreTest,
                               public ::testing::WithParamInterface<BlockedFolderCase> {};

// A write the writer could not make is reported on the main thread, its changes stay unsaved (the next
// save tries again) and nothing in memory is lost.
TEST_P(BlockedBackgroundSaves, AreReportedAndLoseNothing) {
    // A folder of its own, because block deletes it or changes its permissions while the fixture's
    // folder has to stay usable.
    const fs::path folder = m_dir / "store";
    fs::create_directory(folder);
    m_path = (folder / "prefs.json").string();
    auto check = [&] {
        PreferenceStore store;
        OpenFresh(store);
        store.SetBackgroundWriting(true);
        GetParam().block(folder);
        store.SetInt("LastLevel", 3);
        std::string error;
        EXPECT_TRUE(store.Save(&error)) << error;  // handed over: the disk is not waited for
        EXPECT_FALSE(store.Flush(&error));
        EXPECT_NE(error.find("cannot write preferences file " + m_path), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
        EXPECT_TRUE(store.Dirty());
        EXPECT_EQ(store.GetInt("LastLevel"), 3);
        // A failure is reported once; the frame end tries again after the next change.
        error.clear();
        // The folder is still blocked and the store still dirty, yet both calls succeed: the
        // failed snapshot is not tried again until something changes, and its error was already
        // handed out by the Flush above.
        EXPECT_TRUE(store.SaveIfChanged(&error)) << error;
        EXPECT_TRUE(store.Flush(&error)) << error;
        // This change makes SaveIfChanged try again, and the still blocked folder fails that
        // attempt too.
        store.SetString("VremeQuit", "24.12.2026 07:00:00");
        EXPECT_TRUE(store.SaveIfChanged(&error)) << error;
        EXPECT_FALSE(store.Flush(&error));
        GetParam().fix(folder);
        // Once the folder is mended, one save writes the whole store, including LastLevel, whose
        // own write failed earlier.
        EXPECT_TRUE(store.Save(&error)) << error;
        EXPECT_TRUE(store.Flush(&error)) << error;
        EXPECT_FALSE(store.Dirty());
        PreferenceStore reopened;
        OpenFresh(reopened);
        EXPECT_EQ(reopened.GetInt("LastLevel"), 3);
        EXPECT_EQ(reopened.GetString("VremeQuit"), "24.12.2026 07:00:00");
    };
    // Root writes into any folder: the store belongs to an ordinary user instead.
    if (std::string(GetParam().name) == "ReadOnlyFolder") {
        if (geteuid() == 0) {
            // The ordinary user must own the folder, since only the owner or root may change its
            // permissions, and block and fix run as that user.
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        }
        AsOrdinaryUser(check);
    } else {
        check();
    }
    // A check that stopped early may have left the folder blocked; mending it here lets TearDown
    // remove what is inside.
    GetParam().fix(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BlockedBackgroundSaves,
    ::testing::Values(BlockedFolderCase{"FileWhereTheFolderShouldBe",
                                        [](const fs::path& folder) {
                                            fs::remove_all(folder);
                                            WriteBytes(folder, "a file where a folder should be");
                                        },
                                        [](const fs::path& folder) {
                                            // Returns early for a folder already mended, which
                                            // would otherwise be removed along with the saved
                                            // store.
                                            if (fs::is_directory(folder)) return;
                                            fs::remove(folder);
                                            fs::create_directory(folder);
                                        },
                                        "store"},
                      BlockedFolderCase{"ReadOnlyFolder",
                                        [](const fs::path& folder) {
                                            // Only the write bits go. The folder can still be
                                            // entered and listed, so what fails is creating or
                                            // replacing files in it.
                                            fs::permissions(folder,
                                                            fs::perms::owner_write | fs::perms::group_write |
                                                                fs::perms::others_write,
                                                            fs::perm_options::remove);
                                        },
                                        [](const fs::path& folder) {
                                            fs::permissions(folder, fs::perms::owner_write,
                                                            fs::perm_options::add);
                                        },
                                        "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, DefaultPathFollowsXdgDataHome) {
    const char* oldXdg = getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer getenv returned. After that,
    // oldXdg only tells whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PreferenceStore::DefaultPath(), "/data/home/tidyrooms/prefs.json");
    unsetenv("XDG_DATA_HOME");
    const char* home = getenv("HOME");
    if (home && home[0]) {
        EXPECT_EQ(PreferenceStore::DefaultPath(), std::string(home) + "/.local/share/tidyrooms/prefs.json");
    }
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state. The checks before this are EXPECTs, so a failed one still reaches this line.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST_F(PreferenceStoreTest, InstanceIsOneStoreForTheProcess) {
    EXPECT_EQ(&PreferenceStore::Instance(), &PreferenceStore::Instance());
}

}  // namespace
}  // namespace tr
