/*
 * Presents the letters of its mail providers as one mailbox and remembers which of them are read
 * or claimed. ConfigureAsync loads the saved record and configures the providers, RunAsync makes
 * the service ready, and only then can letters be listed or synchronised. The joined letters and
 * their counts are cached until a synchronisation brings changes or the local state is reset. The
 * service's own synchronisation and those the providers run by themselves pass through StartSync
 * and StopSync, whose shared counter folds nested ones into one started and one completed event.
 */
#include "mail/MailService.h"

#include <exception>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/StorageService.h"
#include "framework/LoggerExtensions.h"
#include "framework/LoggerUtils.h"
#include "mail/MailServiceData.h"
#include "mail/MailServiceUtils.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Wendax::Mail {
namespace {

using Loggers::LogLevel;

MailService*& InstanceSlot() {
    static MailService* instance = nullptr;
    return instance;
}

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// What differs between marking read and marking claimed. IsMarked, MarkLetter, SetMarked and
// CountUnmarked take one of the two constants below and reach the id set, the cached count, the
// provider hook and the event through its pointers, so a change to that logic serves both marks.
struct MailService::Mark {
    bool (MailServiceData::*isMarked)(const std::string&) const;
    bool (ILetter<>::*isLetterMarked)() const;
    IdSet& (MailServiceData::*ids)();
    void (IMailServiceEventsHandler::*hook)(const std::string&);
    std::optional<std::int32_t> MailService::*count;
    Platform::Event<const LetterPtr&> MailService::*event;
    const char* verb;
};

const MailService::Mark MailService::ReadMark{&MailServiceData::IsLetterRead,
                                              &ILetter<>::IsRead,
                                              &MailServiceData::ReadLetterIds,
                                              &IMailServiceEventsHandler::OnLetterRead,
                                              &MailService::_unreadLettersCount,
                                              &MailService::LetterRead,
                                              "read"};
const MailService::Mark MailService::ClaimMark{&MailServiceData::IsLetterClaimed,
                                               &ILetter<>::IsClaimed,
                                               &MailServiceData::ClaimedLetterIds,
                                               &IMailServiceEventsHandler::OnLetterClaimed,
                                               &MailService::_unclaimedLettersCount,
                                               &MailService::LetterClaimed,
                                               "claim"};

MailService& MailService::Instance() {
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Mail, [] { ResetForTests(); });
    auto*& instance = InstanceSlot();
    // Made on first use and kept for the life of the process, like the framework's static classes.
    if (!instance) instance = new MailService();
    return *instance;
}

// The slot is emptied before the destructor runs, so no later call can get the dying instance.
void MailService::ResetForTests() { delete std::exchange(InstanceSlot(), nullptr); }

MailService::MailService() = default;

MailService::~MailService() = default;

MailServiceData* MailService::Data() const { return _dataProvider ? _dataProvider->Data() : nullptr; }

void MailService::AssertConfigured() const {
    if (!IsConfigured()) throw Platform::InvalidOperationException("Service is not configured.");
}

void MailService::AssertReady() const {
    if (!IsReady()) throw Platform::InvalidOperationException("Service is not ready.");
}

void MailService::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

// ---- Start-up

Platform::Task<void> MailService::ConfigureAsync(MailServiceConfig config,
                                                 Platform::CancellationToken cancellationToken) {
    _enabled = config.Enabled;
    _providers = config.Providers;
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);
    // Checked for the whole list before a provider is configured, so a null entry leaves no
    // provider half set up.
    for (const auto& provider : _providers)
        if (!provider) throw Platform::ArgumentException("The mail providers include none.", "Providers");
    if (_providers.empty()) {
        Log(LogLevel::Warning, "No mail providers. Disable service.");
        _enabled = false;
    } else if (_enabled) {
        using Vornis::Storage::RuntimeMode;
        _dataProvider = std::make_shared<Vornis::Storage::JsonFileProvider<MailServiceData>>(
            FileName, RuntimeMode::Disabled, RuntimeMode::Disabled);
        _dataProvider->LoadOrCreate();
        // Comes before the providers are configured: the local one takes its logger from this
        // record.
        Data()->SetLogger(_logger);
        Vornis::Storage::StorageService::Instance().AddDataProvider(StorageId, _dataProvider,
                                                                    Vornis::Storage::DataProviderOptions::Autosave);
        // A copy, since this coroutine can be suspended at each provider and _providers could be
        // assigned meanwhile, which would break the loop's iterators.
        const auto providers = _providers;
        for (const auto& provider : providers) {
            auto configure = provider->ConfigureAsync(*Data(), cancellationToken);
            co_await configure;
            Subscribe(*provider);
        }
    }
    Log(LogLevel::Information, "Service configured.");
    _workStatus = 1;
}

