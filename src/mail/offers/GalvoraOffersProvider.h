#pragma once
// The offers provider of the publisher's services: offers generated for the signed-in player,
// fetched through the backend client on connection and then periodically, their records kept in
// the offers service's state file.
#include <memory>
#include <string>

#include "mail/offers/GalvoraBaseOffersProvider.h"
#include "mail/offers/GalvoraOffersProviderData.h"
#include "platform/core/Event.h"

namespace Galvora {
class IBackendClient;
class IAccount;
}

namespace Wendax::Offers {

/// Takes the host's IBackendClient at configuration (the container's missing-service error
/// without one). A fetch needs a signed-in account (UnauthorizedAccessException "No connection to
/// server.", level Warning). An answer whose hash is the last one's keeps every offer; otherwise
/// the records are rebuilt from the server offers (a stored one reused while its hash is the
/// server's) and merged. A server offer without an offer type is logged and left out of the
/// answer: its held offer, if any, stays with its record. Main thread.
class GalvoraOffersProvider final : public GalvoraBaseOffersProvider {
public:
    static constexpr const char* ProviderId = "GalvoraOffersProvider";

    explicit GalvoraOffersProvider(const GalvoraOffersProviderConfig& config) : GalvoraBaseOffersProvider(config) {}

    const std::string& Id() const override;
    /// The backend client has a signed-in account.
    bool IsConnected() const { return _isConnected; }

    Platform::Task<void> ConfigureAsync(IOffersServiceData& serviceData, Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    /// Also forgets the stored records and the last answer's hash, and takes the record again.
    void ResetLocalState(IOffersServiceData& serviceData) override;
    /// The user data deleted and the server's offers reset, while the provider is held.
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;

protected:
    const GalvoraOfferModel* FindOfferModel(const std::string& id) const override;
    Platform::Task<SyncOffersResultPtr> DoSyncOffersAsync(Platform::CancellationToken token) override;

private:
    void OnAccountChanged(const std::shared_ptr<Galvora::IAccount>& account);
    void AssertConnected(std::optional<Loggers::LogLevel> level) const;
    Platform::Task<void> ResetRemoteStateInternalAsync(Platform::CancellationToken token);

    std::shared_ptr<Galvora::IBackendClient> _client;
    std::shared_ptr<GalvoraOffersProviderData> _data;
    bool _isConnected = false;
    Platform::Subscription _accountSubscription;
};

}  // namespace Wendax::Offers
