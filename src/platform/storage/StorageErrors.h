#pragma once
// Errors of the file layer that the core error kinds lack.
#include <exception>
#include <string>

#include "platform/core/Errors.h"

namespace Platform {

/// A file that was asked for does not exist; FileName() is the path as the caller gave it.
class FileNotFoundException : public IOException {
public:
    FileNotFoundException(std::string message, std::string fileName)
        : IOException(std::move(message)), _fileName(std::move(fileName)) {}
    const std::string& FileName() const { return _fileName; }
    std::string_view TypeName() const override { return "System.IO.FileNotFoundException"; }

private:
    std::string _fileName;
};

/// The device refuses to store: no space left (ENOSPC, EDQUOT), a read-only file system (EROFS) or
/// no permission (EACCES, EPERM). Trying again at once cannot help, unlike a failed transfer.
/// Error() is the system's error number.
class StorageRefusedException : public IOException {
public:
    StorageRefusedException(std::string message, int error) : IOException(std::move(message)), _error(error) {}
    int Error() const { return _error; }

private:
    int _error;
};

/// Whether a system error number means the device refuses to store (see StorageRefusedException).
bool IsStorageRefusal(int error);
/// Whether the error, one of its causes (inner exceptions) or one of an AggregateException's
/// errors is a StorageRefusedException.
bool IsStorageRefusal(const std::exception_ptr& error);

/// The stored bytes could not be got at (no permission, a folder where a file belongs, a failing
/// device), as opposed to bytes that were read and found damaged: an IOException other than
/// FileNotFoundException, alone or among the errors of an AggregateException.
bool IsAccessFailure(const std::exception_ptr& error);

}  // namespace Platform