Platform::Task<void> MailService::RunAsync(const MailServiceConfig*, Platform::CancellationToken cancellationToken) {
    if (_enabled) {
        const auto providers = _providers;
        for (const auto& provider : providers) {
            auto run = provider->RunAsync(cancellationToken);
            co_await run;
        }
    }
    Log(LogLevel::Information, "Service started.");
    _workStatus = 2;
}

void MailService::Subscribe(IMailProvider& provider) {
    // Routes a provider's own synchronisation, such as the one after a posted letter, into the
    // same counter as the service's, so the caches are dropped for it too.
    _providerSubscriptions.push_back(
        provider.SyncLettersStarted().Subscribe([this](IMailProvider& source) { StartSync(source.Id()); }));
    _providerSubscriptions.push_back(provider.SyncLettersCompleted().Subscribe(
        [this](IMailProvider& source, const SyncLettersResultPtr& result) { StopSync(source.Id(), result); }));
}

// ---- Letters and counts

LettersView MailService::Letters() {
    AssertReady();
    if (_letters) return _letters;
    if (!_enabled) {
        _letters = LettersCollection<ILetter<>>::Empty();
    } else if (_providers.size() == 1) {
        // With one provider its own collection is shared, not copied, so a provider that puts a
        // new collection in place has to report changes, or the cache would keep the old one.
        auto own = _providers.front()->Letters();
        _letters = own ? own : LettersCollection<ILetter<>>::Empty();
    } else {
        auto joined = std::make_shared<LettersCollection<ILetter<>>>();
        for (const auto& provider : _providers) {
            if (auto letters = provider->Letters())
                for (const auto& letter : *letters) joined->Add(letter);
        }
        _letters = std::move(joined);
    }
    return _letters;
}

std::int32_t MailService::UnreadLettersCount() { return CountUnmarked(ReadMark); }

std::int32_t MailService::UnclaimedLettersCount() { return CountUnmarked(ClaimMark); }

std::int32_t MailService::CountUnmarked(const Mark& mark) {
    // Asks for the letters even when the count is cached, so a service that is not ready throws
    // here as well.
    auto letters = Letters();
    auto& count = this->*mark.count;
    if (!count) {
        std::int32_t unmarked = 0;
        // Counts the letters that deny the mark: of five letters with two read, the unread count
        // is 3.
        for (const auto& letter : *letters) unmarked += ((*letter).*mark.isLetterMarked)() ? 0 : 1;
        count = unmarked;
    }
    return *count;
}

void MailService::DropLettersCache() {
    // The counts are taken from the letters, so the three caches have to go together.
    _letters.reset();
    _unreadLettersCount.reset();
    _unclaimedLettersCount.reset();
}

// ---- Read and claimed marks

bool MailService::IsMarked(const std::string& id, const Mark& mark) const {
    // Needs configuration only, not a started service. An empty id throws even in a disabled
    // service, which otherwise answers false.
    AssertConfigured();
    if (id.empty()) throw Platform::ArgumentNullException("id");
    if (!_enabled) return false;
    const auto* data = Data();
    return data && (data->*mark.isMarked)(id);
}

void MailService::MarkLetter(const std::string& id, const Mark& mark) {
    AssertConfigured();
    if (id.empty()) throw Platform::ArgumentNullException("id");
    if (!_enabled) return;
    // Looks in the providers' current letters, not in the cached view, which would demand a ready
    // service.
    auto [provider, letter] = FindLetter(id);
    if (!letter) {
        Log(LogLevel::Warning, std::string("Failed to ") + mark.verb + " letter " + id + ". The letter not found.");
        return;
    }
    // The provider is told before the mark is checked, so a repeated call reaches it again, while
    // the event below needs a newly set mark. A provider that does not take these events is passed
    // over.
    if (auto* handler = dynamic_cast<IMailServiceEventsHandler*>(provider)) (handler->*mark.hook)(letter->Id());
    if (!SetMarked(letter->Id(), mark)) return;
    // A failing listener is logged and does not undo the mark.
    try {
        (this->*mark.event).Raise(letter);
    } catch (...) {
        Log(LogLevel::Error, Platform::FullText(std::current_exception()));
    }
}

bool MailService::SetMarked(const std::string& id, const Mark& mark) {
    auto* data = Data();
    if (!_enabled || !data) return false;
    // The count falls only when Add accepts the id: 3 unread become 2, and a refused id leaves 2
    // and keeps MarkLetter from raising its event.
    if (!((data->*mark.ids)().Add(id))) return false;
    if (auto& count = this->*mark.count) --*count;
    return true;
}

