#pragma once
// The file operations a file provider is built on.
#include <memory>
#include <string>

#include "platform/storage/Stream.h"

namespace Vornis::Storage {

/// Paths may be relative to the storage's own root. Failures throw IOException (missing files
/// FileNotFoundException).
class IFileSystemStorage {
public:
    virtual ~IFileSystemStorage() = default;
    /// The path the file is known by to every user of it (the saves of one file are queued
    /// together by it): the full path where the storage resolves one, else the path itself.
    virtual std::string ResolvePath(const std::string& path) const { return path; }
    /// Something is stored under the path: a file, or anything else where a file belongs (a
    /// folder), which opening it then reports. False only when nothing is there; IOException
    /// naming the path when that cannot be told.
    virtual bool FileExists(const std::string& path) = 0;
    /// Creates or truncates; the stream's Close returns once the bytes are on the device.
    virtual std::unique_ptr<Platform::Stream> CreateFile(const std::string& path) = 0;
    virtual std::unique_ptr<Platform::Stream> OpenFile(const std::string& path) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    /// With `overwrite`, an existing destination is replaced in one step (it never goes missing).
    virtual void MoveFile(const std::string& source, const std::string& destination, bool overwrite) = 0;
    /// Makes `destination` a copy of `source`, replacing an existing destination in one step.
    virtual void CopyFile(const std::string& source, const std::string& destination) = 0;

    // The steps of a safe save, which waits for the device once for all its renames.

    /// Renames `source` over `destination` in one step; the change reaches the device with the
    /// folder's next SyncFolder (or earlier, as the system writes it).
    virtual void ReplaceFile(const std::string& source, const std::string& destination) = 0;
    /// Makes `destination` a copy of `source`, whose bytes are on the device already, replacing
    /// it in one step: a link, else a synced byte copy; the name as for ReplaceFile.
    virtual void BackUpFile(const std::string& source, const std::string& destination) = 0;
    /// Waits until the renames made in the folder of `path` are on the device.
    virtual void SyncFolder(const std::string& path) = 0;
};

}  // namespace Vornis::Storage
