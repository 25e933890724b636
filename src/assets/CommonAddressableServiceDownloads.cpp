// The asset service's downloads.
#include "assets/CommonAddressableService.h"
#include "platform/core/Errors.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::Assets {

// Two kinds of failure meet here: an exception from the variant's run, and a run that ends
// normally with an operation that did not succeed. Both are reduced to one exception pointer, and
// throwExceptions then decides between rethrowing it and logging it with a false result. The key
// is taken by value because it is needed again after the suspension, for the cache and the
// message.
Platform::Task<bool> CommonAddressableService::DownloadAsync(AssetKey cacheKey, bool throwExceptions,
                                                             std::shared_ptr<IOperation> operation, PolicyPtr policy,
                                                             Token token) {
    // The guards stand outside the try block, so their exceptions reach the caller even when
    // throwExceptions is false. They also protect the operation pointer, which is null when no
    // factory existed to create it.
    AssertServiceReady();
    AssertServiceEnabled();
    AssertAddressableInitialized();
    // Replaced before the variant sees it, so that an override receives the default instead of the
    // caller's null.
    if (!policy) policy = _defaultPolicy;
    std::exception_ptr failure;
    // Tells the two failure kinds apart later; the sink is treated differently for each.
    bool raised = false;
    try {
        // The runner is passed along instead of being called here, which leaves the variant free
        // to wrap, delay or skip it.
        auto running = DownloadInternalAsync(operation, policy, &AddressableUtils::RunOperationAsync, token);
        co_await std::move(running);
    } catch (...) {
        // Stored instead of handled on the spot, so that a thrown error passes through the same
        // reporting as a failed status. Cancellation raised as an exception takes this route too.
        failure = std::current_exception();
        raised = true;
    }
    // The sink was moved into the operation when it was created, so it has to be fetched back from
    // there. It may be null when the caller wanted no progress.
    const auto& sink = operation->Progress();
    if (!raised) {
        if (operation->Status() == OperationStatus::Succeeded) {
            // Comes after the status test on purpose: an entry for an incomplete download would
            // record content that is not there.
            _downloadedAssetsCache->Add(cacheKey);
            co_return true;
        }
        // The operation's own error is preferred. When there is one, the sink is left as the run
        // left it.
        failure = operation->Exception();
        if (!failure) {
            // A failed operation that names no error is still a failure, never a success.
            failure = std::make_exception_ptr(
                Platform::InvalidOperationException("The download of '" + cacheKey.ToString() + "' failed."));
            // An error already on the sink is kept, as it is closer to the cause than the general
            // message built above.
            if (sink && !sink->Exception()) sink->SetException(failure);
            if (sink && sink->Status() != OperationStatus::Failed) sink->SetStatus(OperationStatus::Failed);
        }
    } else if (sink) {
        // Fills gaps only. A sink at None becomes Failed, while one that already carries another
        // status or an error keeps it.
        if (!sink->Exception()) sink->SetException(failure);
        if (sink->Status() == OperationStatus::None) sink->SetStatus(OperationStatus::Failed);
    }
    // The pointer cannot be null here, which rethrow_exception requires: it was either caught,
    // taken from the operation, or made above.
    if (throwExceptions) std::rethrow_exception(failure);
    // The trying form answers only false: the reason, which names the key, stays in the log.
    Log(Loggers::LogLevel::Error, Platform::ErrorMessage(failure));
    co_return false;
}

namespace {

/// The operation for the key (none before the run step, when the guards refuse anyway).
template <class Key>
std::shared_ptr<IOperation> Create(const std::shared_ptr<IOperationsFactory>& factory, const Key& key,
                                   const std::string& tag, ProgressPtr progress) {
    // The key keeps its original type, so the factory overload for strings, collections or
    // references is chosen.
    return factory ? factory->CreateDownloadOperation(key, tag, std::move(progress)) : nullptr;
}

}  // namespace

// Being a coroutine, it keeps a reference to the key and not a copy, so the caller's key must live
// until the body has used it. The bool result is dropped because with throwExceptions set it can
// only be true.
Platform::Task<void> CommonAddressableService::DownloadAsync(const AssetKey& key, std::string tag, ProgressPtr progress,
                                                             PolicyPtr policy, Token token) {
    auto downloading = DownloadAsync(key, true, Create(_operationsFactory, key, tag, std::move(progress)), std::move(policy), token);
    co_await std::move(downloading);
}
Platform::Task<void> CommonAddressableService::DownloadAsync(const std::string& key, std::string tag,
                                                             ProgressPtr progress, PolicyPtr policy, Token token) {
    auto downloading = DownloadAsync(AssetKey(key), true, Create(_operationsFactory, key, tag, std::move(progress)),
                                     std::move(policy), token);
    co_await std::move(downloading);
}
// The whole collection is wrapped in one AssetKey, so a success is added to the cache as a single
// entry and not key by key.
Platform::Task<void> CommonAddressableService::DownloadAsync(const KeyCollection& keys, std::string tag,
                                                             ProgressPtr progress, PolicyPtr policy, Token token) {
    auto downloading = DownloadAsync(AssetKey(keys), true, Create(_operationsFactory, keys, tag, std::move(progress)),
                                     std::move(policy), token);
    co_await std::move(downloading);
}
Platform::Task<void> CommonAddressableService::DownloadAsync(const AssetReferencePtr& reference, std::string tag,
                                                             ProgressPtr progress, PolicyPtr policy, Token token) {
    auto downloading = DownloadAsync(AssetKey(reference), true,
                                     Create(_operationsFactory, reference, tag, std::move(progress)), std::move(policy),
                                     token);
    co_await std::move(downloading);
}

// Not a coroutine: the operation is created during the call itself, and the core's task is handed
// straight back. An exception from creating the operation therefore leaves this call directly,
// while guard failures belong to the task.
Platform::Task<bool> CommonAddressableService::TryDownloadAsync(const AssetKey& key, std::string tag, ProgressPtr progress,
                                                                PolicyPtr policy, Token token) {
    return DownloadAsync(key, false, Create(_operationsFactory, key, tag, std::move(progress)), std::move(policy), token);
}
Platform::Task<bool> CommonAddressableService::TryDownloadAsync(const std::string& key, std::string tag,
                                                                ProgressPtr progress, PolicyPtr policy, Token token) {
    return DownloadAsync(AssetKey(key), false, Create(_operationsFactory, key, tag, std::move(progress)),
                         std::move(policy), token);
}
Platform::Task<bool> CommonAddressableService::TryDownloadAsync(const KeyCollection& keys, std::string tag,
                                                                ProgressPtr progress, PolicyPtr policy, Token token) {
    return DownloadAsync(AssetKey(keys), false, Create(_operationsFactory, keys, tag, std::move(progress)),
                         std::move(policy), token);
}
// The reference goes to the factory as it is, and its AssetKey form serves the cache and the
// messages.
Platform::Task<bool> CommonAddressableService::TryDownloadAsync(const AssetReferencePtr& reference, std::string tag,
                                                                ProgressPtr progress, PolicyPtr policy, Token token) {
    return DownloadAsync(AssetKey(reference), false, Create(_operationsFactory, reference, tag, std::move(progress)),
                         std::move(policy), token);
}

}  // namespace Wendax::Assets
