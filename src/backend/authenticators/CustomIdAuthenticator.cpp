/*
 * Supplies the shared custom-id sign-in with an id given at construction or read from the
 * connection data, and writes that id back once it has worked.
 */
#include "backend/authenticators/CustomIdAuthenticator.h"

#include "backend/connection/BackendClientData.h"

namespace Galvora {
namespace {

const CustomIdSignIn::Texts& CustomIdTexts() {
    // The texts are matched to the fields of Texts by position, so their order must follow the
    // struct's.
    static const CustomIdSignIn::Texts texts{
        "Account doesn't match custom ID: ",          "Skip authentication. Missing custom ID.",
        "Skip re-authentication. Missing custom ID.", "Authenticate with custom ID: ",
        "Re-authenticate with custom ID: ",           "Linking skipped. Custom ID is null or empty.",
        "Link custom id: "};
    return texts;
}

}  // namespace

CustomIdAuthenticator::CustomIdAuthenticator() : CustomIdSignIn(CustomIdTexts()) {}

CustomIdAuthenticator::CustomIdAuthenticator(std::string customId)
    : CustomIdSignIn(CustomIdTexts()), _customId(std::move(customId)) {}

std::optional<std::string> CustomIdAuthenticator::GetCustomId(IConnectionData& data) {
    // Once the field is filled, the connection data is not read again, so a later change of the
    // stored id has no effect on this object.
    if (_customId.empty()) _customId = data.GetString(BackendClientData::CustomIdKey).value_or(std::string());
    if (_customId.empty()) return std::nullopt;
    return _customId;
}

void CustomIdAuthenticator::Remember(IConnectionData& data, const std::string& id) {
    // Storing the id lets an authenticator built without one find it later.
    data.SetString(BackendClientData::CustomIdKey, id);
}

}  // namespace Galvora
