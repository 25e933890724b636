/*
 * Exercises the preferences store through its static interface, with a temporary folder as the
 * data folder. Setters change the store in memory, Save brings it to prefs.json, and Reload plays
 * the part of a restart by dropping the memory so that the next access reads the file again.
 * Around that cycle the tests cover unreadable and leftover files, a writer supplied by the
 * caller, and the rule that an unchanged store is not written. The store is shared static state,
 * so the order of calls within a test matters.
 */
#include "platform/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <limits>

#include "FileStepRecorder.h"
#include "StorageTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "support/UnprivilegedFiles.h"

using Platform::PlayerPrefs;

namespace {

class PlayerPrefsTest : public StorageTests::TempFolderTest {};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOnlyAfterSave) {
    // The quotes have to be escaped in the JSON file, and the last two bytes are one non-ASCII
    // character in UTF-8.
    PlayerPrefs::SetString("name", "Ann \"the mover\" \xC3\xA9");
    PlayerPrefs::SetInt("level", -42);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::Save();
    // Set after the save, so it exists only in memory and must be gone after the reload.
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Reload();

    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann \"the mover\" \xC3\xA9");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetInt("count", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    // The stored integer 3 is not converted to 3.0: a getter of another type behaves as if the key
    // were missing.
    EXPECT_EQ(PlayerPrefs::GetFloat("count", 1.5f), 1.5f);
    // A value of another type replaces the old one.
    PlayerPrefs::SetString("count", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("count"), "three");
}

