/*
 * Links the mail service's letters to the backend. Configuration restores letters from the stored
 * record, the account handler opens and closes the connection, and DoSyncLettersAsync turns a
 * server answer into models, letters and a list of changes. Read and claimed marks travel the
 * other way: the mark handlers queue ids in _data, and a background run sends them to the server.
 * The sync, the marks and that run share _data and interleave at their co_await points.
 * ConfigureAsync must finish before RunAsync, since it sets _client and _data.
 */
#include "mail/GalvoraMailProvider.h"

#include <exception>
#include <unordered_set>
#include <utility>

#include "app/AppHost.h"
#include "app/EngineCancellationTokenSource.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/client/IAccount.h"
#include "backend/client/IBackendClient.h"
#include "backend/publisher/FetchResults.h"
#include "backend/publisher/PublisherCalls.h"
#include "framework/LoggerExtensions.h"
#include "mail/MailServiceUtils.h"
#include "mail/ProviderErrors.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Mail {
namespace {

using Loggers::LogLevel;

// Both are milliseconds, counted off in steps of 100 by ProcessDeferredOperationsAsync: 1000 is
// ten steps, 60000 six hundred.
constexpr std::int32_t ReportDelay = 1000;
constexpr std::int32_t RetryDelay = 60000;

}  // namespace

GalvoraMailProvider::~GalvoraMailProvider() { CancelDeferredOperations(); }

const std::string& GalvoraMailProvider::Id() const {
    static const std::string id = ProviderId;
    return id;
}

Platform::Task<void> GalvoraMailProvider::ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken token) {
    auto configure = GalvoraBaseMailProvider::ConfigureAsync(serviceData, token);
    co_await configure;
    auto* host = Vornis::AppHost::Instance();
    if (!host) throw Platform::InvalidOperationException("No application host is attached.");
    _client = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<Galvora::IBackendClient>(
        host->ServiceContainer());
    // _data stays null until here, which is why the mark handlers test it. With no stored models,
    // an empty collection is set instead of null.
    _data = serviceData.ResolveProviderData<GalvoraMailProviderData>(Id(), true);
    // Expired models become letters too: the letters themselves say they are expired.
    _letters = _data->Letters ? CreateLetters(*_data->Letters) : std::make_shared<LettersCollection<ILetter<>>>();
}

Platform::Task<void> GalvoraMailProvider::RunAsync(Platform::CancellationToken token) {
    auto run = GalvoraBaseMailProvider::RunAsync(token);
    co_await run;
    _accountSubscription = _client->AccountChanged().Subscribe(
        [this](const Galvora::AccountPtr& account) { OnAccountChanged(account); });
    // Handled once directly, so an account already signed in starts the sync and the reports
    // without waiting for a change.
    OnAccountChanged(_client->Account());
}

void GalvoraMailProvider::OnAccountChanged(const std::shared_ptr<Galvora::IAccount>& account) {
    if (account) {
        _isConnected = true;
        Log(LogLevel::Debug, Id() + ": Connection is open (User = " + account->UserId().value_or("") + ").");
        SyncLetters();
        ProcessDeferredOperations(0);
        return;
    }
    _isConnected = false;
    Log(LogLevel::Debug, Id() + ": Connection closed.");
    SuspendSyncLettersCycle();
    // Queued marks stay in _data, so the next connection can still report them.
    CancelDeferredOperations();
}

void GalvoraMailProvider::AssertConnected(std::optional<Loggers::LogLevel> level) const {
    if (_isConnected) return;
    UnauthorizedAccessException error("No connection to server.");
    if (level) throw Loggers::SetLogLevel(std::move(error), *level);
    throw error;
}

