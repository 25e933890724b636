/*
 * Turns the models of letters posted by the game into letters, in two stages. Posting or removing
 * changes the stored list and its LastChangeId at once, then asks for a delayed synchronisation.
 * That compares the number with the one it last handled and merges the list into a new collection
 * when they differ. In between, the letters lag behind the models, so lookups ask both.
 * ConfigureAsync has to finish first, because it fetches the record and builds the collection the
 * other operations read.
 */
#include "mail/LocalMailProvider.h"

#include <exception>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "mail/MailServiceUtils.h"
#include "platform/core/Errors.h"
#include "platform/data/DateTime.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax::Mail {

LocalMailProvider::LocalMailProvider(const LocalMailProviderConfig& config)
    : _lettersFactory(config.LettersFactory),
      _autoRemoveExpiredLetters(config.AutoRemoveExpiredLetters),
      _syncDelay(config.SyncDelay) {}

void LocalMailProvider::AssertProviderConfigured() const {
    if (!_isConfigured) throw Platform::InvalidOperationException("Provider is not configured.");
}

LetterPtr LocalMailProvider::CreateLetter(const LocalLetterModel& model) const {
    if (_lettersFactory) return _lettersFactory(model);
    return std::make_shared<LocalLetter<>>(model);
}

Platform::Task<void> LocalMailProvider::ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken) {
    _logger = serviceData.Logger();
    _data = serviceData.ResolveProviderData<LocalMailProviderData>(ProviderId, true);
    // Taken before the repeated models go. Their removal leaves LastChangeId alone, so the first
    // synchronisation does not mistake it for a change.
    _lastChangeId = _data->LastChangeId;
    // Two models of one id would fail every start and every merge; the first is the posted one.
    for (const auto& model : _data->RemoveRepeatedLetters()) {
        if (_logger)
            _logger->Log(Loggers::LogLevel::Warning, _id + ": Letter " + model.Id() +
                                                         " is stored twice. The later one is dropped: " +
                                                         Platform::RecordSerializer::ToJson(model));
    }
    _letters = std::make_shared<LettersCollection<ILetter<>>>();
    if (const auto* models = _data->Letters()) {
        for (const auto& model : *models)
            if (model.Validate(_logger.get())) _letters->Add(CreateLetter(model));
    }
    // Set last: past this flag the record and the collection both exist, which is why the
    // operations that assert it use them without a null check.
    _isConfigured = true;
    return Platform::CompletedTask();
}

Platform::Task<void> LocalMailProvider::RunAsync(Platform::CancellationToken) { return Platform::CompletedTask(); }

void LocalMailProvider::AddLetter(LocalLetterModel model) {
    AssertProviderConfigured();
    if (!model.Validate(_logger.get())) throw Platform::InvalidOperationException("Invalid letter model.");
    // Asks the record and not the letters: an id removed a moment ago may still have its letter
    // until the next synchronisation, and it can be posted again.
    if (_data->ContainsLetter(model.Id()))
        throw Platform::InvalidOperationException("Letter with id '" + model.Id() + "' already exists.");
    if (!model.ReceivedAt()) model.SetReceivedAt(Platform::DateTime::UtcNow());
    if (!LetterModelExtensions::HasHash(model)) model.SetHash(MailServiceUtils::GenerateHash(model));
    _data->AddLetter(std::move(model));
    SyncLetters(_syncDelay);
}

bool LocalMailProvider::RemoveLetter(const std::string& id) {
    AssertProviderConfigured();
    if (!_data->RemoveLetter(id)) return false;
    SyncLetters(_syncDelay);
    return true;
}

bool LocalMailProvider::RemoveExpiredLetters() {
    AssertProviderConfigured();
    if (!_data->RemoveExpiredLetters()) return false;
    SyncLetters(_syncDelay);
    return true;
}

bool LocalMailProvider::ContainsLetter(const std::string& id) const {
    AssertProviderConfigured();
    // Covers both sides of the delay: a model just posted is only in the record, a letter just
    // removed only in the collection.
    return _letters->Contains(id) || _data->ContainsLetter(id);
}

LetterPtr LocalMailProvider::FindLetter(const std::string& id) const {
    AssertProviderConfigured();
    if (auto letter = _letters->FindLetter(id)) return letter;
    // This letter is not added to the collection, so a second call before the synchronisation
    // makes another one.
    if (const auto* model = _data->FindLetter(id)) return CreateLetter(*model);
    return nullptr;
}

void LocalMailProvider::SyncLetters() { SyncLetters(0.0f); }

