#pragma once
// Storage on the device's file system, with relative paths resolved by a path resolver.
#include <memory>
#include <string>

#include "app/storage/IFileSystemStorage.h"
#include "app/storage/IPathResolver.h"
#include "platform/storage/FilePermissions.h"

namespace Vornis::Storage {

/// Every operation resolves its paths first (ResolvePath). Creating, moving and copying a file
/// create its folder when missing. With OwnerOnly every file the storage creates, copies, backs
/// up or moves is readable by the owner alone (0600), also one that existed before with a wider
/// mode: the storage's files may hold secrets.
class FileSystemStorage : public IFileSystemStorage {
public:
    /// `pathResolver` may be null: paths are then used as given.
    explicit FileSystemStorage(std::shared_ptr<IPathResolver> pathResolver = {},
                               Platform::FilePermissions permissions = Platform::FilePermissions::Default);

    Platform::FilePermissions Permissions() const { return _permissions; }

    bool FileExists(const std::string& path) override;
    std::unique_ptr<Platform::Stream> CreateFile(const std::string& path) override;
    std::unique_ptr<Platform::Stream> OpenFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void MoveFile(const std::string& source, const std::string& destination, bool overwrite) override;
    void CopyFile(const std::string& source, const std::string& destination) override;
    void ReplaceFile(const std::string& source, const std::string& destination) override;
    void BackUpFile(const std::string& source, const std::string& destination) override;
    void SyncFolder(const std::string& path) override;
    /// A rooted path unchanged; else the resolver's path for it, when it has one; else unchanged.
    std::string ResolvePath(const std::string& path) const override;

private:
    /// Errors are ignored: the file operation that follows reports the real problem.
    static void CreateFolderOf(const std::string& resolvedPath);

    std::shared_ptr<IPathResolver> _pathResolver;
    Platform::FilePermissions _permissions;
};

}  // namespace Vornis::Storage
