#pragma once
// The progress sink that callers hand to downloads and loads.
#include <cstdint>
#include <exception>

#include "assets/OperationStage.h"
#include "assets/OperationStatus.h"

namespace Wendax::Assets {

/// Written on the main thread by the operations it is given to, through
/// AsyncOperationStateExtensions (which write only real changes). The game's one sink is the
/// HUD's transition splash.
class IOperationProgress {
public:
    virtual ~IOperationProgress() = default;
    virtual OperationStage Stage() const = 0;
    virtual void SetStage(OperationStage stage) = 0;
    virtual OperationStatus Status() const = 0;
    virtual void SetStatus(OperationStatus status) = 0;
    virtual std::exception_ptr Exception() const = 0;
    virtual void SetException(std::exception_ptr exception) = 0;
    /// 0 to 1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    /// Bytes.
    virtual std::int64_t TotalSize() const = 0;
    virtual void SetTotalSize(std::int64_t size) = 0;
    virtual std::int64_t DownloadedSize() const = 0;
    virtual void SetDownloadedSize(std::int64_t size) = 0;
};

}  // namespace Wendax::Assets
