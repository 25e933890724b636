#pragma once
// The mail provider of the publisher's services: the signed-in player's letters, fetched through
// the backend client on connection and then periodically, their models kept in the mail service's
// state file, and the player's read and claimed marks reported to the server.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mail/GalvoraBaseMailProvider.h"
#include "mail/GalvoraMailProviderData.h"
#include "platform/core/Event.h"
#include "platform/runtime/Cancellation.h"

namespace Galvora {
class IBackendClient;
class IAccount;
}

namespace Wendax::Mail {

/// Takes the host's IBackendClient at configuration (the container's missing-service error
/// without one). A fetch needs a signed-in account (UnauthorizedAccessException "No connection to
/// server.", level Warning). An answer whose hash is the last one's keeps every letter while no
/// stored letter has expired; otherwise the models are rebuilt from the server letters (a stored
/// one reused while its hash is the server's), letters the server no longer lists kept until they
/// expire, and merged. A mark waits in "DeferredRead" / "DeferredClaim" until a report run (a
/// second after the mark, at once on connection and after each refresh, a minute after a failed
/// one) has told the server. Main thread.
class GalvoraMailProvider final : public GalvoraBaseMailProvider, public IMailServiceEventsHandler {
public:
    static constexpr const char* ProviderId = "GalvoraMailProvider";

    explicit GalvoraMailProvider(const GalvoraMailProviderConfig& config)
        : GalvoraBaseMailProvider(config), _enableLocalizationFallback(config.EnableLocalizationFallback) {}
    ~GalvoraMailProvider() override;

    const std::string& Id() const override;
    bool IsConnected() const { return _isConnected; }

    Platform::Task<void> ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    /// The model marked and the id queued for the server (a report run a second later when new).
    void OnLetterRead(const std::string& id) override;
    void OnLetterClaimed(const std::string& id) override;
    /// Also forgets the stored models, hash and queued marks, and takes the record again.
    void ResetLocalState(IMailServiceData& serviceData) override;
    /// The user data deleted and the server's letter states reset, while the provider is held.
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;

protected:
    Platform::Task<SyncLettersResultPtr> DoSyncLettersAsync(Platform::CancellationToken token) override;

private:
    void OnAccountChanged(const std::shared_ptr<Galvora::IAccount>& account);
    void AssertConnected(std::optional<Loggers::LogLevel> level) const;
    void ProcessDeferredOperations(std::int32_t delay);
    void CancelDeferredOperations();
    Platform::Task<void> ProcessDeferredOperationsAsync(Platform::CancellationToken token);
    Platform::Task<void> ProcessDeferredAsync(bool claims, Platform::CancellationToken token);

    std::shared_ptr<Galvora::IBackendClient> _client;
    std::shared_ptr<GalvoraMailProviderData> _data;
    bool _enableLocalizationFallback;
    bool _isConnected = false;
    std::int32_t _deferredOperationsDelay = -1;
    Platform::Task<void> _deferredOperationsTask;
    std::vector<Platform::Task<void>> _cancelledDeferredOperations;
    std::unique_ptr<Platform::CancellationTokenSource> _deferredOperationsCts;
    Platform::Subscription _accountSubscription;
};

}  // namespace Wendax::Mail