MailService::Found MailService::FindLetter(const std::string& id) const {
    for (const auto& provider : _providers) {
        auto letters = provider->Letters();
        if (!letters) continue;
        if (auto letter = letters->FindLetter(id)) return {provider.get(), std::move(letter)};
    }
    return {};
}

bool MailService::IsLetterRead(const std::string& id) const { return IsMarked(id, ReadMark); }

bool MailService::IsLetterRead(const ILetter<>* letter) const {
    if (!letter) throw Platform::ArgumentNullException("letter");
    return IsLetterRead(letter->Id());
}

void MailService::ReadLetter(const std::string& id) { MarkLetter(id, ReadMark); }

void MailService::ReadLetter(const ILetter<>* letter) {
    if (!letter) throw Platform::ArgumentNullException("letter");
    ReadLetter(letter->Id());
}

bool MailService::IsLetterClaimed(const std::string& id) const { return IsMarked(id, ClaimMark); }

bool MailService::IsLetterClaimed(const ILetter<>* letter) const {
    if (!letter) throw Platform::ArgumentNullException("letter");
    return IsLetterClaimed(letter->Id());
}

void MailService::ClaimLetter(const std::string& id) { MarkLetter(id, ClaimMark); }

void MailService::ClaimLetter(const ILetter<>* letter) {
    if (!letter) throw Platform::ArgumentNullException("letter");
    ClaimLetter(letter->Id());
}

// Sets only the mark: no letter is looked up, no provider told and no event raised.
bool MailService::SetLetterRead(const std::string& id) { return SetMarked(id, ReadMark); }

bool MailService::SetLetterClaimed(const std::string& id) { return SetMarked(id, ClaimMark); }

// ---- Synchronisation

void MailService::SyncLetters() { SyncLetters(0.0f); }

