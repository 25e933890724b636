/*
 * Runs letter synchronisation for a provider whose derived class supplies the fetch. Requests come
 * either from the refresh cycle or straight through SyncLettersAsync, and both end in
 * SyncLettersInternalAsync, where the _sync flag guards the fetch and the completion event reports
 * the outcome. ConfigureAsync has to come before RunAsync, since it supplies the logger and
 * corrects the refresh period. The remaining methods turn models into letters and pass user data
 * work on under the provider's Id.
 */
#include "mail/GalvoraBaseMailProvider.h"

#include <exception>
#include <utility>

#include "framework/LoggerExtensions.h"
#include "platform/core/Errors.h"

namespace Wendax::Mail {
namespace {

using Loggers::LogLevel;

}  // namespace

GalvoraBaseMailProvider::GalvoraBaseMailProvider(const GalvoraMailProviderConfig& config)
    : _versions(config.Versions()),
      _lettersFactory(config.LettersFactory),
      _userDataProvider(config.UserDataProvider),
      _refresh(config.AutoSync, config.AutoSyncPeriod) {
    // _versions is never left empty by construction: a config that lists none gives {1}.
    if (_versions.empty()) _versions = {1};
}

GalvoraBaseMailProvider::~GalvoraBaseMailProvider() = default;

void GalvoraBaseMailProvider::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

Platform::Task<void> GalvoraBaseMailProvider::ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken) {
    // The logger is set first because Log drops messages without one, and the period warning below
    // would be lost.
    _logger = serviceData.Logger();
    if (_refresh.EnforceShortestPeriod()) Log(LogLevel::Warning, Id() + ": AutoSyncPeriod cannot be less than 3 minutes.");
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseMailProvider::RunAsync(Platform::CancellationToken) {
    // Both callbacks capture this, so the provider must outlive the running cycle. A failed
    // synchronisation arrives in the second one and is logged there.
    _refresh.Start([this](Platform::CancellationToken token) { return SyncLettersForCycleAsync(std::move(token)); },
                   [this](const std::exception_ptr& error) {
                       Log(LogLevel::Error, "Failed to sync letters.\n" + Platform::FullText(error));
                   });
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseMailProvider::SyncLettersForCycleAsync(Platform::CancellationToken token) {
    // Goes through SyncLettersAsync, so a due refresh joins a synchronisation that a caller has
    // already started. The result is dropped because the cycle needs only completion or an error.
    auto sync = SyncLettersAsync(std::move(token));
    co_await sync;
}

void GalvoraBaseMailProvider::SyncLetters() { _refresh.DueNow(); }

void GalvoraBaseMailProvider::SyncLetters(float delay) { _refresh.DueAfter(delay); }

Platform::Task<SyncLettersResultPtr> GalvoraBaseMailProvider::SyncLettersAsync(Platform::CancellationToken token) {
    // Callers that arrive while a task is unfinished share it, and their own token is then
    // ignored: the fetch keeps the token of the call that started it.
    if (!_syncLetterTask.Valid() || _syncLetterTask.IsCompleted()) _syncLetterTask = SyncLettersInternalAsync(token);
    return _syncLetterTask.Share();
}

Platform::Task<SyncLettersResultPtr> GalvoraBaseMailProvider::SyncLettersInternalAsync(Platform::CancellationToken token) {
    // Taken outside the try block, so a refused call leaves without releasing a hold it does not
    // own and without raising either event.
    LockState();
    SyncLettersResultPtr result;
    std::exception_ptr error;
    try {
        _syncLettersStarted.Raise(*this);
        auto fetch = DoSyncLettersAsync(token);
        result = co_await fetch;
    } catch (...) {
        // The error is kept rather than thrown at once, so that the release, the scheduling and
        // the completion event below still happen after a failure.
        error = std::current_exception();
    }
    UnlockState();
    // Scheduled before the completion event, so a refresh that a listener requests there comes
    // after this one and is not overwritten by it.
    _refresh.ScheduleNext();
    // Listeners get a result even after a failure or a null fetch: the present letters as
    // Unchanged, or the empty result if no collection was ever made.
    if (!result) {
        if (_letters)
            result = std::make_shared<const SyncLettersResult>(*_letters, LetterSyncStatus::Unchanged);
        else
            result = SyncLettersResult::Empty();
    }
    _syncLettersCompleted.Raise(*this, result);
    // Callers awaiting the task see the original error, but only after the listeners have been
    // told.
    if (error) std::rethrow_exception(error);
    co_return result;
}

void GalvoraBaseMailProvider::LockState() {
    std::int32_t free = 0;
    // Only the change from 0 to 1 succeeds; if the flag is already 1 it stays so and the call
    // throws.
    if (!_sync.compare_exchange_strong(free, 1, std::memory_order_acq_rel))
        throw Platform::InvalidOperationException("Sync in progress");
}

void GalvoraBaseMailProvider::UnlockState() { _sync.store(0, std::memory_order_release); }

LetterPtr GalvoraBaseMailProvider::CreateLetter(const GalvoraLetterModel& model) const {
    if (_lettersFactory) return _lettersFactory(model);
    return std::make_shared<GalvoraLetter<>>(model);
}

LetterPtr GalvoraBaseMailProvider::CreateLetterSafely(const GalvoraLetterModel& model) const {
    // The default letter is built outside the try block, so only errors from the factory are
    // logged and turned into null.
    if (!_lettersFactory) return std::make_shared<GalvoraLetter<>>(model);
    try {
        return _lettersFactory(model);
    } catch (...) {
        Log(LogLevel::Error, "Failed to create letter (Id = " + model.Id() + ", Title = '" + model.Title().value_or("") +
                                 "')\n" + Platform::FullText(std::current_exception()));
    }
    return nullptr;
}

std::shared_ptr<LettersCollection<ILetter<>>> GalvoraBaseMailProvider::CreateLetters(
    const std::vector<GalvoraLetterModel>& models) const {
    auto letters = std::make_shared<LettersCollection<ILetter<>>>();
    for (const auto& model : models) {
        // One bad model does not stop the rest: of three models, one invalid and one whose factory
        // throws, the collection gets the single remaining letter.
        if (!model.Validate(_logger.get())) continue;
        if (auto letter = CreateLetterSafely(model)) letters->Add(std::move(letter));
    }
    return letters;
}

void GalvoraBaseMailProvider::ResetLocalState(IMailServiceData&) {
    // The collection object itself is kept, so whoever shares it sees it emptied; before one
    // exists there is nothing to clear.
    if (_letters) _letters->Clear();
}

Platform::Task<void> GalvoraBaseMailProvider::ResetRemoteStateAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

Platform::Task<bool> GalvoraBaseMailProvider::TryWriteUserDataAsync(Platform::CancellationToken token) {
    return ProviderUserData::TryWriteAsync(_userDataProvider, Id(), _logger, std::move(token));
}

Platform::Task<void> GalvoraBaseMailProvider::WriteUserDataAsync(Platform::CancellationToken token) {
    return ProviderUserData::WriteAsync(_userDataProvider.get(), Id(), std::move(token));
}

Platform::Task<void> GalvoraBaseMailProvider::DeleteUserDataAsync(Platform::CancellationToken token) {
    return ProviderUserData::DeleteAsync(_userDataProvider.get(), Id(), std::move(token));
}

}  // namespace Wendax::Mail