Platform::Task<SyncLettersResultPtr> GalvoraMailProvider::DoSyncLettersAsync(Platform::CancellationToken token) {
    AssertConnected(LogLevel::Warning);
    auto write = TryWriteUserDataAsync(token);
    co_await write;
    // Copied so that the lambda holds its own values and does not reach into the provider when the
    // call runs.
    const auto versions = _versions;
    const bool fallback = _enableLocalizationFallback;
    auto fetch = _client->ExecuteAsync<std::shared_ptr<const Galvora::IFetchLettersResult>>(
        [versions, fallback](const Galvora::BackendClientPtr& client, const Galvora::BackendSessionPtr& session,
                             Platform::CancellationToken callToken) {
            return Galvora::BackendMailExtensions::FetchLettersAsync(client, session, versions, fallback, {},
                                                                    std::move(callToken));
        },
        token);
    auto response = co_await fetch;
    const auto& serverLetters = response->Letters();
    auto result = std::make_shared<SyncLettersResult>(serverLetters.size());

    // An equal hash is not enough while a stored model has expired: the full path below is where
    // expired letters the server no longer lists are left out.
    if (Galvora::HashableExtensions::HasHash(*response) && response->Hash() == _data->LastResponseHash &&
        !_data->ContainsExpiredLetters()) {
        result->AddLetters(*_letters, LetterSyncStatus::Unchanged);
        co_return result;
    }

    std::vector<GalvoraLetterModel> models;
    models.reserve(serverLetters.size());
    std::unordered_set<std::string> taken;
    for (const auto& serverLetter : serverLetters) {
        // Reusing the stored model keeps the read and claimed flags set on it locally; a changed
        // hash builds a new model from the server letter.
        auto* stored = _data->FindLetter(serverLetter->Id());
        if (stored && stored->Hash() == serverLetter->Hash())
            models.push_back(*stored);
        else
            models.emplace_back(*serverLetter);
        taken.insert(serverLetter->Id());
    }
    // A letter the server no longer lists stays until it expires.
    if (_data->Letters)
        for (const auto& stored : *_data->Letters) {
            // With A from the server and A, B and an expired C stored, A is skipped as taken, C as
            // expired, and the models become A, B.
            if (taken.contains(stored.Id()) || LetterModelExtensions::IsExpired(stored)) continue;
            models.push_back(stored);
            taken.insert(stored.Id());
        }

    // newModels is made from the address of models and oldLetters from the current _letters, so
    // both stay in place until the merge is done.
    auto newModels = MailServiceUtils::CreateModelsDictionary(&models);
    auto oldLetters = MailServiceUtils::CreateLettersDictionary(_letters.get());
    auto newLetters = std::make_shared<LettersCollection<ILetter<>>>();
    MailServiceUtils::MergeLetters(
        newModels, oldLetters, *newLetters, [this](const GalvoraLetterModel& model) { return CreateLetterSafely(model); },
        result, _logger.get());
    // Stored even when the merge finds no change, so that the next identical answer can take the
    // short path above.
    _data->LastResponseHash = response->Hash();
    if (result->HasChanges()) {
        _letters = std::move(newLetters);
        _data->Letters = std::move(models);
        for (const auto& item : result->Items()) {
            if (item.Status() != LetterSyncStatus::Removed) continue;
            const auto& letter = item.Letter();
            // Without this, a mark still queued would be sent for a letter that is gone. Removing
            // an id that is not queued does nothing.
            if (letter->IsRead()) _data->RemoveDeferredRead(letter->Id());
            if (letter->IsClaimed()) _data->RemoveDeferredClaim(letter->Id());
        }
    }
    ProcessDeferredOperations(0);
    co_return result;
}

// The queue, not the model's flag, decides whether a run is asked for: an id still waiting adds
// nothing, while one already reported and marked again is queued again. An unknown id is ignored.
void GalvoraMailProvider::OnLetterRead(const std::string& id) {
    if (!_data) return;
    auto* model = _data->FindLetter(id);
    if (!model) return;
    model->SetIsRead(true);
    if (_data->AddDeferredRead(id)) ProcessDeferredOperations(ReportDelay);
}

void GalvoraMailProvider::OnLetterClaimed(const std::string& id) {
    if (!_data) return;
    auto* model = _data->FindLetter(id);
    if (!model) return;
    model->SetIsClaimed(true);
    if (_data->AddDeferredClaim(id)) ProcessDeferredOperations(ReportDelay);
}

// Keeps one current run. While it is waiting, a call can shorten the wait but not lengthen it:
// during a 60000 wait, a mark lowers the delay to 1000. While its server calls are under way the
// delay is -1, so the comparison leaves it alone.
void GalvoraMailProvider::ProcessDeferredOperations(std::int32_t delay) {
    if (_deferredOperationsDelay > delay) _deferredOperationsDelay = delay;
    if (_deferredOperationsTask.Valid() && !_deferredOperationsTask.IsCompleted()) return;
    if (!_deferredOperationsCts) _deferredOperationsCts = std::make_unique<Platform::CancellationTokenSource>();
    // Must be set before the run starts, because the run's wait loop reads it; 0 skips the wait
    // altogether.
    _deferredOperationsDelay = delay;
    _deferredOperationsTask = ProcessDeferredOperationsAsync(_deferredOperationsCts->Token());
}

