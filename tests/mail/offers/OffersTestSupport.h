#pragma once
// The offers service on a host of the test's own (the real host, module steps and storage
// service), a recording log, offers and a provider under the test's control.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "framework/LogLevel.h"
#include "framework/RecordingLogger.h"
#include "mail/offers/IOffersProvider.h"
#include "mail/offers/Offer.h"
#include "mail/offers/OfferModel.h"
#include "mail/offers/OffersService.h"
#include "mail/offers/OffersServiceConfig.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace OffersTests {

/// An offer with a public constructor; valid unless told otherwise.
class TestOffer final : public Wendax::Offers::Offer {
public:
    explicit TestOffer(std::string id, std::optional<std::string> hash = std::nullopt,
                       std::optional<Platform::DateTime> startTime = std::nullopt,
                       std::optional<Platform::DateTime> endTime = std::nullopt, bool valid = true)
        : Offer(std::move(id), std::move(hash), Wendax::Offers::OfferType::Simple, startTime, endTime),
          _valid(valid) {}
    /// From a model, as a provider's factory makes one.
    explicit TestOffer(const Wendax::Offers::IOfferModel& model)
        : Offer(model.Id(), model.Hash(), model.Type(), model.StartTime(), model.EndTime()) {}
    bool IsValid() const override { return _valid; }

private:
    bool _valid = true;
};

Wendax::Offers::OfferPtr MakeOffer(const std::string& id, std::optional<std::string> hash = std::nullopt);
std::shared_ptr<Wendax::Offers::OffersCollection<Wendax::Offers::IOffer>> MakeOffers(
    const std::vector<Wendax::Offers::OfferPtr>& offers);
Wendax::Offers::OfferModel Model(const std::string& id, std::optional<std::string> hash = std::nullopt);

/// Statuses by offer id, in the result's order: "a:Added".
std::vector<std::string> Items(const Wendax::Offers::ISyncOffersResult& result);
std::vector<std::string> Ids(const Wendax::Offers::IOffersReadOnlyCollection<Wendax::Offers::IOffer>& offers);

/// The message of the error the call throws, or "no error".
std::string ErrorMessage(const std::function<void()>& call);

/// A provider whose offers and next synchronisation the test sets: the synchronisation raises the
/// events, takes `nextOffers` (when set) and reports their difference from the offers it had, or
/// fails with `failNext`. It records what the service tells it; `syncOnRun` makes its run step
/// start a synchronisation of its own.
class FakeOffersProvider final : public Wendax::Offers::IOffersProvider,
                                 public Wendax::Offers::IOffersServiceEventsHandler {
public:
    explicit FakeOffersProvider(std::string id, std::vector<Wendax::Offers::OfferPtr> offers = {});

    const std::string& Id() const override { return _id; }
    Wendax::Offers::OffersView Offers() const override { return _offers; }
    Wendax::Offers::ProviderSyncStarted& SyncOffersStarted() override { return _started; }
    Wendax::Offers::ProviderSyncCompleted& SyncOffersCompleted() override { return _completed; }
    Platform::Task<void> ConfigureAsync(Wendax::Offers::IOffersServiceData& serviceData,
                                        Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    Platform::JsonValue SerializeOffer(const Wendax::Offers::IOffer& offer) const override;
    Wendax::Offers::OfferPtr DeserializeOffer(const Platform::JsonValue& jobj) const override;
    Platform::Task<Wendax::Offers::SyncOffersResultPtr> SyncOffersAsync(Platform::CancellationToken token) override;
    void ResetLocalState(Wendax::Offers::IOffersServiceData& serviceData) override;
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;
    void OnConsumeOffer(const std::string& id) override { consumeCalls.push_back(id); }
    void OnConsumeOfferPublication(const std::string&) override {}
    void OnDismissOffer(const std::string& id) override { dismissCalls.push_back(id); }
    void OnDismissOfferPublication(const std::string&) override {}
    void OnApplicationPause() override {}
    void OnApplicationResume(float inactiveTime) override { resumes.push_back(inactiveTime); }

    std::optional<std::vector<Wendax::Offers::OfferPtr>> nextOffers;
    std::exception_ptr failNext;
    std::exception_ptr failRemoteReset;
    bool syncOnRun = false;
    int syncs = 0;
    int localResets = 0;
    std::vector<std::string> consumeCalls;
    std::vector<std::string> dismissCalls;
    std::vector<float> resumes;
    /// What the service's start listener threw at the provider, in order.
    std::vector<std::string> startErrors;
    /// The record it took at configure and at each local reset.
    std::shared_ptr<Wendax::Offers::OfferModel> record;

private:
    std::string _id;
    std::shared_ptr<Wendax::Offers::OffersCollection<Wendax::Offers::IOffer>> _offers;
    Wendax::Offers::ProviderSyncStarted _started;
    Wendax::Offers::ProviderSyncCompleted _completed;
};

/// What the service's events told, in order.
struct ServiceEvents {
    int started = 0;
    std::vector<Wendax::Offers::SyncOffersResultPtr> completed;
    std::vector<std::string> consumed;
    std::vector<std::string> dismissed;
};

class OffersTest : public TestSupport::FrameLoopTest {
protected:
    TestSupport::TempDataFolder _folder;
    std::shared_ptr<TestSupport::RecordingLogger> _log = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Vornis::IAppHost> _host;

    static Wendax::Offers::OffersService& Service() { return Wendax::Offers::OffersService::Instance(); }

    /// Runs a host of the storage service and the offers service, configured with the providers,
    /// the switch and the test's log, to its end (a failed run fails the test).
    void StartOffers(std::vector<std::shared_ptr<Wendax::Offers::IOffersProvider>> providers, bool enabled = true);
    /// The running host's root object.
    Platform::GameObject& HostObject();
    /// The service's events from now on.
    std::shared_ptr<ServiceEvents> RecordEvents();
    /// The quit path's pause (every autosave record written), then a fresh process on the same
    /// data folder.
    void Restart();

    /// The messages logged at that level, in order.
    std::vector<std::string> Logged(Wendax::Loggers::LogLevel level) const;
    std::string StatePath() const;
    /// The state file's text ("" when there is none).
    std::string ReadStateFile() const;
    void WriteStateFile(const std::string& text) const;
};

}  // namespace OffersTests
