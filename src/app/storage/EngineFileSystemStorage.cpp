/*
 * Builds the path resolver for the chosen root and sub-folder and hands it to FileSystemStorage,
 * which does all the file work.
 */
#include "app/storage/EngineFileSystemStorage.h"

#include <memory>

namespace Vornis::Storage {

EngineFileSystemStorage::EngineFileSystemStorage(EnginePathResolverRoot root, const std::string& isolatedDirectoryName,
                                                 Platform::FilePermissions permissions)
    : FileSystemStorage(std::make_shared<EnginePathResolver>(root, isolatedDirectoryName), permissions) {}

}  // namespace Vornis::Storage
