#pragma once
// Files and folders of the device: the operations saves and preferences are built from.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FilePermissions.h"

namespace Platform {

/// Paths are used as given (relative ones against the working folder). Failures throw
/// IOException naming the path and the system's reason; a missing file where one must exist
/// throws FileNotFoundException. Any thread.
class FileSystem {
public:
    /// A regular file (or a link to one).
    static bool FileExists(const std::string& path);
    /// Something is at the path (a file, a folder, any other entry; links followed). False only
    /// when nothing is there: a failure to look (a folder on the way that cannot be searched)
    /// is an IOException naming the path, never taken for absence.
    static bool EntryExists(const std::string& path);
    static bool FolderExists(const std::string& path);
    /// Creates the folder and its missing parents; an existing folder is fine.
    static void CreateFolders(const std::string& path);

    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    /// Creates or truncates the file and writes the bytes (not synced).
    static void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                              FilePermissions permissions = FilePermissions::Default);
    /// Replaces the file so that readers, and the file after a crash, hold either the old or the
    /// new bytes: written beside it, synced, renamed over it, the folder synced.
    static void WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                                    FilePermissions permissions = FilePermissions::Default);
    /// Makes an existing file readable and writable by its owner alone (mode 0600).
    static void RestrictToOwner(const std::string& path);
    /// A missing file is not an error.
    static void DeleteFile(const std::string& path);
    /// rename(2): with `overwrite` an existing destination is replaced in one step (it never
    /// goes missing); without it an existing destination is an IOException.
    static void Rename(const std::string& source, const std::string& destination, bool overwrite);
    /// Makes `destination` a durable copy of `source`, replacing it in one step: a hard link
    /// where the file system has them, else a byte copy; staged under PartialPath(destination),
    /// which a failed copy removes again (the destination is then as it was). OwnerOnly first
    /// tightens the source, whose mode a link shares, and creates a byte copy 0600.
    static void ReplaceWithCopy(const std::string& source, const std::string& destination,
                                FilePermissions permissions = FilePermissions::Default);
    /// The same for a source whose bytes are on the device already (a file this program synced):
    /// a link shares them and is not synced again, a byte copy is; the new name reaches the
    /// device with the folder's next SyncFolder.
    static void ReplaceWithLink(const std::string& source, const std::string& destination,
                                FilePermissions permissions = FilePermissions::Default);
    /// Waits until the file's bytes are on the storage device.
    static void SyncFile(const std::string& path);
    /// Waits until the folder's entries (renames, new files) are on the storage device. File
    /// systems that cannot sync folders are accepted as they are.
    static void SyncFolder(const std::string& path);

    /// Why no file can be made in the folder (the system's reason: "Read-only file system",
    /// "Permission denied"), judged for this thread's file identity; empty when files can be
    /// made. A folder not there yet is judged by the nearest folder above it that is.
    static std::string WriteRefusal(const std::string& folder);

    /// Names of the entries of a folder, sorted; IOException when it cannot be listed.
    static std::vector<std::string> ListFolder(const std::string& path);
    /// A new empty folder under the system's temporary folder, named `prefix` plus a unique tail.
    static std::string CreateTemporaryFolder(const std::string& prefix);
    /// Deletes a folder with everything in it; a missing folder is not an error.
    static void DeleteTree(const std::string& path);

    static bool IsRooted(std::string_view path);
    /// The folder part of a path ("a/b" for "a/b/c.json"); empty when there is none.
    static std::string FolderOf(const std::string& path);
    /// `first` joined with `second` by one slash; a rooted `second` or an empty `first` gives `second`.
    static std::string Combine(const std::string& first, const std::string& second);
    /// Where atomic writes and copies stage their bytes before the rename.
    static std::string PartialPath(const std::string& path) { return path + ".part"; }
    /// `suffix` put before the file name's extension ("a/save.json", ".bak" -> "a/save.bak.json");
    /// appended to a name without one.
    static std::string WithSuffix(const std::string& path, const std::string& suffix);

    /// The steps a crash-safe write relies on, as an observer sees them.
    enum class Step { SyncFile, SyncFolder, Rename };
    /// Called after each successful file sync (SyncFile and a durable FileStream's close), folder
    /// sync and rename, with the path synced or renamed to.
    using Observer = std::function<void(Step step, const std::string& path)>;
    /// Test seam for checking the order of those steps; empty (the default) reports nothing.
    static void SetObserver(Observer observer);
    /// Tells the observer, if any, of a step; for the file layer's own operations.
    static void Report(Step step, const std::string& path);

    /// The steps a stand-in for a device that refuses to store is asked about.
    enum class WriteStep { CreateFolder, CreateFile, Write };
    /// The system's error number a device would give the step on `path` (ENOSPC for a full one,
    /// EROFS for a read-only one), or 0 to let it run.
    using WriteFault = std::function<int(WriteStep step, const std::string& path)>;
    /// Test seam for a full or read-only device, which tests running as root cannot make: folders
    /// created here, files created and written by FileStream and the HTTP client's response files
    /// ask it first and fail with its error as the system call would. Empty (the default) asks
    /// nothing. Any thread.
    static void SetWriteFault(WriteFault fault);
    /// The seam's answer for a step (0 without a seam).
    static int WriteFaultFor(WriteStep step, const std::string& path);

    /// Throws the error of a failed system call (`what`: "open", "rename"...) on `path`.
    [[noreturn]] static void ThrowError(const char* what, const std::string& path, int error);

private:
    static void MoveEntry(const std::string& source, const std::string& destination, bool overwrite);
    /// Stages the copy under PartialPath(destination) and renames it over the destination (a
    /// byte copy synced; a link too when `syncLink`); false when the two are one file already.
    static bool StageCopy(const std::string& source, const std::string& destination, bool syncLink,
                          FilePermissions permissions);
};

}  // namespace Platform
