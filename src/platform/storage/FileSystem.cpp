/*
 * Turns POSIX file calls into operations that throw exceptions naming the path, and builds
 * crash-safe replacement from them. Atomic writes and staged copies follow one route: clear the
 * leftover at PartialPath, fill that name, then rename it over the target. New bytes are synced
 * before the rename, since the other order could leave the final name on missing data after a
 * crash; syncing the folder afterwards makes the name itself last. ThrowError picks the exception
 * type from the error number. The state shared between threads is the observer and the write
 * fault, each copied out under its own mutex and called without it.
 */
#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/StorageErrors.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::mutex observerMutex;
FileSystem::Observer observer;

std::mutex faultMutex;
FileSystem::WriteFault writeFault;
// Read without the lock on every write: a device stand-in is the rare case.
std::atomic<bool> writeFaultSet{false};

void RemoveStale(const std::string& path) {
    // ENOENT is accepted because another process may take the name away between the caller's look
    // and this call. unlink removes a symbolic link itself, not what it points to.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) FileSystem::ThrowError("delete", path, errno);
}

// A name that is not there needs no removing: a read-only folder refuses even that (EROFS), and
// the write that follows is the one to report what is wrong.
void RemoveStaleIfThere(const std::string& path) {
    struct stat info {};
    // lstat sees a dangling symbolic link as present, so it is removed; stat would follow it and
    // report ENOENT. Any other lstat error falls through, and unlink then reports it.
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return;
    RemoveStale(path);
}

// Errors of link(2) that mean "no hard links here" rather than a real problem.
bool LinksUnsupported(int error) {
    // EMLINK is the exception in kind: links work here, but the source has reached its limit of
    // names. A byte copy gets round that too.
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
           error == ENOSYS;
}

void CopyBytes(const std::string& source, const std::string& destination, FilePermissions permissions) {
    FileStream in(source, FileStream::Mode::Open);
    FileStream out(destination, FileStream::Mode::Create, true, permissions);
    std::vector<std::uint8_t> buffer(64 * 1024);
    while (std::size_t read = in.Read(buffer)) out.Write(std::span<const std::uint8_t>(buffer.data(), read));
    // Closed by hand because the durable sync and its errors come from Close; the destructor only
    // releases the descriptor.
    out.Close();
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    // Follows symbolic links, so a link to a file counts as that file. A missing name gives false,
    // which lets a copy to a new destination go ahead.
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Two names of one file (hard links), not one name written twice.
bool LinkedNames(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    if (::lstat(a.c_str(), &first) != 0 || ::lstat(b.c_str(), &second) != 0) return false;
    if (first.st_dev != second.st_dev || first.st_ino != second.st_ino) return false;
    std::error_code ec;
    // "a/x" and "a/./x" share an inode but resolve to the same path, so the answer is false.
    // Without this check MoveEntry would unlink the file's only name.
    return fs::weakly_canonical(a, ec) != fs::weakly_canonical(b, ec);
}

}  // namespace

void FileSystem::SetObserver(Observer next) {
    // A local static, so the reset is registered once, on the first call, however often the
    // observer changes.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { SetObserver(nullptr); });
    std::lock_guard lock(observerMutex);
    observer = std::move(next);
}

void FileSystem::Report(Step step, const std::string& path) {
    Observer current;
    {
        std::lock_guard lock(observerMutex);
        // Called from the copy after the lock is released: an observer that sets another observer
        // or syncs a file would otherwise lock this mutex twice.
        current = observer;
    }
    if (current) current(step, path);
}

void FileSystem::SetWriteFault(WriteFault fault) {
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { SetWriteFault(nullptr); });
    std::lock_guard lock(faultMutex);
    writeFaultSet = static_cast<bool>(fault);
    writeFault = std::move(fault);
}

int FileSystem::WriteFaultFor(WriteStep step, const std::string& path) {
    if (!writeFaultSet) return 0;
    WriteFault current;
    {
        std::lock_guard lock(faultMutex);
        current = writeFault;
    }
    // The fault can be cleared between the flag check and the lock, so the copy may be empty even
    // here.
    return current ? current(step, path) : 0;
}

void FileSystem::ThrowError(const char* what, const std::string& path, int error) {
    // Tested first, so ENOENT gives this type whatever the operation was, including creating a
    // file in a folder that does not exist.
    if (error == ENOENT) throw FileNotFoundException("Could not find file '" + path + "'.", path);
    if (IsStorageRefusal(error))
        throw StorageRefusedException("Cannot " + std::string(what) + " '" + path + "': " + std::strerror(error) + ".", error);
    throw IOException("Cannot " + std::string(what) + " '" + path + "': " + std::strerror(error) + ".");
}

