/*
 * Separates making a download operation from running it: the overloads differ only in how the
 * content is named, and the shared operation they return does its work when RunAsync is called,
 * directly or through an IOperationPolicy that can repeat attempts on it.
 */
#pragma once
// The asset service's maker of download operations.
#include <memory>
#include <string>

#include "assets/AssetKey.h"
#include "assets/IOperation.h"
#include "assets/IOperationProgress.h"

namespace Wendax::Assets {

/// Each member returns a new operation that has not run; `progress` may be null.
class IOperationsFactory {
public:
    virtual ~IOperationsFactory() = default;
    virtual std::shared_ptr<IOperation> CreateDownloadOperation(const AssetKey& key, const std::string& tag,
                                                                std::shared_ptr<IOperationProgress> progress) = 0;
    virtual std::shared_ptr<IOperation> CreateDownloadOperation(const std::string& key, const std::string& tag,
                                                                std::shared_ptr<IOperationProgress> progress) = 0;
    // The whole collection shares one operation, so callers get a single Status, Exception and
    // progress sink for it rather than a result per key.
    virtual std::shared_ptr<IOperation> CreateDownloadOperation(const KeyCollection& keys, const std::string& tag,
                                                                std::shared_ptr<IOperationProgress> progress) = 0;
    virtual std::shared_ptr<IOperation> CreateDownloadOperation(const AssetReferencePtr& reference,
                                                                const std::string& tag,
                                                                std::shared_ptr<IOperationProgress> progress) = 0;
};

}  // namespace Wendax::Assets
