/*
 * Turns a key of four possible forms into a new DownloadOperation that has not started yet; the
 * work begins when the caller runs it. Each call makes a separate operation, and the sink is moved
 * into it.
 */
#include "assets/DefaultOperationsFactory.h"

#include "assets/DownloadOperation.h"

namespace Wendax::Assets {

std::shared_ptr<IOperation> DefaultOperationsFactory::CreateDownloadOperation(const AssetKey& key, const std::string& tag,
                                                                             std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<DownloadOperation>(key, tag, std::move(progress));
}

std::shared_ptr<IOperation> DefaultOperationsFactory::CreateDownloadOperation(const std::string& key,
                                                                             const std::string& tag,
                                                                             std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<DownloadOperation>(key, tag, std::move(progress));
}

// Wrapping the collection in an AssetKey picks the object-key constructor, which merges by Union;
// the collection constructor would want a merge mode.
std::shared_ptr<IOperation> DefaultOperationsFactory::CreateDownloadOperation(const KeyCollection& keys,
                                                                             const std::string& tag,
                                                                             std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<DownloadOperation>(AssetKey(keys), tag, std::move(progress));
}

// A null reference is not refused here: the operation raises that error when it runs and records
// it as a failed attempt.
std::shared_ptr<IOperation> DefaultOperationsFactory::CreateDownloadOperation(const AssetReferencePtr& reference,
                                                                             const std::string& tag,
                                                                             std::shared_ptr<IOperationProgress> progress) {
    return std::make_shared<DownloadOperation>(reference, tag, std::move(progress));
}

}  // namespace Wendax::Assets
