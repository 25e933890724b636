#pragma once
// Signs in with a custom id given to it or kept in the connection data under "customId".
#include <string>

#include "backend/authenticators/CustomIdSignIn.h"

namespace Galvora {

/// The id read from the connection data is kept in the field on first use; a sign-in or link
/// that went through stores the id under "customId".
class CustomIdAuthenticator : public CustomIdSignIn {
public:
    CustomIdAuthenticator();
    explicit CustomIdAuthenticator(std::string customId);

    /// The field; when empty, filled from the connection data first.
    std::optional<std::string> GetCustomId(IConnectionData& data);
    std::string TypeName() const override { return "CustomIdAuthenticator"; }

protected:
    std::optional<std::string> SignInId(IConnectionData& data) override { return GetCustomId(data); }
    void Remember(IConnectionData& data, const std::string& id) override;

private:
    std::string _customId;
};

}  // namespace Galvora
