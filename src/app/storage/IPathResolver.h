#pragma once
// Maps a storage file name to the full path it lives at.
#include <string>

namespace Vornis::Storage {

class IPathResolver {
public:
    virtual ~IPathResolver() = default;
    /// The full path, or an empty string when this resolver has none for the name.
    virtual std::string GetPath(const std::string& fileName) const = 0;
};

}  // namespace Vornis::Storage