bool FileSystem::FileExists(const std::string& path) {
    struct stat info {};
    // A failed look, such as a folder that may not be searched, also gives false; EntryExists is
    // the one that tells it from absence.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::EntryExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return true;
    int error = errno;
    if (error == ENOENT) return false;
    ThrowError("look up", path, error);
}

bool FileSystem::FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void FileSystem::CreateFolders(const std::string& path) {
    if (path.empty()) return;
    // The fault is asked only when something has to be created, as an existing folder needs no
    // write.
    if (!FolderExists(path))
        if (int fault = WriteFaultFor(WriteStep::CreateFolder, path)) ThrowError("create the folder", path, fault);
    std::error_code ec;
    fs::create_directories(path, ec);
    // Another thread or process may have made the folder meanwhile; an error counts only if the
    // folder still is not there.
    if (ec && !FolderExists(path)) ThrowError("create the folder", path, ec.value());
}

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const std::string& path) {
    FileStream stream(path, FileStream::Mode::Open);
    auto bytes = stream.ReadToEnd();
    stream.Close();
    return bytes;
}

void FileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                               FilePermissions permissions) {
    FileStream stream(path, FileStream::Mode::Create, false, permissions);
    stream.Write(bytes);
    // Close is where delayed write errors surface, so it must run before success is reported.
    stream.Close();
}

void FileSystem::WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                                     FilePermissions permissions) {
    std::string partial = PartialPath(path);
    // An interrupted StageCopy can leave a hard link under this name. Truncating it would empty
    // the file it shares, so the name is removed instead.
    RemoveStaleIfThere(partial);
    try {
        FileStream stream(partial, FileStream::Mode::Create, true, permissions);
        stream.Write(bytes);
        stream.Close();
        Rename(partial, path, true);
    } catch (...) {
        // A failed write takes its partial file away again (a full disk must not keep it).
        ::unlink(partial.c_str());
        throw;
    }
    // Outside the try block: the new file is already in place, so a failure here is reported
    // without undoing the replacement.
    SyncFolder(FolderOf(path));
}

void FileSystem::RestrictToOwner(const std::string& path) {
    if (::chmod(path.c_str(), 0600) != 0) ThrowError("restrict to its owner", path, errno);
}

void FileSystem::DeleteFile(const std::string& path) { RemoveStaleIfThere(path); }

void FileSystem::Rename(const std::string& source, const std::string& destination, bool overwrite) {
    // Kept apart from the report so that each early return in MoveEntry still reaches it.
    MoveEntry(source, destination, overwrite);
    Report(Step::Rename, destination);
}

void FileSystem::MoveEntry(const std::string& source, const std::string& destination, bool overwrite) {
    // rename(2) does nothing when both names are links to one file; the move still has to take
    // the source name away.
    if (overwrite && LinkedNames(source, destination)) {
        if (::unlink(source.c_str()) != 0) ThrowError("rename", source, errno);
        return;
    }
    if (overwrite) {
        if (::rename(source.c_str(), destination.c_str()) != 0) ThrowError("rename", source, errno);
        return;
    }
    // The kernel checks and renames in one step, so a file that appears at the last moment is not
    // replaced.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
    if (error == EEXIST) ThrowError("rename to an existing file", destination, error);
    // EINVAL means the file system does not know the flag, ENOSYS that the kernel lacks the call;
    // both go on to the plain rename.
    if (error != EINVAL && error != ENOSYS) ThrowError("rename", source, error);
    // The file system cannot refuse to replace by itself; a check first is the best it allows.
    if (FileExists(destination) || FolderExists(destination)) ThrowError("rename to an existing file", destination, EEXIST);
    if (::rename(source.c_str(), destination.c_str()) != 0) ThrowError("rename", source, errno);
}