void LocalMailProvider::SyncLetters(float delay) {
    AssertProviderConfigured();
    // Nobody awaits this task, so a failure inside it goes to the engine's exception logger
    // instead of the caller.
    auto sync = SyncLettersAsync(JoinedSync<SyncLettersResultPtr>::ToMilliseconds(delay),
                                 Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(sync);
}

Platform::Task<SyncLettersResultPtr> LocalMailProvider::SyncLettersAsync(Platform::CancellationToken token) {
    AssertProviderConfigured();
    return SyncLettersAsync(0, std::move(token));
}

Platform::Task<SyncLettersResultPtr> LocalMailProvider::SyncLettersAsync(std::int32_t delay,
                                                                         Platform::CancellationToken token) {
    return _syncLetters.Request(delay, [this, token] { return SyncLettersInternalAsync(token); });
}

Platform::Task<SyncLettersResultPtr> LocalMailProvider::SyncLettersInternalAsync(Platform::CancellationToken token) {
    // Held in the coroutine frame, so the provider outlives the waits below even if its owners let
    // go. The provider has to be owned by a shared pointer for this.
    const auto self = shared_from_this();
    std::int32_t idle = 0;
    // Claims the flag from 0 to 1 before the try block: a second run fails here without raising
    // events or releasing the flag of the first.
    if (!_sync.compare_exchange_strong(idle, 1, std::memory_order_acq_rel))
        throw Platform::InvalidOperationException("Sync in progress");
    SyncLettersResultPtr result;
    std::exception_ptr error;
    // A started listener that fails (the mail service before its run step) fails this
    // synchronisation like its work would: the flag is released and the completion raised.
    try {
        _syncLettersStarted.Raise(*this);
        auto work = DoSyncLettersAsync(token);
        result = co_await work;
    } catch (...) {
        error = std::current_exception();
    }
    _sync.store(0, std::memory_order_release);
    // After a failure the listeners still get a result, with the current letters as unchanged; the
    // error goes on to the awaiting caller afterwards.
    if (!result) result = std::make_shared<const SyncLettersResult>(*_letters, LetterSyncStatus::Unchanged);
    _syncLettersCompleted.Raise(*this, result);
    if (error) std::rethrow_exception(error);
    co_return result;
}

Platform::Task<SyncLettersResultPtr> LocalMailProvider::DoSyncLettersAsync(Platform::CancellationToken token) {
    // The list is read only after this wait, so models posted meanwhile join this merge.
    auto wait = _syncLetters.WaitAsync(token);
    co_await wait;
    // The record's own removal: no further synchronisation is asked for.
    if (_autoRemoveExpiredLetters) _data->RemoveExpiredLetters();
    auto* models = _data->_letters ? &*_data->_letters : nullptr;
    auto result = std::make_shared<SyncLettersResult>(models ? models->size() : 0);
    // Read after the expired models went, so their removal counts: with both numbers at 4, one
    // removal pass makes this 5 and the merge runs.
    const std::int32_t changeId = _data->LastChangeId;
    if (changeId == _lastChangeId) {
        result->AddLetters(*_letters, LetterSyncStatus::Unchanged);
        co_return result;
    }
    auto newModels = MailServiceUtils::CreateModelsDictionary(models);
    auto oldLetters = MailServiceUtils::CreateLettersDictionary(_letters.get());
    auto newLetters = std::make_shared<LettersCollection<ILetter<>>>();
    MailServiceUtils::MergeLetters(
        newModels, oldLetters, *newLetters, [this](const LocalLetterModel& model) { return CreateLetter(model); },
        result, _logger.get());
    // Without changes the old collection stays, so views handed out earlier remain the current
    // ones.
    if (result->HasChanges()) _letters = std::move(newLetters);
    _lastChangeId = changeId;
    co_return result;
}

void LocalMailProvider::OnLetterRead(const std::string& id) {
    if (auto* model = _data ? _data->FindLetter(id) : nullptr) model->SetIsRead(true);
}

void LocalMailProvider::OnLetterClaimed(const std::string& id) {
    if (auto* model = _data ? _data->FindLetter(id) : nullptr) model->SetIsClaimed(true);
}

void LocalMailProvider::ResetLocalState(IMailServiceData& serviceData) {
    if (_data) _data->Clear();
    _data = serviceData.ResolveProviderData<LocalMailProviderData>(ProviderId, true);
    if (_letters) _letters->Clear();
    // A record made anew counts from 0, so the first letter posted after the reset makes it 1 and
    // is noticed.
    _lastChangeId = 0;
}

Platform::Task<void> LocalMailProvider::ResetRemoteStateAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

}  // namespace Wendax::Mail
