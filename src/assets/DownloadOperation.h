#pragma once
// One attempt at bringing the dependencies of some content onto the device, reported to a
// progress sink.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetKey.h"
#include "assets/IOperation.h"
#include "platform/assets/AssetSystem.h"

namespace Wendax::Assets {

/// An attempt clears the error, becomes Running and starts the sink over, awaits OnStartAsync,
/// begins the asset system's dependency download and waits for it (progress every 0.2 s of
/// unscaled time), becomes Succeeded or Failed (a download error, cancellation included, is an
/// outcome, never an error of the attempt), releases the download, awaits OnCompleteAsync and
/// completes the sink with the outcome. An error of a hook ends the attempt with that error:
/// the operation is Failed with it and the sink hears so before it propagates. Main thread.
class DownloadOperation : public IOperation {
public:
    /// The object-key form: the key's dependency download and remaining size.
    DownloadOperation(AssetKey key, std::string tag, std::shared_ptr<IOperationProgress> progress);
    /// The string-key form (an empty key fails the attempt).
    DownloadOperation(std::string key, std::string tag, std::shared_ptr<IOperationProgress> progress);
    /// The collection form, its keys' assets merged by `mergeMode`.
    DownloadOperation(KeyCollection keys, std::string tag, Platform::Assets::MergeMode mergeMode,
                      std::shared_ptr<IOperationProgress> progress);
    /// The asset-reference form (remaining size 0 once the reference holds its asset).
    DownloadOperation(AssetReferencePtr reference, std::string tag, std::shared_ptr<IOperationProgress> progress);

    const std::string& Tag() const override { return _tag; }
    OperationStatus Status() const override { return _status; }
    const std::shared_ptr<IOperationProgress>& Progress() const override { return _progress; }
    std::exception_ptr Exception() const override { return _exception; }

    /// Bytes still to download for the operation's key(s).
    Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken cancellationToken);
    Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken) override;

protected:
    /// After the attempt is marked running, before the download begins; completes at once here.
    virtual Platform::Task<void> OnStartAsync(Platform::CancellationToken cancellationToken);
    /// After the outcome is known and the download released, before the sink is completed.
    virtual Platform::Task<void> OnCompleteAsync(Platform::CancellationToken cancellationToken);

private:
    using Begin = std::function<Platform::Assets::AsyncOperationHandle<>()>;
    using Size = std::function<Platform::Task<std::int64_t>(Platform::CancellationToken)>;
    DownloadOperation(Begin begin, Size size, std::string tag, std::shared_ptr<IOperationProgress> progress);
    /// Ends the attempt as failed with a hook's error (the sink told), then raises it.
    [[noreturn]] void FailByHook(std::exception_ptr error);

    Begin _downloadDependenciesAsync;
    Size _getDownloadSizeAsync;
    std::string _tag;
    std::shared_ptr<IOperationProgress> _progress;
    OperationStatus _status = OperationStatus::None;
    std::exception_ptr _exception;
};

}  // namespace Wendax::Assets