void GalvoraMailProvider::CancelDeferredOperations() {
    if (_deferredOperationsCts) _deferredOperationsCts->Cancel();
    // A cancelled source cannot be used again, so the next ProcessDeferredOperations makes a new
    // one.
    _deferredOperationsCts.reset();
    // A cancelled run ends at its next step; its frame is kept until then (this may be called
    // from inside it, when the connection closes during one of its calls).
    std::erase_if(_cancelledDeferredOperations, [](const Platform::Task<void>& run) { return run.IsCompleted(); });
    if (_deferredOperationsTask.Valid() && !_deferredOperationsTask.IsCompleted())
        _cancelledDeferredOperations.push_back(std::move(_deferredOperationsTask));
    // With the member empty, a new run may start while the cancelled one is still winding down.
    _deferredOperationsTask = {};
    _deferredOperationsDelay = -1;
}

// Waits, reports the reads and then the claims, and ends on success. A failure, a lost connection
// included, is logged and leads to another round after RetryDelay, unless the run was cancelled.
Platform::Task<void> GalvoraMailProvider::ProcessDeferredOperationsAsync(Platform::CancellationToken token) {
    while (true) {
        try {
            // The delay is read again at each step, so a shorter one takes effect within about 100
            // ms: if 5000 has passed of 60000 and the delay drops to 1000, the loop ends at its
            // next check.
            for (std::int64_t waited = 0; waited < _deferredOperationsDelay; waited += 100) {
                auto step = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(100), token);
                co_await step;
            }
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
        _deferredOperationsDelay = -1;
        std::exception_ptr error;
        try {
            AssertConnected(std::nullopt);
            auto reads = ProcessDeferredAsync(false, token);
            co_await reads;
            auto claims = ProcessDeferredAsync(true, token);
            co_await claims;
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) co_return;
        Log(LogLevel::Warning, "Failed to process deferred operations.\n" + Platform::FullText(error));
        // Must come before the delay is touched: after a cancel, _deferredOperationsDelay may
        // already belong to a newer run.
        if (token.IsCancellationRequested()) co_return;
        if (_deferredOperationsDelay < 0) _deferredOperationsDelay = RetryDelay;
    }
}

// Sends the queued ids one at a time, oldest first. An id leaves the queue after its call
// succeeds, so a failure keeps it at the front for the next round: with a, b queued and b failing,
// b alone remains. A failing read also ends the round before the claims are tried.
Platform::Task<void> GalvoraMailProvider::ProcessDeferredAsync(bool claims, Platform::CancellationToken token) {
    while (true) {
        // Read again after each call: a refresh or a reset may have changed the set meanwhile.
        const auto& ids = claims ? _data->DeferredClaim : _data->DeferredRead;
        if (!ids || ids->empty()) co_return;
        // A copy, because the set may change or vanish while the call is awaited.
        const std::string id = ids->front();
        auto call = _client->ExecuteAsync(
            [id, claims](const Galvora::BackendClientPtr& client, const Galvora::BackendSessionPtr& session,
                         Platform::CancellationToken callToken) {
                return claims ? Galvora::BackendMailExtensions::ClaimLetterAsync(client, session, id, {},
                                                                                 std::move(callToken))
                              : Galvora::BackendMailExtensions::ReadLetterAsync(client, session, id, {},
                                                                                std::move(callToken));
            },
            token);
        co_await call;
        if (claims)
            _data->RemoveDeferredClaim(id);
        else
            _data->RemoveDeferredRead(id);
    }
}

void GalvoraMailProvider::ResetLocalState(IMailServiceData& serviceData) {
    GalvoraBaseMailProvider::ResetLocalState(serviceData);
    // Cleared first, so that if the same record is resolved again it comes back empty. A report
    // run in progress then finds no ids and ends.
    if (_data) _data->Clear();
    _data = serviceData.ResolveProviderData<GalvoraMailProviderData>(Id(), true);
}

Platform::Task<void> GalvoraMailProvider::ResetRemoteStateAsync(Platform::CancellationToken token) {
    // Checked before LockState, so that a throw here leaves nothing locked.
    AssertConnected(std::nullopt);
    LockState();
    std::exception_ptr error;
    try {
        auto deleting = DeleteUserDataAsync(token);
        auto resetting = _client->ExecuteAsync(
            [](const Galvora::BackendClientPtr& client, const Galvora::BackendSessionPtr& session,
               Platform::CancellationToken callToken) {
                return Galvora::BackendMailExtensions::ResetDevLettersAsync(client, session, {}, std::move(callToken));
            },
            token);
        co_await deleting;
        co_await resetting;
    } catch (...) {
        // Held until UnlockState has run, so that a failure also releases the state before the
        // caller sees it.
        error = std::current_exception();
    }
    UnlockState();
    if (error) std::rethrow_exception(error);
}

}  // namespace Wendax::Mail
