/*
 * Carries out a download attempt from start hook to final report. The public constructors reduce
 * their key form to two closures, one that begins the dependency download and one that asks for
 * the remaining size, so RunAsync needs no knowledge of the form. A run moves through start hook,
 * download, release, completion hook and sink, in that order, and leaves its outcome in the status
 * and exception fields. Since a failed download does not throw from RunAsync, callers have to read
 * those fields afterwards.
 */
#include "assets/DownloadOperation.h"

#include "assets/AddressableUtils.h"
#include "assets/AsyncOperationStateExtensions.h"

namespace Wendax::Assets {

using Platform::Assets::AssetSystem;

// The begin closure is called anew on each run, which lets one operation be run again after a
// failure.
DownloadOperation::DownloadOperation(Begin begin, Size size, std::string tag, std::shared_ptr<IOperationProgress> progress)
    : _downloadDependenciesAsync(std::move(begin)),
      _getDownloadSizeAsync(std::move(size)),
      _tag(std::move(tag)),
      _progress(std::move(progress)) {}

DownloadOperation::DownloadOperation(AssetKey key, std::string tag, std::shared_ptr<IOperationProgress> progress)
    : DownloadOperation(
          [key] {
              // A key that holds a non-null collection downloads the union of its members; a null
              // collection falls through to the single-key call.
              if (auto* keys = key.Collection(); keys && *keys)
                  return AssetSystem::DownloadDependenciesAsync(**keys, Platform::Assets::MergeMode::Union);
              return AssetSystem::DownloadDependenciesAsync(key.SingleKey());
          },
          [key](Token token) { return AddressableUtils::GetDownloadSizeAsync(key, token); }, std::move(tag),
          std::move(progress)) {}

DownloadOperation::DownloadOperation(std::string key, std::string tag, std::shared_ptr<IOperationProgress> progress)
    : DownloadOperation([key] { return AssetSystem::DownloadDependenciesAsync(key); },
                        [key](Token token) { return AddressableUtils::GetDownloadSizeAsync(key, token); },
                        std::move(tag), std::move(progress)) {}

DownloadOperation::DownloadOperation(KeyCollection keys, std::string tag, Platform::Assets::MergeMode mergeMode,
                                     std::shared_ptr<IOperationProgress> progress)
    : DownloadOperation(
          [keys, mergeMode] {
              // Checked when the download begins, not in the constructor, so RunAsync catches it
              // and a null collection becomes a failed attempt.
              if (!keys) throw Platform::ArgumentNullException("keys");
              return AssetSystem::DownloadDependenciesAsync(*keys, mergeMode);
          },
          [keys](Token token) { return AddressableUtils::GetDownloadSizeAsync(keys, token); }, std::move(tag),
          std::move(progress)) {}

DownloadOperation::DownloadOperation(AssetReferencePtr reference, std::string tag,
                                     std::shared_ptr<IOperationProgress> progress)
    : DownloadOperation(
          [reference] {
              if (!reference) throw Platform::ArgumentNullException("reference");
              return AssetSystem::DownloadDependenciesAsync(reference->RuntimeKey());
          },
          [reference](Token token) { return AddressableUtils::GetDownloadSizeAsync(reference, token); }, std::move(tag),
          std::move(progress)) {}

Platform::Task<std::int64_t> DownloadOperation::GetDownloadSizeAsync(Platform::CancellationToken cancellationToken) {
    return _getDownloadSizeAsync(cancellationToken);
}

Platform::Task<void> DownloadOperation::OnStartAsync(Platform::CancellationToken) { return Platform::CompletedTask(); }

Platform::Task<void> DownloadOperation::OnCompleteAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

void DownloadOperation::FailByHook(std::exception_ptr error) {
    // Whoever watches the sink learns that the attempt stopped instead of waiting on it.
    _status = OperationStatus::Failed;
    _exception = error;
    if (_progress) AsyncOperationStateExtensions::CompleteDownloading(*_progress, _status, _exception);
    std::rethrow_exception(error);
}

Platform::Task<void> DownloadOperation::RunAsync(Platform::CancellationToken cancellationToken) {
    _exception = nullptr;
    _status = OperationStatus::Running;
    if (_progress) AsyncOperationStateExtensions::StartDownloading(*_progress);

    // Tasks are named locals: g++ 12 destroys a co_await temporary twice when it throws.
    std::exception_ptr hookFailure;
    try {
        auto start = OnStartAsync(cancellationToken);
        co_await std::move(start);
    } catch (...) {
        hookFailure = std::current_exception();
    }
    // Leaving here means the download never begins and OnCompleteAsync is not called.
    if (hookFailure) FailByHook(hookFailure);

    AsyncOperationHandle<> handle;
    try {
        handle = _downloadDependenciesAsync();
        auto wait = AddressableUtils::WaitForDownloadCompleteAsync(handle, _progress, false, cancellationToken);
        co_await std::move(wait);
        // A wait that returns normally can still leave a failed handle, so the handle's status is
        // read as well as exceptions being caught.
        if (handle.Status() == Platform::Assets::AsyncOperationStatus::Failed) {
            _status = OperationStatus::Failed;
            _exception = handle.OperationException();
        } else {
            _status = OperationStatus::Succeeded;
        }
    } catch (...) {
        _status = OperationStatus::Failed;
        _exception = std::current_exception();
    }
    // Reached after success, failure and cancellation alike; if beginning the download threw, the
    // handle is still the default one.
    AddressableUtils::ReleaseOperationHandle(handle, false);

    try {
        auto complete = OnCompleteAsync(cancellationToken);
        co_await std::move(complete);
    } catch (...) {
        hookFailure = std::current_exception();
    }
    // This error replaces the outcome: a download that succeeded is reported as Failed when its
    // completion hook throws.
    if (hookFailure) FailByHook(hookFailure);
    // After a success the exception is null here, as the run cleared it at the start.
    if (_progress) AsyncOperationStateExtensions::CompleteDownloading(*_progress, _status, _exception);
}

}  // namespace Wendax::Assets
