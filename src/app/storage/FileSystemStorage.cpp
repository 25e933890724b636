/*
 * Resolves each name to a full path and carries out the file step there through FileSystem or
 * FileStream. Steps that create, move, copy or link first ask DeviceFault about the destination,
 * then make its folder, then do the work, so a simulated read-only device refuses them before
 * anything on disk changes. A simulated full device is met in CreateFile and CopyFile.
 */
#include "app/storage/FileSystemStorage.h"

#include <cerrno>

#include "app/storage/DeviceFault.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/FileSystem.h"

namespace Vornis::Storage {

using Platform::FileSystem;

namespace {

/// A file on a full device: made, but no byte of it written.
class FullDeviceStream final : public Platform::Stream {
public:
    explicit FullDeviceStream(std::unique_ptr<Platform::FileStream> file) : _file(std::move(file)) {}
    bool CanRead() const override { return false; }
    bool CanWrite() const override { return true; }
    std::size_t Read(std::span<std::uint8_t>) override { ThrowNotReadable(); }
    // An empty write passes, since it needs no space; the first one with bytes throws ENOSPC under
    // the real file's path.
    void Write(std::span<const std::uint8_t> bytes) override {
        ThrowIfClosed("FullDeviceStream");
        if (!bytes.empty()) FileSystem::ThrowError("write", _file->Path(), ENOSPC);
    }
    using Stream::Write;
    // Closing again does nothing, and after the first close Write is refused by ThrowIfClosed.
    void Close() override {
        if (_closed) return;
        _closed = true;
        _file->Close();
    }

private:
    std::unique_ptr<Platform::FileStream> _file;
};

/// Throws what the device fault at `path` makes of a change of the folder (`what`: "rename"...).
void RefuseOnReadOnlyDevice(const char* what, const std::string& path) {
    // Other faults pass through here; ENOSPC is handled by the callers that write bytes.
    if (DeviceFault::At(path) == EROFS) FileSystem::ThrowError(what, path, EROFS);
}

}  // namespace

FileSystemStorage::FileSystemStorage(std::shared_ptr<IPathResolver> pathResolver, Platform::FilePermissions permissions)
    : _pathResolver(std::move(pathResolver)), _permissions(permissions) {}

// A rooted path is used as it stands, and so is any path when there is no resolver or the resolver
// answers with an empty string.
std::string FileSystemStorage::ResolvePath(const std::string& path) const {
    if (FileSystem::IsRooted(path) || !_pathResolver) return path;
    std::string resolved = _pathResolver->GetPath(path);
    return resolved.empty() ? path : resolved;
}

void FileSystemStorage::CreateFolderOf(const std::string& resolvedPath) {
    std::string folder = FileSystem::FolderOf(resolvedPath);
    if (folder.empty() || FileSystem::FolderExists(folder)) return;
    // A failure to make the folder is dropped here, because the file step that follows fails by
    // itself if the folder is still missing and reports the error for the file concerned.
    try {
        FileSystem::CreateFolders(folder);
    } catch (const std::exception&) {
    }
}

bool FileSystemStorage::FileExists(const std::string& path) { return FileSystem::EntryExists(ResolvePath(path)); }

std::unique_ptr<Platform::Stream> FileSystemStorage::CreateFile(const std::string& path) {
    std::string resolved = ResolvePath(path);
    RefuseOnReadOnlyDevice("create", resolved);
    CreateFolderOf(resolved);
    auto file = std::make_unique<Platform::FileStream>(resolved, Platform::FileStream::Mode::Create, true, _permissions);
    // The real file has been made by now, so a full device leaves an empty file behind. The fault
    // is looked up once, at creation: setting or clearing it later does not change a stream
    // already handed out.
    if (DeviceFault::At(resolved) == ENOSPC) return std::make_unique<FullDeviceStream>(std::move(file));
    return file;
}

std::unique_ptr<Platform::Stream> FileSystemStorage::OpenFile(const std::string& path) {
    return std::make_unique<Platform::FileStream>(ResolvePath(path), Platform::FileStream::Mode::Open);
}

void FileSystemStorage::DeleteFile(const std::string& path) {
    std::string resolved = ResolvePath(path);
    // A missing file is not refused, as there is nothing on the device to change.
    if (FileSystem::EntryExists(resolved)) RefuseOnReadOnlyDevice("delete", resolved);
    FileSystem::DeleteFile(resolved);
}

// rename(2) replaces the destination in one step, so an overwriting move never leaves a moment
// without the destination file (deleting it first would).
void FileSystemStorage::MoveFile(const std::string& source, const std::string& destination, bool overwrite) {
    std::string to = ResolvePath(destination);
    RefuseOnReadOnlyDevice("rename", to);
    CreateFolderOf(to);
    FileSystem::Rename(ResolvePath(source), to, overwrite);
    // A rename keeps the mode the source had, so owner-only storage has to restrict the file again
    // at its new name.
    if (_permissions == Platform::FilePermissions::OwnerOnly) FileSystem::RestrictToOwner(to);
    // The new name is an entry of the folder, not of the file, so the folder must be synced for
    // the rename to survive a power loss.
    FileSystem::SyncFolder(FileSystem::FolderOf(to));
}

void FileSystemStorage::CopyFile(const std::string& source, const std::string& destination) {
    std::string to = ResolvePath(destination);
    RefuseOnReadOnlyDevice("copy to", to);
    // Thrown before the folder or the copy is made, so the destination keeps its old content. The
    // error names the partial path, not the destination.
    if (DeviceFault::At(to) == ENOSPC) FileSystem::ThrowError("write", FileSystem::PartialPath(to), ENOSPC);
    CreateFolderOf(to);
    FileSystem::ReplaceWithCopy(ResolvePath(source), to, _permissions);
}

// Always overwrites, and unlike MoveFile neither restricts the permissions nor syncs the folder; a
// caller that needs the rename on disk calls SyncFolder afterwards.
void FileSystemStorage::ReplaceFile(const std::string& source, const std::string& destination) {
    std::string to = ResolvePath(destination);
    RefuseOnReadOnlyDevice("rename", to);
    CreateFolderOf(to);
    FileSystem::Rename(ResolvePath(source), to, true);
}

void FileSystemStorage::BackUpFile(const std::string& source, const std::string& destination) {
    std::string to = ResolvePath(destination);
    RefuseOnReadOnlyDevice("link", to);
    CreateFolderOf(to);
    FileSystem::ReplaceWithLink(ResolvePath(source), to, _permissions);
}

// Takes the path of a file and syncs the folder that holds it.
void FileSystemStorage::SyncFolder(const std::string& path) { FileSystem::SyncFolder(FileSystem::FolderOf(ResolvePath(path))); }

}  // namespace Vornis::Storage
