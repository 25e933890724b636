/*
 * Drives the offers service in tests: it makes offers, a provider whose next synchronisation the
 * test scripts, and a host that runs the service with both. A synchronisation raises the start
 * event, settles on one outcome from the fields the test has set, and raises the completion event
 * before its task is returned. StartOffers must come before HostObject, which reads the running
 * host. Restart drops that host but keeps the folder and the log, so a second StartOffers works on
 * the state file left by the first.
 */
#include "OffersTestSupport.h"

#include <fstream>
#include <sstream>

#include "app/HostRun.h"
#include "app/storage/StorageServiceExtensions.h"
#include "mail/offers/OffersServiceModule.h"
#include "mail/offers/OffersServiceUtils.h"
#include "platform/core/Application.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace OffersTests {

using namespace Wendax::Offers;

OfferPtr MakeOffer(const std::string& id, std::optional<std::string> hash) {
    return std::make_shared<TestOffer>(id, std::move(hash));
}

std::shared_ptr<OffersCollection<IOffer>> MakeOffers(const std::vector<OfferPtr>& offers) {
    return std::make_shared<OffersCollection<IOffer>>(offers);
}

OfferModel Model(const std::string& id, std::optional<std::string> hash) {
    OfferModel model;
    model.SetId(id);
    model.SetHash(std::move(hash));
    return model;
}

// Only Platform exceptions become text; an exception of another type passes through to the test.
std::string ErrorMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Exception& e) {
        return e.Message();
    }
    return "no error";
}

FakeOffersProvider::FakeOffersProvider(std::string id, std::vector<OfferPtr> offers)
    : _id(std::move(id)), _offers(MakeOffers(offers)) {}

Platform::Task<void> FakeOffersProvider::ConfigureAsync(IOffersServiceData& serviceData, Platform::CancellationToken) {
    record = serviceData.ResolveProviderData<OfferModel>(_id, true);
    return Platform::CompletedTask();
}

Platform::Task<void> FakeOffersProvider::RunAsync(Platform::CancellationToken token) {
    // The task is dropped, so a failed synchronisation does not fail the run step; it shows only
    // through the events and counters.
    if (syncOnRun) (void)SyncOffersAsync(token);
    return Platform::CompletedTask();
}

Platform::JsonValue FakeOffersProvider::SerializeOffer(const IOffer& offer) const {
    // Only the id and the hash are carried over. An offer read back has the model's defaults for
    // its type and times, and is valid.
    return Platform::RecordSerializer::ToDocument(Model(offer.Id(), offer.Hash()));
}

OfferPtr FakeOffersProvider::DeserializeOffer(const Platform::JsonValue& jobj) const {
    return std::make_shared<TestOffer>(*Platform::RecordSerializer::FromDocument<OfferModel>(jobj));
}

Platform::Task<SyncOffersResultPtr> FakeOffersProvider::SyncOffersAsync(Platform::CancellationToken) {
    ++syncs;
    // A provider handles its start listeners' errors: the synchronisation still completes.
    std::exception_ptr error;
    try {
        _started.Raise(*this);
    } catch (const Platform::Exception& e) {
        startErrors.push_back(e.Message());
        error = std::current_exception();
    }
    // The exchange makes failNext fail one synchronisation only. A listener's error goes first and
    // leaves failNext set, so the synchronisation after it fails with that one.
    if (!error) error = std::exchange(failNext, nullptr);
    if (error) {
        // Listeners hear of a completion even on failure. The offers and nextOffers are left as
        // they were, so a later synchronisation can still take them.
        _completed.Raise(*this, std::make_shared<const SyncOffersResult>(*_offers, OfferSyncStatus::Unchanged));
        return Platform::Task<SyncOffersResultPtr>::FromException(error);
    }
    SyncOffersResultPtr result;
    if (nextOffers) {
        // An empty list is not the same as an unset one: it replaces the offers with none. The
        // merge compares against the old collection, so _offers is replaced after it, yet before
        // the event, where listeners may ask for Offers().
        auto next = MakeOffers(*std::exchange(nextOffers, std::nullopt));
        result = OffersServiceUtils::MergeOffers(_offers.get(), *next);
        _offers = next;
    } else {
        result = std::make_shared<const SyncOffersResult>(*_offers, OfferSyncStatus::Unchanged);
    }
    _completed.Raise(*this, result);
    return Platform::FromResult(result);
}

