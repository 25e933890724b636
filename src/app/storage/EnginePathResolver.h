#pragma once
// Resolves storage file names against one of the application's folders.
#include <cstdint>
#include <string>

#include "app/storage/IPathResolver.h"

namespace Vornis::Storage {

enum class EnginePathResolverRoot : std::int32_t {
    /// The application's persistent data folder (saves, state files).
    PersistentDataPath = 0,
    /// The application's own data folder (its content).
    DataPath = 1,
};

/// Paths it hands out always use forward slashes.
class EnginePathResolver : public IPathResolver {
public:
    /// The folder is read once, here; a non-empty `isolatedDirectoryName` is a sub-folder of it.
    /// NotImplementedException (message: the value) for a root outside the enumeration.
    explicit EnginePathResolver(EnginePathResolverRoot root, const std::string& isolatedDirectoryName = {});

    std::string GetPath(const std::string& fileName) const override;
    const std::string& Root() const { return _root; }
    static std::string FixSlashes(std::string path);

private:
    std::string _root;
};

}  // namespace Vornis::Storage