void MailService::SyncLetters(float delay) {
    // The delay in seconds becomes milliseconds; the task is not awaited, so its failure goes to
    // the engine's exception logger.
    auto sync = SyncLettersAsync(JoinedSync<SyncLettersResultPtr>::ToMilliseconds(delay),
                                 Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(sync);
}

Platform::Task<SyncLettersResultPtr> MailService::SyncLettersAsync(Platform::CancellationToken cancellationToken) {
    return SyncLettersAsync(0, std::move(cancellationToken));
}

Platform::Task<SyncLettersResultPtr> MailService::SyncLettersAsync(std::int32_t delay,
                                                                   Platform::CancellationToken token) {
    return _syncLetters.Request(delay, [this, token] { return SyncLettersInternalAsync(token); });
}

Platform::Task<SyncLettersResultPtr> MailService::SyncLettersInternalAsync(Platform::CancellationToken token) {
    // The wait comes before the checks, so readiness is judged when the work begins and not when
    // it was asked for.
    auto wait = _syncLetters.WaitAsync(token);
    co_await wait;
    AssertReady();
    if (!_enabled) co_return SyncLettersResult::Empty();
    try {
        StartSync(ServiceName);
    } catch (...) {
        // The count rose: bring it back, and pair a start event a listener failed in.
        StopSync(ServiceName, SyncLettersResult::Empty());
        throw;
    }
    SyncLettersResultPtr result;
    const auto providers = _providers;
    if (providers.size() == 1) {
        auto sync = SyncLettersSafelyAsync(nullptr, providers.front(), token);
        result = co_await sync;
        if (!result) result = SyncLettersResult::Empty();
    } else {
        auto accumulated = std::make_shared<SyncLettersResult>();
        for (const auto& provider : providers) {
            // The return value is not needed: the provider's letters are joined into accumulated,
            // and a failed synchronisation does not keep the next provider from its turn.
            auto sync = SyncLettersSafelyAsync(accumulated, provider, token);
            co_await sync;
        }
        result = std::move(accumulated);
    }
    StopSync(ServiceName, result);
    co_return result;
}

Platform::Task<SyncLettersResultPtr> MailService::SyncLettersSafelyAsync(std::shared_ptr<SyncLettersResult> accumulated,
                                                                         std::shared_ptr<IMailProvider> provider,
                                                                         Platform::CancellationToken token) {
    Log(LogLevel::Information, provider->Id() + ": Letters synchronization started.");
    std::exception_ptr error;
    try {
        auto sync = provider->SyncLettersAsync(token);
        SyncLettersResultPtr result = co_await sync;
        if (accumulated && result) accumulated->UnionWith(*result);
        Log(LogLevel::Information, provider->Id() + ": Letters synchronization completed (has changes = " +
                                       Bool(result && result->HasChanges()) + ").");
        co_return result;
    } catch (...) {
        error = std::current_exception();
    }
    if (_logger)
        Loggers::LoggerExtensions::LogException(*_logger, provider->Id() + ": Failed to synchronize letters.", error,
                                                LogLevel::Error);
    if (!accumulated) accumulated = std::make_shared<SyncLettersResult>();
    // A failed provider still shows its current letters, as unchanged, so they do not drop out of
    // the result.
    if (auto letters = provider->Letters()) accumulated->AddLetters(*letters, LetterSyncStatus::Unchanged);
    co_return accumulated;
}

void MailService::StartSync(const std::string& source) {
    // Only the step from 0 to 1 starts anything: a service synchronisation makes the count 1, its
    // provider's started event makes it 2 and returns here.
    if (_syncCount.fetch_add(1, std::memory_order_acq_rel) + 1 != 1) return;
    Log(LogLevel::Information, "Letters synchronization started by " + source + ".");
    // Stays false when Letters() throws because the service is not ready. The local provider then
    // raises its completion, StopSync brings the count back to 0 and sees from this flag that no
    // event is due.
    _syncStartRaised = false;
    _baseLetters = Letters();
    _needDropCaches = false;
    _syncStartRaised = true;
    SyncLettersStarted.Raise();
}

void MailService::StopSync(const std::string& source, const SyncLettersResultPtr& result) {
    const bool outermost = _syncCount.fetch_sub(1, std::memory_order_acq_rel) - 1 == 0;
    // Noted before the return for nested calls: a provider's inner result can bring the only
    // changes.
    if (result && result->HasChanges()) _needDropCaches = true;
    if (!outermost) return;
    Log(LogLevel::Information, "Letters synchronization completed by " + source +
                                   " (has changes = " + Bool(result && result->HasChanges()) + ").");
    // Dropped before the completion, so Letters() below and in the listeners gathers the new
    // collections.
    if (_needDropCaches) DropLettersCache();
    auto base = std::exchange(_baseLetters, nullptr);
    // A synchronisation whose start was not raised (it began before the service was ready)
    // completes without an event.
    if (!std::exchange(_syncStartRaised, false)) return;
    if (SyncLettersCompleted.ListenerCount() == 0) return;
    SyncLettersResultPtr raised = result ? result : SyncLettersResult::Empty();
    // With several providers the outermost result may cover just one of them, so the event carries
    // a comparison of the joined letters before and after.
    if (_providers.size() != 1) raised = MailServiceUtils::MergeLetters(base.get(), *Letters());
    SyncLettersCompleted.Raise(raised);
}

// ---- Debug resets

void MailService::ResetLocalState() { ResetLocalStateInternal(); }

void MailService::ResetLocalStateInternal() {
    AssertReady();
    if (!_enabled) return;
    _dataProvider->Clear();
    _dataProvider->Delete();
    // Loading after the file is deleted makes a new record, which needs the logger again and from
    // which the providers take their data below.
    _dataProvider->LoadOrCreate();
    Data()->SetLogger(_logger);
    DropLettersCache();
    for (const auto& provider : _providers) provider->ResetLocalState(*Data());
}

Platform::Task<void> MailService::ResetRemoteStateAsync(Platform::CancellationToken cancellationToken) {
    return ResetRemoteStateInternalAsync(std::move(cancellationToken));
}

Platform::Task<void> MailService::ResetRemoteStateInternalAsync(Platform::CancellationToken token) {
    AssertReady();
    if (!_enabled) co_return;
    // Failures are collected so that each provider gets its turn: if the first and third of three
    // fail, the second is still reset and the caller gets both errors in one exception.
    std::vector<std::exception_ptr> errors;
    const auto providers = _providers;
    for (const auto& provider : providers) {
        try {
            auto reset = provider->ResetRemoteStateAsync(token);
            co_await reset;
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (errors.size() == 1) std::rethrow_exception(errors.front());
    if (!errors.empty()) throw Platform::AggregateException(std::move(errors));
}

Platform::Task<bool> MailService::TryResetRemoteStateAsync(Platform::CancellationToken cancellationToken) {
    // Outside the try block: a service that is not ready throws even from this method, while
    // failures of the reset become false.
    AssertReady();
    if (!_enabled) co_return false;
    bool reset = true;
    try {
        auto resetting = ResetRemoteStateInternalAsync(cancellationToken);
        co_await resetting;
    } catch (...) {
        reset = false;
    }
    co_return reset;
}

}  // namespace Wendax::Mail
