#include "app/storage/FileSystemStorage.h"

#include "platform/storage/FileStream.h"
#include "platform/storage/FileSystem.h"

namespace Vornis::Storage {

using Platform::FileSystem;

FileSystemStorage::FileSystemStorage(std::shared_ptr<IPathResolver> pathResolver, Platform::FilePermissions permissions)
    : _pathResolver(std::move(pathResolver)), _permissions(permissions) {}

std::string FileSystemStorage::ResolvePath(const std::string& path) const {
    if (FileSystem::IsRooted(path) || !_pathResolver) return path;
    std::string resolved = _pathResolver->GetPath(path);
    return resolved.empty() ? path : resolved;
}

void FileSystemStorage::CreateFolderOf(const std::string& resolvedPath) {
    std::string folder = FileSystem::FolderOf(resolvedPath);
    if (folder.empty() || FileSystem::FolderExists(folder)) return;
    try {
        FileSystem::CreateFolders(folder);
    } catch (const std::exception&) {
    }
}

bool FileSystemStorage::FileExists(const std::string& path) { return FileSystem::EntryExists(ResolvePath(path)); }

std::unique_ptr<Platform::Stream> FileSystemStorage::CreateFile(const std::string& path) {
    std::string resolved = ResolvePath(path);
    CreateFolderOf(resolved);
    return std::make_unique<Platform::FileStream>(resolved, Platform::FileStream::Mode::Create, true, _permissions);
}

std::unique_ptr<Platform::Stream> FileSystemStorage::OpenFile(const std::string& path) {
    return std::make_unique<Platform::FileStream>(ResolvePath(path), Platform::FileStream::Mode::Open);
}

void FileSystemStorage::DeleteFile(const std::string& path) { FileSystem::DeleteFile(ResolvePath(path)); }

// rename(2) replaces the destination in one step, so an overwriting move never leaves a moment
// without the destination file (deleting it first would).
void FileSystemStorage::MoveFile(const std::string& source, const std::string& destination, bool overwrite) {
    std::string to = ResolvePath(destination);
    CreateFolderOf(to);
    FileSystem::Rename(ResolvePath(source), to, overwrite);
    if (_permissions == Platform::FilePermissions::OwnerOnly) FileSystem::RestrictToOwner(to);
    FileSystem::SyncFolder(FileSystem::FolderOf(to));
}

void FileSystemStorage::CopyFile(const std::string& source, const std::string& destination) {
    std::string to = ResolvePath(destination);
    CreateFolderOf(to);
    FileSystem::ReplaceWithCopy(ResolvePath(source), to, _permissions);
}

void FileSystemStorage::ReplaceFile(const std::string& source, const std::string& destination) {
    std::string to = ResolvePath(destination);
    CreateFolderOf(to);
    FileSystem::Rename(ResolvePath(source), to, true);
}

void FileSystemStorage::BackUpFile(const std::string& source, const std::string& destination) {
    std::string to = ResolvePath(destination);
    CreateFolderOf(to);
    FileSystem::ReplaceWithLink(ResolvePath(source), to, _permissions);
}

void FileSystemStorage::SyncFolder(const std::string& path) { FileSystem::SyncFolder(FileSystem::FolderOf(ResolvePath(path))); }

}  // namespace Vornis::Storage
