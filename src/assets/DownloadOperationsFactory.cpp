/*
 * Makes download operations that share one asset store, chosen at construction. The string, list
 * and reference forms are wrapped in an AssetKey and go through the first overload, so that is the
 * one place where an operation is built.
 */
#include "assets/DownloadOperationsFactory.h"

#include "assets/AssetStore.h"
#include "assets/DownloadOperation.h"

namespace Wendax::Assets {

// The store is settled once here, and later calls hand this same pointer to their operations.
DownloadOperationsFactory::DownloadOperationsFactory(std::shared_ptr<IAssetStore> store)
    : _store(store ? std::move(store) : AssetStore::Main()) {}

std::shared_ptr<IOperation> DownloadOperationsFactory::CreateDownloadOperation(
    const AssetKey& key, const std::string& tag, std::shared_ptr<IOperationProgress> progress) {
    // The store is copied, not moved, because the factory needs it again for the next call.
    return std::make_shared<DownloadOperation>(key, tag, std::move(progress), _store);
}

std::shared_ptr<IOperation> DownloadOperationsFactory::CreateDownloadOperation(
    const std::string& key, const std::string& tag, std::shared_ptr<IOperationProgress> progress) {
    return CreateDownloadOperation(AssetKey(key), tag, std::move(progress));
}

std::shared_ptr<IOperation> DownloadOperationsFactory::CreateDownloadOperation(
    const std::vector<std::string>& keys, const std::string& tag, std::shared_ptr<IOperationProgress> progress) {
    return CreateDownloadOperation(AssetKey(keys), tag, std::move(progress));
}

std::shared_ptr<IOperation> DownloadOperationsFactory::CreateDownloadOperation(
    const AssetReference& reference, const std::string& tag, std::shared_ptr<IOperationProgress> progress) {
    return CreateDownloadOperation(AssetKey(reference), tag, std::move(progress));
}

}  // namespace Wendax::Assets
