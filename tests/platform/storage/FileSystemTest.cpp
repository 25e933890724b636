/*
 * Runs the file layer against real files in a temporary folder and compares contents, folder
 * listings, permission bits and the order of syncs and renames. A recurring check is the full
 * listing after an operation, which shows up any staged file that was left behind. Tests that need
 * a permission failure arrange it through a helper and skip their remaining part when that cannot
 * be done. The path helpers at the end are tested on plain strings, without touching the disk.
 */
#include "platform/storage/FileSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "FileStepRecorder.h"
#include "StorageTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/StorageErrors.h"
#include "support/FileModes.h"
#include "support/UnprivilegedFiles.h"

using Platform::FileSystem;

namespace {

class FileSystemTest : public StorageTests::TempFolderTest {};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(FileSystemTest, RenameWithOverwriteReplacesTheDestination) {
    WriteText("a", "new");
    WriteText("b", "old");
    FileSystem::Rename(PathOf("a"), PathOf("b"), true);
    EXPECT_EQ(ReadText("b"), "new");
    EXPECT_EQ(Files(), std::vector<std::string>{"b"});
    // Even when both names are links to one file, the source name goes away.
    ASSERT_EQ(::link(PathOf("b").c_str(), PathOf("c").c_str()), 0);
    // POSIX rename does nothing and reports success when both names are links to the same file, so
    // the source name would stay unless it is removed separately.
    FileSystem::Rename(PathOf("c"), PathOf("b"), true);
    EXPECT_EQ(Files(), std::vector<std::string>{"b"});
    // The two paths differ as text but name one entry. Removing the source name here, as is right
    // for a second link, would delete the only copy.
    FileSystem::Rename(PathOf("b"), PathOf("./b"), true);
    EXPECT_EQ(ReadText("b"), "new");
    EXPECT_THROW(FileSystem::ListFolder(PathOf("none")), Platform::IOException);
}

TEST_F(FileSystemTest, RenameWithoutOverwriteRefusesAnExistingDestination) {
    WriteText("a", "new");
    WriteText("b", "old");
    // A refusal must leave both files as they were, which the next two checks confirm.
    EXPECT_THROW(FileSystem::Rename(PathOf("a"), PathOf("b"), false), Platform::IOException);
    EXPECT_EQ(ReadText("a"), "new");
    EXPECT_EQ(ReadText("b"), "old");
    FileSystem::Rename(PathOf("a"), PathOf("c"), false);
    EXPECT_EQ(ReadText("c"), "new");
}

TEST_F(FileSystemTest, MissingFilesAreReportedAsNotFound) {
    try {
        FileSystem::ReadAllBytes(PathOf("missing.json"));
        // Reached only if the read returned normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "no error";
    } catch (const Platform::FileNotFoundException& error) {
        EXPECT_EQ(error.FileName(), PathOf("missing.json"));
    }
    EXPECT_THROW(FileSystem::Rename(PathOf("missing"), PathOf("x"), true), Platform::FileNotFoundException);
    // Deleting what is not there counts as success; the permissions test below relies on this when
    // it clears its path before the first case.
    EXPECT_NO_THROW(FileSystem::DeleteFile(PathOf("missing")));
}

// Only "nothing there" is absence: a folder counts as something, and a failure to look is an
// error naming the path rather than a missing file.
TEST_F(FileSystemTest, EntryExistsIsFalseOnlyWhenNothingIsThere) {
    WriteText("file", "x");
    FileSystem::CreateFolders(PathOf("folder"));
    EXPECT_TRUE(FileSystem::EntryExists(PathOf("file")));
    EXPECT_TRUE(FileSystem::EntryExists(PathOf("folder")));
    EXPECT_FALSE(FileSystem::EntryExists(PathOf("missing")));
    EXPECT_FALSE(FileSystem::FileExists(PathOf("folder")));

    // The inner file has to exist before the folder is closed: the lookup then fails on
    // permission, so answering false would hide a file that is there.
    WriteText("folder/inside", "x");
    TestSupport::UnprivilegedFiles files(_folder);
    // The checks above have already run by now, so a skip gives up only the permission part.
    if (!files.Arranged()) GTEST_SKIP() << files.Reason();
    files.MakeUnreadable(PathOf("folder"));
    try {
        FileSystem::EntryExists(PathOf("folder/inside"));
        FAIL() << "no error";
    } catch (const Platform::IOException& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot look up '" + PathOf("folder/inside") + "': Permission denied.");
    }
}

TEST_F(FileSystemTest, ACopyThatFailsLeavesNoStagedFile) {
    WriteText("stable.json", "current");
    WriteText("backup.json", "older");
    FileSystem::CreateFolders(PathOf("folder.json"));
    // A folder as the source makes the copy fail; the listing afterwards must show the same three
    // names and no staged one.
    EXPECT_THROW(FileSystem::ReplaceWithCopy(PathOf("folder.json"), PathOf("backup.json")), Platform::IOException);
    EXPECT_EQ(Files(), (std::vector<std::string>{"backup.json", "folder.json", "stable.json"}));

    TestSupport::UnprivilegedFiles files(_folder);
    if (!files.Arranged()) GTEST_SKIP() << files.Reason();
    files.MakeUnreadable(PathOf("stable.json"));
    // Here the source is a regular file that cannot be opened. The destination must keep its old
    // content, so it may not be emptied or removed before the copy is complete.
    EXPECT_THROW(FileSystem::ReplaceWithCopy(PathOf("stable.json"), PathOf("backup.json")), Platform::IOException);
    EXPECT_EQ(Files(), (std::vector<std::string>{"backup.json", "folder.json", "stable.json"}));
    EXPECT_EQ(ReadText("backup.json"), "older");
}

TEST_F(FileSystemTest, ReplaceWithCopyReplacesTheDestinationAndKeepsTheSource) {
    WriteText("stable.json", "current");
    WriteText("backup.json", "older");
    FileSystem::ReplaceWithCopy(PathOf("stable.json"), PathOf("backup.json"));
    EXPECT_EQ(ReadText("backup.json"), "current");
    EXPECT_EQ(ReadText("stable.json"), "current");
    EXPECT_EQ(Files(), (std::vector<std::string>{"backup.json", "stable.json"}));

    // The copy must not share later changes: replacing the source leaves the copy as it was.
    WriteText("next", "next");
    // The source is replaced by a rename, which puts another file under the name instead of
    // writing into the old one.
    FileSystem::Rename(PathOf("next"), PathOf("stable.json"), true);
    EXPECT_EQ(ReadText("backup.json"), "current");
    // Copying onto what already is the same file changes nothing.
    FileSystem::ReplaceWithCopy(PathOf("backup.json"), PathOf("backup.json"));
    EXPECT_EQ(ReadText("backup.json"), "current");
}

TEST_F(FileSystemTest, ReplaceWithCopyIgnoresAStagedFileLeftByACrash) {
    WriteText("source", "source");
    WriteText("other", "must survive");
    // A crash may leave the staged name behind, even as a link to another file.
    ASSERT_EQ(::link(PathOf("other").c_str(), FileSystem::PartialPath(PathOf("copy")).c_str()), 0);
    // The staged name is a hard link to "other". Opening it and writing in place would change
    // "other" too, so the old name has to be dropped rather than reused.
    FileSystem::ReplaceWithCopy(PathOf("source"), PathOf("copy"));
    EXPECT_EQ(ReadText("copy"), "source");
    EXPECT_EQ(ReadText("other"), "must survive");
    EXPECT_EQ(Files(), (std::vector<std::string>{"copy", "other", "source"}));
}

TEST_F(FileSystemTest, AtomicWriteLeavesOnlyTheFile) {
    WriteText("prefs.json", "old");
    StorageTests::FileStepRecorder recorder(_folder);
    FileSystem::WriteAllBytesAtomic(PathOf("prefs.json"), Bytes("new"));
    EXPECT_EQ(ReadText("prefs.json"), "new");
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.json"});
    // The bytes are on the device before the rename shows them, the new name after it.
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"sync prefs.json.part", "rename to prefs.json", "sync folder"}));
}

