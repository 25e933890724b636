#pragma once
// Signs in with the engine's social user id as the account's custom id.
#include <optional>
#include <string>

#include "backend/authenticators/CustomIdSignIn.h"

namespace Galvora {

class EngineSocialAuthenticator : public CustomIdSignIn {
public:
    EngineSocialAuthenticator();
    explicit EngineSocialAuthenticator(std::string userId);

    /// The user id given, else the engine's social user's.
    std::optional<std::string> GetUserId() const;
    /// The engine's local social user's id while signed in; none otherwise or when empty.
    static std::optional<std::string> GetEngineSocialUserId();
    std::string TypeName() const override { return "EngineSocialAuthenticator"; }

    /// The lines of the engine-social methods.
    static const Texts& EngineSocialTexts();

protected:
    std::optional<std::string> SignInId(IConnectionData&) override { return GetUserId(); }

private:
    std::string _userId;
};

/// The engine-social method inside the migration: the id is the game-service player's, as older
/// builds signed in with it.
class EngineSocialAuthenticator1 : public CustomIdSignIn {
public:
    EngineSocialAuthenticator1() : CustomIdSignIn(EngineSocialAuthenticator::EngineSocialTexts()) {}

    /// None while nobody is signed in to the game service; else its account's id (none when empty).
    static std::optional<std::string> GetUserId();
    Platform::Task<BackendSessionPtr> AuthenticateInternalAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                LoggerPtr logger, bool create,
                                                                Platform::CancellationToken token) {
        return SignInAsync(std::move(client), std::move(data), std::move(logger), create, token);
    }
    std::string TypeName() const override { return "EngineSocialAuthenticator1"; }

protected:
    std::optional<std::string> SignInId(IConnectionData&) override { return GetUserId(); }
};

}  // namespace Galvora
