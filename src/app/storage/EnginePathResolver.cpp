/*
 * Picks the root folder once at construction, adds the isolated sub-folder if one is named, and
 * then joins each file name to that stored root. Backslashes become forward slashes both in the
 * root and in each result.
 */
#include "app/storage/EnginePathResolver.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"

namespace Vornis::Storage {
namespace {

std::string RootFolder(EnginePathResolverRoot root) {
    switch (root) {
        case EnginePathResolverRoot::PersistentDataPath: return Platform::Application::PersistentDataPath();
        case EnginePathResolverRoot::DataPath: return Platform::Application::ContentPath();
    }
    // Reached when an integer outside the enumeration was cast to it: a value of 2 throws with the
    // message "2".
    throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(root)));
}

}  // namespace

EnginePathResolver::EnginePathResolver(EnginePathResolverRoot root, const std::string& isolatedDirectoryName) {
    std::string folder = RootFolder(root);
    if (!isolatedDirectoryName.empty()) folder = Platform::FileSystem::Combine(folder, isolatedDirectoryName);
    _root = FixSlashes(std::move(folder));
}

std::string EnginePathResolver::GetPath(const std::string& fileName) const {
    // The root is already converted, but the file name may bring its own backslashes, so the
    // joined path is converted again.
    return FixSlashes(Platform::FileSystem::Combine(_root, fileName));
}

std::string EnginePathResolver::FixSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace Vornis::Storage
