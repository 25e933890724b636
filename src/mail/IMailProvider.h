#pragma once
// What the mail service and its providers know of each other: the service's record as providers
// see it, the provider contract, and the marks a provider may want to hear of.
#include <memory>
#include <string>

#include "framework/ILogger.h"
#include "mail/ILetter.h"
#include "mail/JsonRawDictionary.h"
#include "mail/LettersCollection.h"
#include "mail/ProviderRecords.h"
#include "mail/SyncLettersResult.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Mail {

using LettersView = std::shared_ptr<const ILettersReadOnlyCollection<ILetter<>>>;

/// The mail service's stored record as a provider sees it. Main thread.
class IMailServiceData {
public:
    virtual ~IMailServiceData() = default;
    /// The service's logger, or null.
    virtual const std::shared_ptr<Loggers::ILogger>& Logger() const = 0;
    /// Each provider's stored record under the provider's id.
    virtual Json::JsonRawDictionary& ProvidersData() = 0;

    /// The provider record under `id` as a T (see JsonRawDictionary::TryResolveValue); when there
    /// is none, a new T stored under `id` with `create`, else null. With `create`, a stored record
    /// that is not an object or does not read as a T (a damaged state file) is logged as a warning,
    /// "<id>: Stored record is unreadable. Create new instead.", kept aside under
    /// "<id>.unreadable-<n>" and replaced by a new T, so start-up goes on; without `create`, and for
    /// a typed record of another type, the cast error stays.
    template <class T>
    std::shared_ptr<T> ResolveProviderData(const std::string& id, bool create) {
        return ProviderRecords::Resolve<T>(ProvidersData(), id, create, Logger().get());
    }
};

/// The events a provider raises and the service subscribes to.
class IMailProvider;
using ProviderSyncStarted = Platform::Event<IMailProvider&>;
using ProviderSyncCompleted = Platform::Event<IMailProvider&, const SyncLettersResultPtr&>;

/// A source of letters. Main thread.
class IMailProvider {
public:
    virtual ~IMailProvider() = default;
    /// Unique among the providers: names it in log lines, keys its record in ProvidersData and is
    /// the source of the synchronisations it starts.
    virtual const std::string& Id() const = 0;
    /// The current letters; may be null before ConfigureAsync, never after.
    virtual LettersView Letters() const = 0;
    /// Raised when any synchronisation of the provider begins, also one it starts by itself.
    virtual ProviderSyncStarted& SyncLettersStarted() = 0;
    /// Raised when it ends, successful or not, with a result (after a failure, the current letters
    /// Unchanged).
    virtual ProviderSyncCompleted& SyncLettersCompleted() = 0;
    /// Once, while the service configures: the provider takes its record through
    /// `serviceData.ResolveProviderData(Id(), true)` and its logger from `serviceData.Logger()`.
    virtual Platform::Task<void> ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken token) = 0;
    /// Once, while the service starts.
    virtual Platform::Task<void> RunAsync(Platform::CancellationToken token) = 0;
    /// A synchronisation (or the one pending): what changed in the provider's letters.
    virtual Platform::Task<SyncLettersResultPtr> SyncLettersAsync(Platform::CancellationToken token) = 0;
    /// Forgets all local state and takes its record again from `serviceData`.
    virtual void ResetLocalState(IMailServiceData& serviceData) = 0;
    /// Resets the provider's state on its server.
    virtual Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) = 0;
};

/// A provider that wants to hear of the marks on its letters: the service calls it before it
/// records the mark, also for a letter marked already.
class IMailServiceEventsHandler {
public:
    virtual ~IMailServiceEventsHandler() = default;
    virtual void OnLetterRead(const std::string& id) = 0;
    virtual void OnLetterClaimed(const std::string& id) = 0;
};

}  // namespace Wendax::Mail
