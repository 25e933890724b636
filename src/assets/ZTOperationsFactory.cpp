/*
 * Makes the game's downloads report analytics by returning a ZTDownloadOperation from each
 * overload. The overloads differ only in how the content is named: an asset key, a string, a
 * collection or an asset reference. The tag passed here later becomes the target in the events,
 * and the progress sink is moved on to the operation.
 */
#include "assets/ZTOperationsFactory.h"

#include "assets/ZTDownloadOperation.h"

namespace ZentrikSdk {

using Wendax::Assets::IOperation;
using Wendax::Assets::IOperationProgress;

std::shared_ptr<IOperation> ZTOperationsFactory::CreateDownloadOperation(const Wendax::Assets::AssetKey& key,
                                                                         const std::string& tag,
                                                                         std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<ZTDownloadOperation>(key, tag, std::move(progress));
}

std::shared_ptr<IOperation> ZTOperationsFactory::CreateDownloadOperation(const std::string& key, const std::string& tag,
                                                                         std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<ZTDownloadOperation>(key, tag, std::move(progress));
}

// The collection is wrapped in one AssetKey, so a single operation covers the whole set and
// reports one start and one end, not one for each key.
std::shared_ptr<IOperation> ZTOperationsFactory::CreateDownloadOperation(const Wendax::Assets::KeyCollection& keys,
                                                                         const std::string& tag,
                                                                         std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<ZTDownloadOperation>(Wendax::Assets::AssetKey(keys), tag, std::move(progress));
}

std::shared_ptr<IOperation> ZTOperationsFactory::CreateDownloadOperation(
    const Wendax::Assets::AssetReferencePtr& reference, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<ZTDownloadOperation>(reference, tag, std::move(progress));
}

}  // namespace ZentrikSdk