TEST_F(FileSystemTest, AFailedAtomicWriteTakesItsPartialFileAway) {
    // A file cannot be renamed over a folder, so the write cannot finish and its staged file has
    // to be removed on the way out.
    std::filesystem::create_directories(PathOf("prefs.json/inside"));
    EXPECT_THROW(FileSystem::WriteAllBytesAtomic(PathOf("prefs.json"), Bytes("new")), Platform::IOException);
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.json"});
}

// Owner-only files never pass through a wider mode, whatever the umask lets through and whatever
// mode an older file under the name had.
TEST_F(FileSystemTest, OwnerOnlyFilesAreCreatedAndTightenedToReadWriteForTheOwner) {
    using Platform::FilePermissions;
    using Platform::FileStream;
    using TestSupport::PermissionsOf;
    struct Case {
        const char* name;
        mode_t umask;
        int existingMode;  // -1: no file before
        FilePermissions permissions;
        int expected;
    };
    // A umask only takes bits away: the default 0666 under 022 becomes 0644. For an owner-only
    // file, 0600 under 0277 would come out as 0400, so the mode given at creation is not enough
    // and has to be set explicitly. An existing file keeps its mode when it is opened again, which
    // is why the 0644 and 0666 cases need tightening while the default case stays at 0640.
    const Case cases[] = {
        {"new, usual umask", 022, -1, FilePermissions::OwnerOnly, 0600},
        {"new, no umask", 0, -1, FilePermissions::OwnerOnly, 0600},
        {"new, umask taking the owner's write", 0277, -1, FilePermissions::OwnerOnly, 0600},
        {"existing world-readable file", 022, 0644, FilePermissions::OwnerOnly, 0600},
        {"existing world-writable file", 0, 0666, FilePermissions::OwnerOnly, 0600},
        {"default, usual umask", 022, -1, FilePermissions::Default, 0644},
        {"default keeps an existing mode", 022, 0640, FilePermissions::Default, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("record.json");
        // All cases share one path, so the file of the previous case must go or a "new" case would
        // find an existing file.
        FileSystem::DeleteFile(path);
        if (c.existingMode >= 0) {
            WriteText("record.json", "old");
            // chmod is not subject to the umask, so the old file has exactly the mode the case
            // names.
            ASSERT_EQ(0, ::chmod(path.c_str(), static_cast<mode_t>(c.existingMode)));
        }
        TestSupport::ScopedUmask umask(c.umask);
        FileStream stream(path, FileStream::Mode::Create, true, c.permissions);
        // Checked while the file is still empty: tightening it only after the write would leave
        // the content readable to others for a moment.
        EXPECT_EQ(c.expected, PermissionsOf(path)) << "before a byte is written";
        stream.Write(Bytes("{}"));
        stream.Close();
        EXPECT_EQ(c.expected, PermissionsOf(path));
    }
}

TEST_F(FileSystemTest, OwnerOnlyCopiesTightenTheSourceTheyShareAModeWith) {
    using Platform::FilePermissions;
    using TestSupport::PermissionsOf;
    // Fixes the umask so that plain files come out as 0644 wherever the test runs; the assertion
    // below confirms this starting point.
    TestSupport::ScopedUmask umask(022);
    WriteText("stable.json", "old session");
    ASSERT_EQ(0644, PermissionsOf(PathOf("stable.json")));
    // A mode belongs to the file and not to its name, so names linked to one file can only be
    // tightened together. The source therefore changes from 0644 to 0600 as well.
    FileSystem::ReplaceWithLink(PathOf("stable.json"), PathOf("stable.bak.json"), FilePermissions::OwnerOnly);
    EXPECT_EQ(0600, PermissionsOf(PathOf("stable.json")));
    EXPECT_EQ(0600, PermissionsOf(PathOf("stable.bak.json")));
    EXPECT_EQ("old session", ReadText("stable.bak.json"));

    FileSystem::WriteAllBytesAtomic(PathOf("secret"), Bytes("s"), FilePermissions::OwnerOnly);
    EXPECT_EQ(0600, PermissionsOf(PathOf("secret")));
    // Without a permissions argument the file gets the default mode, which gives the explicit
    // restriction below something to tighten.
    FileSystem::WriteAllBytes(PathOf("plain"), Bytes("p"));
    EXPECT_EQ(0644, PermissionsOf(PathOf("plain")));
    FileSystem::RestrictToOwner(PathOf("plain"));
    EXPECT_EQ(0600, PermissionsOf(PathOf("plain")));
    EXPECT_THROW(FileSystem::RestrictToOwner(PathOf("missing")), Platform::FileNotFoundException);
}

TEST_F(FileSystemTest, CreatesNestedFoldersAndSyncsThem) {
    std::string folder = PathOf("a/b/c");
    FileSystem::CreateFolders(folder);
    // The second call finds every level in place and must succeed all the same.
    FileSystem::CreateFolders(folder);
    EXPECT_TRUE(FileSystem::FolderExists(folder));
    EXPECT_FALSE(FileSystem::FileExists(folder));
    EXPECT_NO_THROW(FileSystem::SyncFolder(folder));
    WriteText("a/b/c/file", "x");
    EXPECT_NO_THROW(FileSystem::SyncFile(PathOf("a/b/c/file")));
    EXPECT_THROW(FileSystem::SyncFile(PathOf("a/none")), Platform::FileNotFoundException);
}

TEST(FileSystemPaths, CombineFolderOfAndIsRooted) {
    struct Case {
        const char* first;
        const char* second;
        const char* combined;
    };
    // A slash is added only where the first part lacks one, and an empty part on either side adds
    // none. A rooted second part replaces the first altogether. The backslash path is joined with
    // a forward slash and is otherwise left alone.
    const Case cases[] = {{"/data", "gamesave.json", "/data/gamesave.json"},
                          {"/data/", "gamesave.json", "/data/gamesave.json"},
                          {"", "gamesave.json", "gamesave.json"},
                          {"/data", "/other/file", "/other/file"},
                          {"/data", "", "/data"},
                          {"C:\\data", "sub/file", "C:\\data/sub/file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        EXPECT_EQ(FileSystem::Combine(c.first, c.second), c.combined);
    }
    EXPECT_EQ(FileSystem::FolderOf("/data/saves/x.json"), "/data/saves");
    // The root keeps its slash; an empty result would look like the bare file name on the next
    // line, which has no folder.
    EXPECT_EQ(FileSystem::FolderOf("/x.json"), "/");
    EXPECT_EQ(FileSystem::FolderOf("x.json"), "");
    EXPECT_TRUE(FileSystem::IsRooted("/x"));
    // A drive letter counts as rooted even though these tests use POSIX calls.
    EXPECT_TRUE(FileSystem::IsRooted("C:/x"));
    EXPECT_FALSE(FileSystem::IsRooted("x/y"));
    EXPECT_FALSE(FileSystem::IsRooted(""));
}

}  // namespace
