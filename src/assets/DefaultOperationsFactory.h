#pragma once
// The factory the asset service uses when it is given none: plain download operations.
#include "assets/IOperationsFactory.h"

namespace Wendax::Assets {

class DefaultOperationsFactory : public IOperationsFactory {
public:
    std::shared_ptr<IOperation> CreateDownloadOperation(const AssetKey& key, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
    std::shared_ptr<IOperation> CreateDownloadOperation(const std::string& key, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
    /// The object-key form with the collection itself as its key.
    std::shared_ptr<IOperation> CreateDownloadOperation(const KeyCollection& keys, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
    std::shared_ptr<IOperation> CreateDownloadOperation(const AssetReferencePtr& reference, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
};

}  // namespace Wendax::Assets