void FakeOffersProvider::ResetLocalState(IOffersServiceData& serviceData) {
    ++localResets;
    _offers->Clear();
    record = serviceData.ResolveProviderData<OfferModel>(_id, true);
}

Platform::Task<void> FakeOffersProvider::ResetRemoteStateAsync(Platform::CancellationToken) {
    // Unlike failNext this is not cleared, so remote resets keep failing until the test sets it to
    // null.
    if (failRemoteReset) return Platform::Task<void>::FromException(failRemoteReset);
    return Platform::CompletedTask();
}

void OffersTest::StartOffers(std::vector<std::shared_ptr<IOffersProvider>> providers, bool enabled) {
    _host = TestSupport::RunHostToEnd([&](Vornis::IAppHostBuilder& builder) {
        Vornis::Storage::StorageServiceExtensions::AddStorageService(builder);
        OffersServiceModuleExtensions::AddOffersService(builder, [&](OffersServiceConfig& config) {
            config.Enabled = enabled;
            config.Providers = providers;
            config.Loggers.push_back(_log);
        });
    });
}

Platform::GameObject& OffersTest::HostObject() {
    return dynamic_cast<Platform::Component&>(_host->SceneObject()).GetGameObject();
}

std::shared_ptr<ServiceEvents> OffersTest::RecordEvents() {
    auto events = std::make_shared<ServiceEvents>();
    // Each lambda holds its own copy of the pointer, so the recorder lives as long as the
    // subscriptions, even if the caller lets go of it.
    Service().SyncOffersStarted.SubscribeForever([events] { ++events->started; });
    Service().SyncOffersCompleted.SubscribeForever(
        [events](const SyncOffersResultPtr& result) { events->completed.push_back(result); });
    Service().OfferConsumed.SubscribeForever([events](const OfferPtr& offer) { events->consumed.push_back(offer->Id()); });
    Service().OfferDismissed.SubscribeForever(
        [events](const OfferPtr& offer) { events->dismissed.push_back(offer->Id()); });
    return events;
}

void OffersTest::Restart() {
    // The pause has to come while the host is alive, because that is when the autosave records are
    // written.
    Loop().SetApplicationPaused(true);
    _host.reset();
    Platform::ProcessState::ResetForTests();
    Platform::Application::SetPersistentDataPath(_folder.Path());
}

std::vector<std::string> OffersTest::Logged(Wendax::Loggers::LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& line : _log->lines)
        if (line.level == level) messages.push_back(line.message);
    return messages;
}

std::string OffersTest::StatePath() const { return _folder.PathOf(OffersService::FileName); }

std::string OffersTest::ReadStateFile() const {
    std::ifstream file(StatePath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// host reads it. Earlier content is replaced.
void OffersTest::WriteStateFile(const std::string& text) const { std::ofstream(StatePath()) << text; }

std::vector<std::string> Items(const ISyncOffersResult& result) {
    // Indexed by the status's numeric value, so the names must keep the order of OfferSyncStatus,
    // and a new status needs a name here.
    static const char* const names[] = {"Unchanged", "Changed", "Added", "Removed"};
    std::vector<std::string> items;
    for (const auto& item : result.Items())
        items.push_back(item.Offer()->Id() + ":" + names[static_cast<int>(item.Status())]);
    return items;
}

std::vector<std::string> Ids(const IOffersReadOnlyCollection<IOffer>& offers) {
    std::vector<std::string> ids;
    for (const auto& offer : offers) ids.push_back(offer->Id());
    return ids;
}

}  // namespace OffersTests