bool FileSystem::StageCopy(const std::string& source, const std::string& destination, bool syncLink,
                           FilePermissions permissions) {
    if (!FileExists(source)) {
        if (EntryExists(source)) throw IOException("Cannot copy '" + source + "': it is not a file.");
        ThrowError("copy", source, ENOENT);
    }
    // A link shares the source's mode: a file written before it was owner-only is tightened
    // before a second name can expose it.
    if (permissions == FilePermissions::OwnerOnly) RestrictToOwner(source);
    // False tells ReplaceWithCopy that no name changed, so it skips the folder sync. The source
    // has been tightened by now even so.
    if (SameFile(source, destination)) return false;
    // The staged name may be left by an interrupted copy; it must go first, as it may even be a
    // link to another file whose bytes a truncating open would destroy.
    std::string partial = PartialPath(destination);
    RemoveStaleIfThere(partial);
    try {
        if (::link(source.c_str(), partial.c_str()) != 0) {
            int error = errno;
            if (!LinksUnsupported(error)) ThrowError("link", source, error);
            CopyBytes(source, partial, permissions);  // synced as it closes
        } else if (syncLink) {
            // A link of a file this process may not read cannot be synced: that fails the copy.
            SyncFile(partial);
        }
        Rename(partial, destination, true);
        return true;
    } catch (...) {
        ::unlink(partial.c_str());
        throw;
    }
}

void FileSystem::ReplaceWithCopy(const std::string& source, const std::string& destination,
                                 FilePermissions permissions) {
    if (StageCopy(source, destination, true, permissions)) SyncFolder(FolderOf(destination));
}

void FileSystem::ReplaceWithLink(const std::string& source, const std::string& destination,
                                 FilePermissions permissions) {
    // The folder is left unsynced, so a caller making several links can pay for one SyncFolder at
    // the end.
    StageCopy(source, destination, false, permissions);
}

void FileSystem::SyncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowError("open", path, errno);
    // fsync flushes the file's data whichever descriptor wrote it, so a read-only one will do.
    // errno is saved before close can overwrite it.
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0) ThrowError("sync", path, error);
    Report(Step::SyncFile, path);
}

void FileSystem::SyncFolder(const std::string& path) {
    // FolderOf gives an empty string for a bare name such as "prefs.json", which lies in the
    // working folder.
    std::string folder = path.empty() ? "." : path;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowError("open the folder", folder, errno);
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0 && error != EINVAL && error != EROFS && error != ENOTSUP) ThrowError("sync the folder", folder, error);
    Report(Step::SyncFolder, folder);
}

std::string FileSystem::WriteRefusal(const std::string& folder) {
    std::string at = folder.empty() ? "." : folder;
    // With only "a" present, "a/b/c" climbs to "a/b" and then "a". A missing "x" has no folder
    // part and becomes "."; "/" is its own folder, which ends the loop.
    while (!FolderExists(at)) {
        std::string up = FolderOf(at);
        if (up == at) break;
        at = up.empty() ? "." : up;
    }
    // AT_EACCESS: the identity files are made with, not the one the process started as.
    if (::faccessat(AT_FDCWD, at.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
    return std::strerror(errno);
}

std::vector<std::string> FileSystem::ListFolder(const std::string& path) {
    std::error_code ec;
    std::vector<std::string> names;
    // The error code overloads keep iteration from throwing its own exception type; a failure part
    // way ends the loop and is thrown below, so no partial list is returned.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) ThrowError("list the folder", path, ec.value());
    // Directory order is unspecified. The comparison is by bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileSystem::CreateTemporaryFolder(const std::string& prefix) {
    // mkdtemp needs the six X characters at the end and overwrites them in place, so the pattern
    // becomes the folder's real path.
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) ThrowError("create the folder", pattern, errno);
    return pattern;
}

void FileSystem::DeleteTree(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) ThrowError("delete the folder", path, ec.value());
}

bool FileSystem::IsRooted(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return true;
    // Judged by text alone: "C:" and "c:x" are rooted, "1:x" is not. The cast matters because
    // isalpha is undefined for negative char values.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string FileSystem::FolderOf(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return {};
    // For "/a.json" the slash itself is kept, since an empty result would mean the working folder.
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string FileSystem::WithSuffix(const std::string& path, const std::string& suffix) {
    auto nameStart = path.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    auto dot = path.rfind('.');
    // In "a.b/save" the dot at 1 lies before the name's start at 4, so it belongs to the folder
    // and the suffix goes at the end.
    if (dot == std::string::npos || dot < nameStart) return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::string FileSystem::Combine(const std::string& first, const std::string& second) {
    if (second.empty()) return first;
    if (first.empty() || IsRooted(second)) return second;
    char last = first.back();
    // "a/" with "b" gives "a/b", without a doubled slash.
    return last == '/' || last == '\\' ? first + second : first + "/" + second;
}

}  // namespace Platform
