#pragma once
// Where an asset type's file lives in the project, for code that loads it by path.
#include <string>

namespace Tovik {

/// A type declares its file as `static FilePathAttribute FilePath()`; Path is the project path
/// ("Assets/" + the given path).
struct FilePathAttribute {
    explicit FilePathAttribute(const std::string& path) : Path("Assets/" + path) {}
    std::string Path;
};

}  // namespace Tovik
