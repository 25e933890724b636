#include "AuthenticatorsTestSupport.h"

#include "app/HostRun.h"
#include "platform/core/AsciiText.h"
#include "platform/core/SecureRandom.h"
#include "platform/device/SystemInfo.h"
#include "platform/mobile/GameServicesClient.h"
#include "services/signin/GameSocialServiceConfig.h"
#include "services/signin/GameSocialServiceModule.h"

namespace AuthenticatorTests {

AuthenticatorTest::AuthenticatorTest() {
    Platform::Mobile::GameServicesClient::SetPlayer(Player, "Robin");
    Platform::SystemInfo::SetDeviceUniqueIdentifier(Device);
}

void AuthenticatorTest::StartGameService(bool signedIn) {
    host = TestSupport::RunHostToEnd([signedIn](Vornis::IAppHostBuilder& builder) {
        Wendax::GameSocialServiceModuleExtensions::AddGameSocialService(builder, [signedIn](Wendax::GameSocialServiceConfig& config) {
            config.Enabled = true;
            config.AuthenticateOnStart = signedIn;
        });
    });
}

std::shared_ptr<const Platform::GameBackend::ApiAccount> AuthenticatorTest::AccountOf(
    const Galvora::BackendSessionPtr& session) {
    auto task = client->GetAccountAsync(session);
    return Result(task);
}

std::string AuthenticatorTest::ServerCodeFor(const std::string& player) {
    return "gsc1." + Platform::AsciiText::Hex(player) + "." + Platform::SecureRandom::HexText(16);
}

}  // namespace AuthenticatorTests
