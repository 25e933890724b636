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

/// The stored bytes could not be got at (no permission, a folder where a file belongs, a failing
/// device), as opposed to bytes that were read and found damaged: an IOException other than
/// FileNotFoundException, alone or among the errors of an AggregateException.
bool IsAccessFailure(const std::exception_ptr& error);

}  // namespace Platform
