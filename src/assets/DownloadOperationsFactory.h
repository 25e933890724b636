/*
 * Declares a factory that binds the download operations it makes to a store given, or defaulted,
 * at construction, so callers name just the content, the tag and the sink.
 */
#pragma once
// The default operations factory: plain download operations over one asset store.
#include <memory>

#include "assets/IAssetStore.h"
#include "assets/IOperationsFactory.h"

namespace Wendax::Assets {

// Callable through IOperationsFactory in four key forms, which the implementation reduces to the
// AssetKey one.
class DownloadOperationsFactory : public IOperationsFactory {
public:
    /// A null `store` means AssetStore::Main().
    explicit DownloadOperationsFactory(std::shared_ptr<IAssetStore> store = nullptr);

    std::shared_ptr<IOperation> CreateDownloadOperation(const AssetKey& key, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
    std::shared_ptr<IOperation> CreateDownloadOperation(const std::string& key, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
    std::shared_ptr<IOperation> CreateDownloadOperation(const std::vector<std::string>& keys, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;
    std::shared_ptr<IOperation> CreateDownloadOperation(const AssetReference& reference, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override;

private:
    // Shared with the operations, so the store lives on while one of them still holds it, even
    // after the factory is gone.
    std::shared_ptr<IAssetStore> _store;
};

}  // namespace Wendax::Assets
