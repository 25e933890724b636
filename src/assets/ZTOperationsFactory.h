#pragma once
// The asset service's operations factory of the game: every download reports analytics events.
#include "assets/IOperationsFactory.h"

namespace ZentrikSdk {

/// Each form makes a ZTDownloadOperation with the matching DownloadOperation constructor.
class ZTOperationsFactory : public Wendax::Assets::IOperationsFactory {
public:
    std::shared_ptr<Wendax::Assets::IOperation> CreateDownloadOperation(
        const Wendax::Assets::AssetKey& key, const std::string& tag,
        std::shared_ptr<Wendax::Assets::IOperationProgress> progress) override;
    std::shared_ptr<Wendax::Assets::IOperation> CreateDownloadOperation(
        const std::string& key, const std::string& tag,
        std::shared_ptr<Wendax::Assets::IOperationProgress> progress) override;
    /// The object-key form with the collection itself as its key.
    std::shared_ptr<Wendax::Assets::IOperation> CreateDownloadOperation(
        const Wendax::Assets::KeyCollection& keys, const std::string& tag,
        std::shared_ptr<Wendax::Assets::IOperationProgress> progress) override;
    std::shared_ptr<Wendax::Assets::IOperation> CreateDownloadOperation(
        const Wendax::Assets::AssetReferencePtr& reference, const std::string& tag,
        std::shared_ptr<Wendax::Assets::IOperationProgress> progress) override;
};

}  // namespace ZentrikSdk
