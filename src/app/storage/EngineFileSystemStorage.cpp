#include "app/storage/EngineFileSystemStorage.h"

#include <memory>

namespace Vornis::Storage {

EngineFileSystemStorage::EngineFileSystemStorage(EnginePathResolverRoot root, const std::string& isolatedDirectoryName)
    : FileSystemStorage(std::make_shared<EnginePathResolver>(root, isolatedDirectoryName)) {}

}  // namespace Vornis::Storage
