#pragma once
// Errors of the file layer that the core error kinds lack.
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

}  // namespace Platform
