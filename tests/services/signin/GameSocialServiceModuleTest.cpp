/*
 * Runs a host with the game social module added and checks what has happened by each stage. The
 * service is already in the container when configure actions run, but the caller's configuration
 * action is called later, in the run step. That step then starts the service with the logger and
 * the start-up sign-in the action asked for.
 */
#include "services/signin/GameSocialServiceModule.h"

#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "services/signin/GameSocialService_GooglePlayGames.h"

namespace {

using namespace Wendax;
using Platform::Mobile::GameServicesClient;
using Platform::Mobile::SignInStatus;

class GameSocialServiceModuleTest : public SignInTests::SignInTest {};

TEST_F(GameSocialServiceModuleTest, TheRunStepConfiguresAndStartsTheRegisteredService) {
    // Only the interactive status is set; the final check relies on the silent attempt finding no
    // session.
    GameServicesClient::SetInteractiveSignInStatus(SignInStatus::Success);
    bool registeredAtConfigure = false;
    int actionCalls = 0;
    auto logger = std::make_shared<SignInTests::RecordingLogger>();
    auto builder = Vornis::AppHost::CreateDefault();
    GameSocialServiceModuleExtensions::AddGameSocialService(*builder, [&](GameSocialServiceConfig& config) {
        ++actionCalls;
        config.AuthenticateOnStart = true;
        config.Loggers = {logger};
    });
    // The probe looks into the container during the configure stage, between registration and the
    // run step. It fails if the configuration action has already been called by then.
    Vornis::AppHostActionExtensions::AddConfigureAction(*builder, "Probe", [&](Vornis::IAppHost& host) {
        registeredAtConfigure =
            Vornis::Ioc::ServiceProviderExtensions::GetService<IGameSocialService>(host.ServiceContainer()) != nullptr;
        EXPECT_EQ(0, actionCalls) << "the configuration is built in the run step";
    });
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    Drive(run, 100);
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());

    auto service = Vornis::Ioc::ServiceProviderExtensions::GetService<IGameSocialService>(host->ServiceContainer());
    EXPECT_TRUE(registeredAtConfigure);
    // The container is asked for the interface, so the cast is what shows which implementation was
    // registered.
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<GameSocialService_GooglePlayGames>(service));
    EXPECT_EQ(1, actionCalls);
    EXPECT_TRUE(service->IsEnabled());
    EXPECT_TRUE(service->IsAuthenticated()) << "no session, then the start-up sign-in";
    // The logger was handed over inside the action, so a line in it proves that the configuration
    // reached the service.
    EXPECT_FALSE(logger->lines.empty());
}

}  // namespace