TEST_F(PlayerPrefsTest, ExtremeNumbersRoundTrip) {
    // JSON has no number form for NaN or the infinities, so the store needs a way of its own to
    // write them. The largest and the smallest float show whether enough digits are kept.
    const float floats[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (std::size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    // NaN compares unequal even to itself, so it is checked apart and the loop below starts at 1.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("f0")));
    for (std::size_t i = 1; i < std::size(floats); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i)), floats[i]);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllArePersistedBySave) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    // The key is already in the saved file, so only a save after the deletion can keep it from
    // coming back on reload.
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// Each unreadable file is kept under a numbered name of its own, so a second one never
// replaces the first.
TEST_F(PlayerPrefsTest, EveryUnreadableFileIsLoggedKeptAsideAndTreatedAsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {{"truncated", "{\"Int\": {\"a\": 1"},
                          {"wrong section type", "{\"Int\": [1, 2]}"},
                          {"wrong value type", "{\"Int\": {\"a\": \"one\"}}"},
                          {"out of range", "{\"Int\": {\"a\": 99999999999}}"},
                          {"not an object", "[1]"},
                          {"invalid UTF-8", "{\"String\": {\"a\": \"\xFF\"}}"}};
    // Counts across the cases because the files kept aside pile up: the first is
    // prefs.unreadable-1.json, the sixth prefs.unreadable-6.json.
    int kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText("prefs.json", c.text);
        PlayerPrefs::Reload();
        // The capture starts after Reload and still sees the messages, so the file is read on the
        // first access, here by HasKey, and not by Reload itself.
        Platform::ConsoleCapture capture;
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        std::string aside = "prefs.unreadable-" + std::to_string(++kept) + ".json";
        EXPECT_EQ(capture.Count("cannot be read"), 1u);
        EXPECT_EQ(capture.Count("The unreadable preferences file '" + PathOf("prefs.json") + "' is kept as '" +
                                PathOf(aside) + "'."),
                  1u);
        // The file kept aside must hold the original text unchanged, so that its content can still
        // be recovered.
        EXPECT_EQ(ReadText(aside), c.text);
        // With the bad file moved away, the store must work normally again: a new prefs.json is
        // saved and read back.
        PlayerPrefs::SetInt("b", 2);
        PlayerPrefs::Save();
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    }
    // Six files kept aside plus the current prefs.json make seven.
    EXPECT_EQ(Files().size(), 1u + kept);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsKeptAsideToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    TestSupport::UnprivilegedFiles files(_folder);
    if (!files.Arranged()) GTEST_SKIP() << files.Reason();
    // Renaming a file needs rights on its folder and not on the file, so it can be moved aside
    // although it cannot be opened.
    files.MakeUnreadable(PathOf("prefs.json"));
    PlayerPrefs::Reload();
    Platform::ConsoleCapture capture;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(capture.Count("Permission denied"), 1u);
    EXPECT_EQ(capture.Count("is kept as '" + PathOf("prefs.unreadable-1.json") + "'."), 1u);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    files.Restore();
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json", "prefs.unreadable-1.json"}));
    // Kept as it was found, mode included.
    std::filesystem::permissions(PathOf("prefs.unreadable-1.json"), std::filesystem::perms::owner_read);
    EXPECT_NE(ReadText("prefs.unreadable-1.json").find("\"a\": 1"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AnEmptyFileIsAnEmptyStore) {
    // Zero bytes are not valid JSON, but they hold nothing worth keeping, so this case must log
    // nothing.
    WriteText("prefs.json", "");
    PlayerPrefs::Reload();
    Platform::ConsoleCapture capture;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(PlayerPrefsTest, SaveCreatesTheDataFolderAndReportsAFailure) {
    Platform::Application::SetPersistentDataPath(PathOf("nested/data"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(ReadText("nested/data/prefs.json").empty(), false);

    WriteText("file", "");
    // The data folder is now the path of a regular file, so no file can be created below it. The
    // failed save must leave the values in memory untouched.
    Platform::Application::SetPersistentDataPath(PathOf("file"));
    EXPECT_THROW(PlayerPrefs::Save(), Platform::IOException);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, AStartRemovesThePartialFileAnEarlierRunLeft) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // The leftover is cut off and holds 2 where the finished file holds 1, so a result of 1 shows
    // that it was not taken for the store.
    WriteText("prefs.json.part", "{\"Int\": {\"a\": 2");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.json"});
}

// The game hands the file to a writer of its own (the save worker): a write it reports failed
// reaches the caller's handler, and the next Save writes the store again.
TEST_F(PlayerPrefsTest, AWriterWritesTheFileAndAFailureItReportsMakesTheNextSaveWriteAgain) {
    struct Write {
        std::string path;
        std::vector<std::uint8_t> bytes;
        PlayerPrefs::WriteFailed failed;
    };
    std::vector<Write> writes;
    std::vector<std::string> waited;
    PlayerPrefs::SetFileWriter(
        {.Write = [&](const std::string& path, std::vector<std::uint8_t> bytes,
                      PlayerPrefs::WriteFailed failed) { writes.push_back({path, std::move(bytes), std::move(failed)}); },
         .Wait = [&](const std::string& path) { waited.push_back(path); }});
    PlayerPrefs::SetInt("a", 1);
    std::vector<std::string> reports;
    // With a writer set, Save only hands over the path, the bytes and a failure callback; nothing
    // has reached the disk when it returns.
    PlayerPrefs::Save([&](std::exception_ptr error) { reports.push_back(Platform::ErrorMessage(error)); });
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].path, PathOf("prefs.json"));
    EXPECT_TRUE(Files().empty()) << "the writer writes it";
    // A write that was handed over counts as done until it is reported failed, so an unchanged
    // store is not handed over twice.
    PlayerPrefs::Save();
    EXPECT_EQ(writes.size(), 1u) << "nothing changed since";

    // Calling the callback does two things: it passes the error to the handler given to Save, and
    // it marks the store as unwritten, so the next Save hands it over again without a new change.
    writes[0].failed(std::make_exception_ptr(Platform::IOException("disk full")));
    EXPECT_EQ(reports, std::vector<std::string>{"disk full"});
    PlayerPrefs::Save();
    ASSERT_EQ(writes.size(), 2u);
    // Does what the writer would do later, so that the reload below has a file to read.
    PlayerPrefs::WriteFile(writes[1].path, writes[1].bytes);
    // A restart reads the file once the writes asked before are done.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(waited.empty());
    for (const auto& path : waited) EXPECT_EQ(path, PathOf("prefs.json"));
    // The writer's functions refer to local variables of this test, so it has to be taken out
    // before they go away.
    PlayerPrefs::SetFileWriter({});
}

// A save of preferences costs a sync of the file and of the folder: it is made only when the
// store differs from the file.
TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    StorageTests::FileStepRecorder recorder(_folder);
    // Applies a change, discards the steps recorded up to then, and saves. Any step left after
    // that comes from the save, so an empty list means that nothing was written.
    auto writes = [&](auto change) {
        change();
        recorder.Take();
        PlayerPrefs::Save();
        return !recorder.Take().empty();
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool written;
    };
    // The cases run in order on one store, each starting from what the one before left. Setting
    // "a" to the text "2" after the number 2 counts as a change because the type differs. A NaN
    // set again must count as equal, although == says otherwise. Key "f" is still there after "a"
    // is deleted, so the first DeleteAll has something to remove and the second has not.
    const Case cases[] = {
        {"nothing set yet", [] {}, false},
        {"a new key", [] { PlayerPrefs::SetInt("a", 1); }, true},
        {"nothing since", [] {}, false},
        {"the same value", [] { PlayerPrefs::SetInt("a", 1); }, false},
        {"a NaN", [] { PlayerPrefs::SetFloat("f", std::nanf("")); }, true},
        {"NaN again", [] { PlayerPrefs::SetFloat("f", std::nanf("")); }, false},
        {"another value", [] { PlayerPrefs::SetInt("a", 2); }, true},
        {"another type", [] { PlayerPrefs::SetString("a", "2"); }, true},
        {"a missing key deleted", [] { PlayerPrefs::DeleteKey("none"); }, false},
        {"a key deleted", [] { PlayerPrefs::DeleteKey("a"); }, true},
        {"after a restart", [] { PlayerPrefs::Reload(); }, false},
        {"all deleted", [] { PlayerPrefs::DeleteAll(); }, true},
        {"all deleted again", [] { PlayerPrefs::DeleteAll(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writes(c.change), c.written);
    }
    // Another data folder does not hold the store yet.
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::Save();
    Platform::Application::SetPersistentDataPath(PathOf("other"));
    // Nothing changed since the last save, yet this one must write, because being up to date holds
    // only for the file in the folder it was written to. The reload then reads from the new
    // folder.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
}

}  // namespace
