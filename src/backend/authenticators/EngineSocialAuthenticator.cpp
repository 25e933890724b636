/*
 * Finds the user ids for the two engine-social sign-in methods, which present them as custom ids
 * through CustomIdSignIn. One takes a given id or the engine's local user, the other the
 * game-service account. Neither overrides Remember, so the id is not written to the connection
 * data and is looked up again at each use.
 */
#include "backend/authenticators/EngineSocialAuthenticator.h"

#include "backend/authenticators/AuthenticatorSupport.h"
#include "platform/mobile/SocialLocalUser.h"
#include "services/signin/IGameSocialService.h"

namespace Galvora {

const CustomIdSignIn::Texts& EngineSocialAuthenticator::EngineSocialTexts() {
    static const Texts texts{"Account doesn't match EngineSocial user ID: ",
                             "Authentication skipped. EngineSocial user ID is null or empty.",
                             "Re-authentication skipped. EngineSocial user ID is null or empty.",
                             "Authenticate with EngineSocial user ID: ",
                             "Re-authenticate with EngineSocial user ID: ",
                             "Linking skipped. EngineSocial user ID is null or empty.",
                             "Link EngineSocial user ID: "};
    return texts;
}

EngineSocialAuthenticator::EngineSocialAuthenticator() : CustomIdSignIn(EngineSocialTexts()) {}

EngineSocialAuthenticator::EngineSocialAuthenticator(std::string userId)
    : CustomIdSignIn(EngineSocialTexts()), _userId(std::move(userId)) {}

std::optional<std::string> EngineSocialAuthenticator::GetUserId() const {
    // An id given at construction wins, whether or not the engine's user is signed in.
    if (!_userId.empty()) return _userId;
    return GetEngineSocialUserId();
}

std::optional<std::string> EngineSocialAuthenticator::GetEngineSocialUserId() {
    if (!Platform::Mobile::SocialLocalUser::Authenticated()) return std::nullopt;
    auto id = Platform::Mobile::SocialLocalUser::Id();
    if (id.empty()) return std::nullopt;
    return id;
}

std::optional<std::string> EngineSocialAuthenticator1::GetUserId() {
    auto* service = Authenticators::GameSocialService();
    // The sign-in state is checked separately because GameSocialAccountId looks at the current
    // account alone and does not ask whether the player is authenticated.
    if (!service || !service->IsAuthenticated()) return std::nullopt;
    auto id = Authenticators::GameSocialAccountId();
    if (!id || id->empty()) return std::nullopt;
    return id;
}

}  // namespace Galvora
