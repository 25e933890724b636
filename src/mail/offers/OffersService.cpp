/*
 * Joins the providers' offers into one lazily built view, keeps the consumed and dismissed marks
 * in a stored record, and synchronises the providers one after another. ConfigureAsync loads the
 * record before a provider sees it and RunAsync makes the service ready; the joined view,
 * synchronisations and resets are refused until then, while marks need just the record. StartSync
 * and StopSync share one counter, fed by the service's own synchronisation and by the providers'
 * events, so nested runs act as one. A reported change drops the cached view, and the next Offers
 * call rebuilds it.
 */
#include "mail/offers/OffersService.h"

#include <exception>
#include <utility>

#include "app/AppHost.h"
#include "app/AppHostSceneObjectExtensions.h"
#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/StorageService.h"
#include "framework/LoggerExtensions.h"
#include "framework/LoggerUtils.h"
#include "mail/offers/OffersServiceData.h"
#include "mail/offers/OffersServiceEventsHandler.h"
#include "mail/offers/OffersServiceUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"

namespace Wendax::Offers {
namespace {

using Loggers::LogLevel;

// Returns the pointer by reference, so Instance and ResetForTests fill and empty the same slot.
OffersService*& InstanceSlot() {
    static OffersService* instance = nullptr;
    return instance;
}

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// Pointers to members let IsMarked and MarkOffer serve both kinds of mark; a further kind needs
// one more constant, not another copy of the logic.
struct OffersService::Mark {
    Mail::IdSet& (OffersServiceData::*ids)();
    void (IOffersServiceEventsHandler::*hook)(const std::string&);
    Platform::Event<const OfferPtr&> OffersService::*event;
    const char* verb;
};

const OffersService::Mark OffersService::ConsumeMark{&OffersServiceData::ConsumedOfferIds,
                                                     &IOffersServiceEventsHandler::OnConsumeOffer,
                                                     &OffersService::OfferConsumed, "consume"};
const OffersService::Mark OffersService::DismissMark{&OffersServiceData::DismissedOfferIds,
                                                     &IOffersServiceEventsHandler::OnDismissOffer,
                                                     &OffersService::OfferDismissed, "dismiss"};

OffersService& OffersService::Instance() {
    // A function-local static, so the reset is registered once, on the first call, however many
    // instances follow.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Mail, [] { ResetForTests(); });
    auto*& instance = InstanceSlot();
    // Made on first use and kept for the life of the process, like the framework's static classes.
    if (!instance) instance = new OffersService();
    return *instance;
}

// The slot is emptied before the old service is destroyed; with no service made yet, this deletes
// null, which does nothing.
void OffersService::ResetForTests() { delete std::exchange(InstanceSlot(), nullptr); }

OffersService::OffersService() = default;

OffersService::~OffersService() = default;

OffersServiceData* OffersService::Data() const { return _dataProvider ? _dataProvider->Data() : nullptr; }

// Tests for the record rather than for _workStatus, so marks already work between ConfigureAsync
// loading the file and RunAsync finishing.
OffersServiceData& OffersService::RequireData() const {
    auto* data = Data();
    if (!data) throw Platform::InvalidOperationException("Service is not configured.");
    return *data;
}

void OffersService::AssertReady() const {
    if (!IsReady()) throw Platform::InvalidOperationException("Service is not ready.");
}

void OffersService::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

// ---- Start-up

Platform::Task<void> OffersService::ConfigureAsync(OffersServiceConfig config,
                                                   Platform::CancellationToken cancellationToken) {
    _enabled = config.Enabled;
    _providers = config.Providers;
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);
    // Checked before the state file is opened: a null entry leaves _workStatus at 0 and no record
    // loaded.
    for (const auto& provider : _providers)
        if (!provider) throw Platform::ArgumentException("The offer providers include none.", "Providers");
    // Not an error: the status still reaches 1 here and 2 in RunAsync, after which Offers gives
    // the shared empty collection.
    if (_providers.empty()) {
        Log(LogLevel::Warning, "No offer providers. Disable service.");
        _enabled = false;
    } else if (_enabled) {
        using Vornis::Storage::RuntimeMode;
        _dataProvider = std::make_shared<Vornis::Storage::JsonFileProvider<OffersServiceData>>(
            FileName, RuntimeMode::Disabled, RuntimeMode::Disabled);
        // Must come before the provider loop, which hands each provider a reference to the loaded
        // record.
        _dataProvider->LoadOrCreate();
        Data()->SetLogger(_logger);
        Vornis::Storage::StorageService::Instance().AddDataProvider(StorageId, _dataProvider,
                                                                    Vornis::Storage::DataProviderOptions::Autosave);
        // The copy keeps the loop's iterators and the providers valid while this coroutine is
        // suspended, whatever happens to _providers meanwhile.
        const auto providers = _providers;
        for (const auto& provider : providers) {
            auto configure = provider->ConfigureAsync(*Data(), cancellationToken);
            co_await configure;
            // Subscribed after its configuring has ended, so synchronisation events raised before
            // that do not reach the counter.
            Subscribe(*provider);
        }
    }
    Log(LogLevel::Information, "Service configured.");
    _workStatus = 1;
}

Platform::Task<void> OffersService::RunAsync(const OffersServiceConfig*, Platform::CancellationToken cancellationToken) {
    if (_enabled) {
        const auto providers = _providers;
        for (const auto& provider : providers) {
            auto run = provider->RunAsync(cancellationToken);
            co_await run;
        }
        // Comes after every provider has run, so a resume is not passed to one that is still
        // starting.
        CreateEventsHandler();
    }
    Log(LogLevel::Information, "Service started.");
    // Set last: if a provider's run throws, the service stays not ready and AssertReady keeps
    // refusing.
    _workStatus = 2;
}

// Feeds a provider's own synchronisations into the counter the service uses for its own. One that
// a provider reports while the service synchronises it is therefore nested and raises no second
// event.
void OffersService::Subscribe(IOffersProvider& provider) {
    _providerSubscriptions.push_back(
        provider.SyncOffersStarted().Subscribe([this](IOffersProvider& source) { StartSync(source.Id()); }));
    _providerSubscriptions.push_back(provider.SyncOffersCompleted().Subscribe(
        [this](IOffersProvider& source, const SyncOffersResultPtr& result) { StopSync(source.Id(), result); }));
}

// ---- Pause and resume

void OffersService::CreateEventsHandler() {
    // The handler hangs under the application host's scene object when there is a host, otherwise
    // on an object of its own.
    OffersServiceEventsHandler* handler = nullptr;
    if (auto* host = Vornis::AppHost::Instance())
        handler = &Vornis::AppHostSceneObjectExtensions::CreateChild<OffersServiceEventsHandler>(
            host->SceneObject(), EventsHandlerName, Vornis::SceneObjectOptions::None);
    else
        handler = &Platform::GameObject::Create(EventsHandlerName).AddComponent<OffersServiceEventsHandler>();
    _pauseSubscription = handler->ApplicationPause().Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void OffersService::OnApplicationPause(bool paused) {
    if (!IsEnabled()) return;
    const auto now = static_cast<float>(Platform::Clock::RealtimeSinceStartup());
    if (paused) {
        _appPauseTimestamp = now;
        return;
    }
    // Paused at 120 and resumed at 150.5, the providers are told 30.5.
    const float inactiveTime = now - _appPauseTimestamp;
    const auto providers = _providers;
    for (const auto& provider : providers) {
        // The hooks are an optional interface: a provider that does not implement it is passed
        // over.
        auto* handler = dynamic_cast<IOffersServiceEventsHandler*>(provider.get());
        if (!handler) continue;
        // One provider's failure must not keep the resume from the others.
        try {
            handler->OnApplicationResume(inactiveTime);
        } catch (...) {
            Log(LogLevel::Error, provider->Id() + ": " + Platform::FullText(std::current_exception()));
        }
    }
}

// ---- Offers

OffersView OffersService::Offers() {
    AssertReady();
    if (_offers) return _offers;
    if (!_enabled) {
        _offers = OffersCollection<IOffer>::Empty();
    } else if (_providers.size() == 1) {
        // A provider that broke its contract (no offers after configuring) has none, until it has.
        auto own = _providers.front()->Offers();
        if (!own) return OffersCollection<IOffer>::Empty();
        // With one provider its own collection is cached, not a copy, so nothing is joined and no
        // duplicate check runs here.
        _offers = std::move(own);
    } else {
        auto joined = std::make_shared<OffersCollection<IOffer>>();
        for (const auto& provider : _providers) {
            if (auto offers = provider->Offers())
                for (const auto& offer : *offers) joined->Add(offer);
        }
        // Cached once the join is complete: if Add throws on a duplicate id, _offers stays null
        // and the next call tries again.
        _offers = std::move(joined);
    }
    return _offers;
}

bool OffersService::ContainsOffer(const std::string& id) { return Offers()->Contains(id); }

OfferPtr OffersService::GetOffer(const std::string& id) { return Offers()->GetOffer(id); }

OfferPtr OffersService::FindOffer(const std::string& id) { return Offers()->FindOffer(id); }

void OffersService::DropOffersCache() { _offers.reset(); }

// Asks the providers themselves, since the joined view does not tell which one holds an offer.
// This also works before the service is ready. The first provider in order that has the id wins.
OffersService::Found OffersService::FindOwner(const std::string& id) const {
    for (const auto& provider : _providers) {
        auto offers = provider->Offers();
        if (!offers) continue;
        if (auto offer = offers->FindOffer(id)) return {provider.get(), std::move(offer)};
    }
    return {};
}

// ---- Consumed and dismissed marks

bool OffersService::IsMarked(const std::string& id, const Mark& mark) {
    auto& data = RequireData();
    if (id.empty()) throw Platform::ArgumentNullException("id");
    // The getter creates a missing set, so even a query turns the record's null into an empty set.
    return (data.*mark.ids)().Contains(id);
}

void OffersService::MarkOffer(const std::string& id, const Mark& mark) {
    // Called for its exception alone: without a record the call must fail before a provider's hook
    // runs.
    RequireData();
    if (id.empty()) throw Platform::ArgumentNullException("id");
    auto [provider, offer] = FindOwner(id);
    if (!offer) {
        Log(LogLevel::Warning, std::string("Failed to ") + mark.verb + " offer " + id + ". Offer not found.");
        return;
    }
    // The hook runs before the mark is stored, so a hook that throws leaves the offer unmarked and
    // no event raised.
    if (auto* handler = dynamic_cast<IOffersServiceEventsHandler*>(provider)) (handler->*mark.hook)(offer->Id());
    // Taken again: the provider's hook may have reset the local state.
    (RequireData().*mark.ids)().Add(id);
    // The mark is already stored, so listeners that ask see it set, and a listener's error does
    // not fail the call.
    try {
        (this->*mark.event).Raise(offer);
    } catch (...) {
        Log(LogLevel::Error, Platform::FullText(std::current_exception()));
    }
}

bool OffersService::IsOfferConsumed(const std::string& id) { return IsMarked(id, ConsumeMark); }

bool OffersService::IsOfferConsumed(const IOffer* offer) {
    if (!offer) throw Platform::ArgumentNullException("offer");
    return IsOfferConsumed(offer->Id());
}

void OffersService::ConsumeOffer(const std::string& id) { MarkOffer(id, ConsumeMark); }

void OffersService::ConsumeOffer(const IOffer* offer) {
    if (!offer) throw Platform::ArgumentNullException("offer");
    ConsumeOffer(offer->Id());
}

bool OffersService::IsOfferDismissed(const std::string& id) { return IsMarked(id, DismissMark); }

bool OffersService::IsOfferDismissed(const IOffer* offer) {
    if (!offer) throw Platform::ArgumentNullException("offer");
    return IsOfferDismissed(offer->Id());
}

void OffersService::DismissOffer(const std::string& id) { MarkOffer(id, DismissMark); }

void OffersService::DismissOffer(const IOffer* offer) {
    if (!offer) throw Platform::ArgumentNullException("offer");
    DismissOffer(offer->Id());
}

// ---- Synchronisation

void OffersService::SyncOffers() { SyncOffers(0.0f); }

void OffersService::SyncOffers(float delay) {
    auto sync = SyncOffersAsync(Mail::JoinedSync<SyncOffersResultPtr>::ToMilliseconds(delay),
                                Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(sync);
}

Platform::Task<SyncOffersResultPtr> OffersService::SyncOffersAsync(Platform::CancellationToken cancellationToken) {
    return SyncOffersAsync(0, std::move(cancellationToken));
}

Platform::Task<SyncOffersResultPtr> OffersService::SyncOffersAsync(std::int32_t delay,
                                                                   Platform::CancellationToken token) {
    return _syncOffers.Request(delay, [this, token] { return SyncOffersInternalAsync(token); });
}

Platform::Task<SyncOffersResultPtr> OffersService::SyncOffersInternalAsync(Platform::CancellationToken token) {
    auto wait = _syncOffers.WaitAsync(token);
    // The wait precedes StartSync, so a cancellation during it leaves no count to bring back.
    // Readiness is checked afterwards: a service that becomes ready during the delay passes.
    co_await wait;
    AssertReady();
    if (!_enabled) co_return SyncOffersResult::Empty();
    try {
        StartSync(ServiceName);
    } catch (...) {
        // The count rose: bring it back, and pair a start event a listener failed in.
        StopSync(ServiceName, SyncOffersResult::Empty());
        throw;
    }
    SyncOffersResultPtr result;
    const auto providers = _providers;
    if (providers.size() == 1) {
        // No accumulator is passed for a single provider, so its own result object comes back
        // unchanged, possibly null.
        auto sync = SyncOffersSafelyAsync(nullptr, providers.front(), token);
        result = co_await sync;
        if (!result) result = SyncOffersResult::Empty();
    } else {
        auto accumulated = std::make_shared<SyncOffersResult>();
        for (const auto& provider : providers) {
            auto sync = SyncOffersSafelyAsync(accumulated, provider, token);
            // The returned result is ignored because each call has already added its offers to the
            // shared accumulator.
            co_await sync;
        }
        result = std::move(accumulated);
    }
    StopSync(ServiceName, result);
    co_return result;
}

// Turns a failed provider synchronisation into a result, so the loop goes on to the next provider
// and the caller reaches its StopSync. A null accumulator means there is one provider.
Platform::Task<SyncOffersResultPtr> OffersService::SyncOffersSafelyAsync(std::shared_ptr<SyncOffersResult> accumulated,
                                                                         std::shared_ptr<IOffersProvider> provider,
                                                                         Platform::CancellationToken token) {
    Log(LogLevel::Information, provider->Id() + ": Offers synchronization started.");
    std::exception_ptr error;
    try {
        auto sync = provider->SyncOffersAsync(token);
        SyncOffersResultPtr result = co_await sync;
        if (accumulated && result) accumulated->UnionWith(*result);
        Log(LogLevel::Information, provider->Id() + ": Offers synchronization completed (has changes = " +
                                       Bool(result && result->HasChanges()) + ").");
        co_return result;
    } catch (...) {
        error = std::current_exception();
    }
    if (_logger)
        Loggers::LoggerExtensions::LogException(*_logger, provider->Id() + ": Failed to synchronize offers.", error,
                                                LogLevel::Error);
    if (!accumulated) accumulated = std::make_shared<SyncOffersResult>();
    // After a failure the offers the provider still holds are reported as unchanged, so they are
    // not missing from the result.
    if (auto offers = provider->Offers()) accumulated->AddOffers(*offers, OfferSyncStatus::Unchanged);
    co_return accumulated;
}

void OffersService::StartSync(const std::string& source) {
    // fetch_add returns the old count, so just the step from 0 to 1 goes on. A service run with
    // one nested provider run counts 1, 2, 1, 0. Each start needs its stop, or no later run would
    // be outermost.
    if (_syncCount.fetch_add(1, std::memory_order_acq_rel) + 1 != 1) return;
    Log(LogLevel::Information, "Offers synchronization started by " + source + ".");
    _syncStartRaised = false;
    // Throws when the service is not ready, while the flag is still false, so the matching
    // StopSync lowers the count without an event. The view kept here is the "before" side of the
    // comparison.
    _baseOffers = Offers();
    _needDropCaches = false;
    // Set before the raise, so a start event that a listener breaks is still followed by a
    // completion.
    _syncStartRaised = true;
    SyncOffersStarted.Raise();
}

void OffersService::StopSync(const std::string& source, const SyncOffersResultPtr& result) {
    const bool outermost = _syncCount.fetch_sub(1, std::memory_order_acq_rel) - 1 == 0;
    // Noted before the nesting check: a change reported by a nested run must drop the cache even
    // if the outermost result shows none.
    if (result && result->HasChanges()) _needDropCaches = true;
    if (!outermost) return;
    Log(LogLevel::Information, "Offers synchronization completed by " + source +
                                   " (has changes = " + Bool(result && result->HasChanges()) + ").");
    // Must precede the Offers call below, which would otherwise return the old view and compare it
    // with itself.
    if (_needDropCaches) DropOffersCache();
    auto base = std::exchange(_baseOffers, nullptr);
    // A synchronisation whose start was not raised (it began before the service was ready)
    // completes without an event.
    if (!std::exchange(_syncStartRaised, false)) return;
    // Skips rebuilding and comparing the joined offers when nobody listens.
    if (SyncOffersCompleted.ListenerCount() == 0) return;
    SyncOffersResultPtr raised = result ? result : SyncOffersResult::Empty();
    if (_providers.size() != 1) raised = OffersServiceUtils::MergeOffers(base.get(), *Offers());
    SyncOffersCompleted.Raise(raised);
}

// ---- Debug resets

void OffersService::ResetLocalState() { ResetLocalStateInternal(); }

void OffersService::ResetLocalStateInternal() {
    AssertReady();
    if (_enabled) {
        _dataProvider->Clear();
        _dataProvider->Delete();
        _dataProvider->LoadOrCreate();
        // The logger is not part of the stored file, so the fresh record needs it again before the
        // providers receive it.
        Data()->SetLogger(_logger);
        DropOffersCache();
        for (const auto& provider : _providers) provider->ResetLocalState(*Data());
    }
    Log(LogLevel::Information, "Offers service local state was resetted.");
}

Platform::Task<void> OffersService::ResetRemoteStateAsync(Platform::CancellationToken cancellationToken) {
    return ResetRemoteStateInternalAsync(std::move(cancellationToken));
}

Platform::Task<void> OffersService::ResetRemoteStateInternalAsync(Platform::CancellationToken token) {
    AssertReady();
    if (!_enabled) co_return;
    Log(LogLevel::Information, "Offers service remote state resetting.");
    std::vector<std::exception_ptr> errors;
    const auto providers = _providers;
    for (const auto& provider : providers) {
        // Caught per provider, so a failure does not keep the later ones from being reset.
        try {
            auto reset = provider->ResetRemoteStateAsync(token);
            co_await reset;
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (errors.empty()) {
        Log(LogLevel::Information, "Offers service remote state was sucessfully resetted.");
        co_return;
    }
    // One failure is rethrown as itself; two or more are wrapped together.
    std::exception_ptr error =
        errors.size() == 1 ? errors.front() : std::make_exception_ptr(Platform::AggregateException(std::move(errors)));
    Log(LogLevel::Error, "Failed to reset offers service remote state.\n" + Platform::FullText(error));
    std::rethrow_exception(error);
}

Platform::Task<bool> OffersService::TryResetRemoteStateAsync(Platform::CancellationToken cancellationToken) {
    AssertReady();
    // Needed here because the internal reset returns normally when disabled, which would read as
    // success. The readiness check stays outside the try, so its error is not turned into false.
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

}  // namespace Wendax::Offers
