#pragma once
// The editable account of the signed-in user, kept by the backend client.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/client/IAccount.h"
#include "backend/connection/IBackendAuthenticator.h"
#include "platform/runtime/Cancellation.h"

namespace Galvora {

class IBackendClient;

/// Built by the client from the record the server returned after the connection opened; the
/// client disposes it when a newer record replaces it or the connection closes. A setter that
/// changes its field starts an update (or joins the running one); an update yields one frame
/// first, so fields set together go out together, sends every field as it is when its request is
/// built, and runs again after it ends when a field changed meanwhile, so no change is lost. An
/// update keeps the account, the client and the logger alive until it ends: a disposal while one
/// runs still gets its outcome logged. Main thread.
class Account final : public IAccount, public std::enable_shared_from_this<Account> {
    struct Private {};

public:
    /// The client is not owned: the client owns its account.
    static std::shared_ptr<Account> Create(std::weak_ptr<IBackendClient> client, BackendAccountPtr account,
                                           LoggerPtr logger, Platform::CancellationToken connectionToken);
    Account(Private, std::weak_ptr<IBackendClient> client, BackendAccountPtr account, LoggerPtr logger,
            Platform::CancellationToken connectionToken);

    bool IsSynchorized() const override { return _synchronized; }
    std::optional<std::string> UserId() const override;
    const std::string& UserName() const override { return _userName; }
    void SetUserName(std::string value) override { Change(_userName, std::move(value)); }
    const std::string& DisplayName() const override { return _displayName; }
    void SetDisplayName(std::string value) override { Change(_displayName, std::move(value)); }
    const std::string& AvatarUrl() const override { return _avatarUrl; }
    void SetAvatarUrl(std::string value) override { Change(_avatarUrl, std::move(value)); }
    const std::string& Locale() const override { return _locale; }
    void SetLocale(std::string value) override { Change(_locale, std::move(value)); }
    const std::string& Location() const override { return _location; }
    void SetLocation(std::string value) override { Change(_location, std::move(value)); }
    const std::string& Timezone() const override { return _timezone; }
    void SetTimezone(std::string value) override { Change(_timezone, std::move(value)); }
    std::optional<Platform::DateTime> CreateTime() const override { return _createTime; }
    void UpdateAccount() override;
    Platform::Task<void> UpdateAccountAsync() override;

    /// Drops the client, the record, the logger and the update task, and clears CreateTime; the
    /// fields stay readable, setters and updates throw from then on. A second call does nothing.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    void Change(std::string& field, std::string value);
    static Platform::Task<void> UpdateAsync(std::shared_ptr<Account> self);

    std::weak_ptr<IBackendClient> _client;
    BackendAccountPtr _account;
    LoggerPtr _logger;
    Platform::CancellationToken _connectionCancellationToken;
    Platform::Task<void> _updateAccountTask;
    bool _synchronized = false;
    bool _disposed = false;
    /// Counts field changes, so an update can tell whether its request still holds every field.
    std::uint64_t _changes = 0;
    std::string _userName;
    std::string _displayName;
    std::string _avatarUrl;
    std::string _locale;
    std::string _location;
    std::string _timezone;
    std::optional<Platform::DateTime> _createTime;
};

}  // namespace Galvora
