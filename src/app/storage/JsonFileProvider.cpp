/*
 * Builds the two collaborators a JSON record file passes to its base provider: a storage rooted at
 * the persistent data folder with an empty sub-folder, and the serializer the run-mode switch
 * selects.
 */
#include "app/storage/JsonFileProvider.h"

#include "app/storage/BinaryJsonSerializer.h"
#include "app/storage/EngineFileSystemStorage.h"
#include "app/storage/TextJsonSerializer.h"

namespace Vornis::Storage::Detail {

std::shared_ptr<IFileSystemStorage> PersistentDataStorage(Platform::FilePermissions permissions) {
    return std::make_shared<EngineFileSystemStorage>(EnginePathResolverRoot::PersistentDataPath, std::string(), permissions);
}

std::shared_ptr<IDataSerializer> JsonSerializerFor(RuntimeMode useBson) {
    if (RuntimeModeExtensions::IsEnabled(useBson)) return std::make_shared<BinaryJsonSerializer>();
    return std::make_shared<TextJsonSerializer>();
}

}  // namespace Vornis::Storage::Detail
