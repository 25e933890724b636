#pragma once
// The account the Android game service signed in.
#include <string>

#include "services/signin/IGooglePlayGamesAccount.h"

namespace Wendax {

/// Id and display name as the game-services client gave them at sign-in.
class GooglePlayGamesAccount : public IGooglePlayGamesAccount {
public:
    GooglePlayGamesAccount(std::string id, std::string name) : _id(std::move(id)), _name(std::move(name)) {}

    const std::string& Id() const override { return _id; }
    const std::string& Name() const { return _name; }
    /// Asks the client for server-side access (no forced refresh) and waits frame by frame.
    Platform::Task<std::string> RequestUserTokenAsync(Platform::CancellationToken cancellation) override;

    static constexpr const char* NoServerCodeMessage =
        "Failed to request server side access token. Maybe web-client id is not specified in GPGS settings.";

private:
    std::string _id;
    std::string _name;
};

}  // namespace Wendax
