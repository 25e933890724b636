#include "mail/offers/GalvoraOffersProvider.h"

#include <exception>
#include <utility>

#include "app/AppHost.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/client/IAccount.h"
#include "backend/client/IBackendClient.h"
#include "backend/publisher/FetchResults.h"
#include "backend/publisher/PublisherCalls.h"
#include "framework/LoggerExtensions.h"
#include "mail/ProviderErrors.h"
#include "mail/offers/OffersServiceUtils.h"
#include "platform/core/Errors.h"

namespace Wendax::Offers {
namespace {

using Loggers::LogLevel;

}  // namespace

const std::string& GalvoraOffersProvider::Id() const {
    static const std::string id = ProviderId;
    return id;
}

Platform::Task<void> GalvoraOffersProvider::ConfigureAsync(IOffersServiceData& serviceData,
                                                           Platform::CancellationToken token) {
    auto configure = GalvoraBaseOffersProvider::ConfigureAsync(serviceData, token);
    co_await configure;
    auto* host = Vornis::AppHost::Instance();
    if (!host) throw Platform::InvalidOperationException("No application host is attached.");
    _client = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<Galvora::IBackendClient>(
        host->ServiceContainer());
    _data = serviceData.ResolveProviderData<GalvoraOffersProviderData>(Id(), true);
    // Expired records become offers too: the offers themselves say they are expired.
    _offers = _data->Offers ? CreateOffers(*_data->Offers) : std::make_shared<OffersCollection<IOffer>>();
}

Platform::Task<void> GalvoraOffersProvider::RunAsync(Platform::CancellationToken token) {
    auto run = GalvoraBaseOffersProvider::RunAsync(token);
    co_await run;
    _accountSubscription = _client->AccountChanged().Subscribe(
        [this](const Galvora::AccountPtr& account) { OnAccountChanged(account); });
    OnAccountChanged(_client->Account());
}

void GalvoraOffersProvider::OnAccountChanged(const std::shared_ptr<Galvora::IAccount>& account) {
    if (account) {
        _isConnected = true;
        Log(LogLevel::Debug, Id() + ": Connection is open (User = " + account->UserId().value_or("") + ").");
        if (CanSync()) SyncOffers();
        return;
    }
    _isConnected = false;
    Log(LogLevel::Debug, Id() + ": Connection closed.");
    SuspendSyncOffersCycle();
}

void GalvoraOffersProvider::AssertConnected(std::optional<Loggers::LogLevel> level) const {
    if (_isConnected) return;
    Mail::UnauthorizedAccessException error("No connection to server.");
    if (level) throw Loggers::SetLogLevel(std::move(error), *level);
    throw error;
}

const GalvoraOfferModel* GalvoraOffersProvider::FindOfferModel(const std::string& id) const {
    return _data ? _data->FindOffer(id) : nullptr;
}

Platform::Task<SyncOffersResultPtr> GalvoraOffersProvider::DoSyncOffersAsync(Platform::CancellationToken token) {
    AssertConnected(LogLevel::Warning);
    auto write = TryWriteUserDataAsync(token);
    co_await write;
    const auto versions = _versions;
    const auto group = _group;
    auto fetch = _client->ExecuteAsync<std::shared_ptr<const Galvora::IFetchOffersResult>>(
        [versions, group](const Galvora::BackendClientPtr& client, const Galvora::BackendSessionPtr& session,
                          Platform::CancellationToken callToken) {
            return Galvora::BackendOffersExtensions::FetchOffersAsync(client, session, versions, group, {},
                                                                     std::move(callToken));
        },
        token);
    auto response = co_await fetch;
    const auto& serverOffers = response->Offers();
    auto result = std::make_shared<SyncOffersResult>(serverOffers.size());

    if (Galvora::HashableExtensions::HasHash(*response) && response->Hash() == _data->LastResponseHash) {
        result->AddOffers(*_offers, OfferSyncStatus::Unchanged);
        co_return result;
    }

    // The stored records by id; a record named twice in a damaged file counts once, by its first.
    Platform::OrderedMap<std::string, const GalvoraOfferModel*> oldModels;
    if (_data->Offers)
        for (const auto& model : *_data->Offers) oldModels.try_emplace(model.Id(), &model);
    std::vector<GalvoraOfferModel> models;
    models.reserve(serverOffers.size());
    for (const auto& serverOffer : serverOffers) {
        const auto* const* held = oldModels.TryGetValue(serverOffer->PublicationId());
        if (held && (*held)->Hash() == serverOffer->Hash()) {
            models.push_back(**held);
            continue;
        }
        // One offer the server sends without its type must not keep the others from arriving: it
        // is left out, and a record stored for it stays, with its offer.
        if (!serverOffer->OfferType()) {
            Log(LogLevel::Error, Id() + ": Offer '" + serverOffer->PublicationId() + "' has no offer type.");
            if (held) models.push_back(**held);
            continue;
        }
        models.emplace_back(*serverOffer);
    }
    auto oldOffers = OffersServiceUtils::CreateOffersDictionary(_offers.get());
    auto newOffers = std::make_shared<OffersCollection<IOffer>>();
    OffersServiceUtils::MergeOffers(
        models, oldOffers, *newOffers, [this](GalvoraOfferModel& model) { return CreateOfferSafely(model); }, result,
        _logger.get());
    _data->LastResponseHash = response->Hash();
    if (result->HasChanges()) {
        _offers = std::move(newOffers);
        _data->Offers = std::move(models);
    }
    co_return result;
}

void GalvoraOffersProvider::ResetLocalState(IOffersServiceData& serviceData) {
    GalvoraBaseOffersProvider::ResetLocalState(serviceData);
    if (_data) _data->Clear();
    _data = serviceData.ResolveProviderData<GalvoraOffersProviderData>(Id(), true);
}

Platform::Task<void> GalvoraOffersProvider::ResetRemoteStateAsync(Platform::CancellationToken token) {
    AssertConnected(std::nullopt);
    LockState();
    std::exception_ptr error;
    try {
        auto deleting = DeleteUserDataAsync(token);
        auto resetting = _client->ExecuteAsync(
            [](const Galvora::BackendClientPtr& client, const Galvora::BackendSessionPtr& session,
               Platform::CancellationToken callToken) {
                return Galvora::BackendOffersExtensions::ResetDevOffersAsync(client, session, {}, std::move(callToken));
            },
            token);
        co_await deleting;
        co_await resetting;
    } catch (...) {
        error = std::current_exception();
    }
    UnlockState();
    if (error) std::rethrow_exception(error);
}

}  // namespace Wendax::Offers
