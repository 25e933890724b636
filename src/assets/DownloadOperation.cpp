#include "assets/DownloadOperation.h"

#include "assets/AssetStore.h"

namespace Wendax::Assets {

DownloadOperation::DownloadOperation(AssetKey key, std::string tag, std::shared_ptr<IOperationProgress> progress,
                                     std::shared_ptr<IAssetStore> store)
    : _key(std::move(key)),
      _tag(std::move(tag)),
      _progress(std::move(progress)),
      _store(store ? std::move(store) : AssetStore::Main()) {}

DownloadOperation::DownloadOperation(std::string key, std::string tag, std::shared_ptr<IOperationProgress> progress,
                                     std::shared_ptr<IAssetStore> store)
    : DownloadOperation(AssetKey(std::move(key)), std::move(tag), std::move(progress), std::move(store)) {}

DownloadOperation::DownloadOperation(const AssetReference& reference, std::string tag,
                                     std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IAssetStore> store)
    : DownloadOperation(AssetKey(reference), std::move(tag), std::move(progress), std::move(store)) {}

Platform::Task<std::int64_t> DownloadOperation::GetDownloadSizeAsync(Platform::CancellationToken cancellationToken) {
    return _store->GetDownloadSizeAsync(_key, cancellationToken);
}

Platform::Task<void> DownloadOperation::OnStartAsync(Platform::CancellationToken) { return Platform::CompletedTask(); }

Platform::Task<void> DownloadOperation::OnCompleteAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

void DownloadOperation::Finish(OperationStatus status, std::exception_ptr exception) {
    _status = status;
    _exception = std::move(exception);
}

void DownloadOperation::ReportCompleted() {
    if (_progress) _progress->ReportCompleted(_status, _exception);
}

Platform::Task<void> DownloadOperation::RunAsync(Platform::CancellationToken cancellationToken) {
    _exception = nullptr;
    _status = OperationStatus::Running;
    if (_progress) _progress->ReportStarted();

    // Hooks' tasks are named locals: g++ 12 destroys a co_await temporary twice when it throws.
    std::exception_ptr startFailure;
    try {
        auto start = OnStartAsync(cancellationToken);
        co_await std::move(start);
    } catch (...) {
        startFailure = std::current_exception();
    }
    if (startFailure) {
        Finish(OperationStatus::Failed, startFailure);
        ReportCompleted();
        std::rethrow_exception(startFailure);
    }

    std::exception_ptr failure;
    std::shared_ptr<IAssetDownloadHandle> download;
    try {
        download = _store->DownloadDependenciesAsync(_key);
        auto completion = download->Completion();
        co_await std::move(completion);
    } catch (...) {
        failure = std::current_exception();
    }
    Finish(failure ? OperationStatus::Failed : OperationStatus::Succeeded, failure);
    if (download) download->Release();

    auto complete = OnCompleteAsync(cancellationToken);
    co_await std::move(complete);
    ReportCompleted();
}

}  // namespace Wendax::Assets
