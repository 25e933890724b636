#pragma once
// File storage rooted in one of the application's folders.
#include <string>

#include "app/storage/EnginePathResolver.h"
#include "app/storage/FileSystemStorage.h"

namespace Vornis::Storage {

class EngineFileSystemStorage : public FileSystemStorage {
public:
    explicit EngineFileSystemStorage(EnginePathResolverRoot root, const std::string& isolatedDirectoryName = {},
                                     Platform::FilePermissions permissions = Platform::FilePermissions::Default);
};

}  // namespace Vornis::Storage
