#include "AuthenticatorsTestSupport.h"

#include "app/HostRun.h"
#include "platform/device/SystemInfo.h"
#include "services/signin/GameSocialServiceConfig.h"
#include "services/signin/GameSocialServiceModule.h"

namespace AuthenticatorTests {

AuthenticatorTest::AuthenticatorTest() {
    Platform::Mobile::GameServicesClient::SetPlayerKey(PlayerKey);
    Platform::Mobile::GameServicesClient::SetServer(LocalServer().BaseUrl());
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
    return LocalServer().Accounts().IssueGameServiceCode(player);
}

}  // namespace AuthenticatorTests
