#pragma once
// The sign-in with an id as the account's custom id, shared by the custom-id and the two
// engine-social methods; they differ in where the id comes from and in their log texts.
#include <optional>
#include <string>

#include "backend/connection/IBackendAuthenticator.h"

namespace Galvora {

class CustomIdSignIn : public IBackendAuthenticator {
public:
    /// The lines of one method; ids are appended to the prefixes masked.
    struct Texts {
        const char* mismatchPrefix;  // + "'" + id + "'"
        const char* skipped;
        const char* skippedAgain;
        const char* signInPrefix;
        const char* signInAgainPrefix;
        const char* linkSkipped;
        const char* linkPrefix;
    };

    /// False only when both this method's id and the account's custom id are there and differ.
    Platform::Task<bool> IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data, LoggerPtr logger,
                                                   Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data, LoggerPtr logger,
                                                        Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> ReauthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                          LoggerPtr logger, Platform::CancellationToken token) override;
    /// Links the id as the account's custom id, unless the account has it already.
    Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session, BackendAccountPtr account,
                                   ConnectionDataPtr data, LoggerPtr logger, Platform::CancellationToken token) override;

protected:
    explicit CustomIdSignIn(const Texts& texts) : _texts(texts) {}

    /// The id to sign in with; none (or empty) when the method does not apply.
    virtual std::optional<std::string> SignInId(IConnectionData& data) = 0;
    /// After a sign-in that gave a session, and after a link.
    virtual void Remember(IConnectionData&, const std::string&) {}
    /// Signs in with the id, creating the account with `create`; no session without an id.
    Platform::Task<BackendSessionPtr> SignInAsync(BackendClientPtr client, ConnectionDataPtr data, LoggerPtr logger,
                                                  bool create, Platform::CancellationToken token);

private:
    std::optional<std::string> Id(IConnectionData& data);

    Texts _texts;
};

}  // namespace Galvora
