/*
 * Checks the service that owns the touches switch and the back button stack, first by itself and
 * then as a host module registers it. The service has no controllers until Run, which takes those
 * in the configuration and fills gaps with the Input System kinds. Afterwards the extension
 * helpers reach the stack through the service, and its enabled flag drives both controllers. The
 * host tests cover the choice between module and fallback, and the lookup with no host running.
 */
#include "ui/screens/CommonUserInputService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "app/HostRun.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "framework/UserInputService.h"
#include "framework/host/HostSupport.h"
#include "ui/screens/InputSystemBackButtonController.h"
#include "ui/screens/InputSystemTouchesController.h"
#include "ui/screens/UserInputServiceExtensions.h"
#include "ui/screens/UserInputServiceModule.h"

namespace {

using namespace Wendax;
using ScreensTests::ScriptedHandler;

/// A touches switch that remembers what it was told.
class RecordingTouches : public ITouchesController {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    bool enabled = true;
};

class UserInputServiceTest : public HostSupport::HostWorldTest {};

TEST_F(UserInputServiceTest, RunTakesTheConfiguredControllersOrTheInputSystemKinds) {
    CommonUserInputService defaults;
    EXPECT_EQ(nullptr, defaults.TouchesController()) << "none before the service runs";
    std::vector<std::string> journal;
    ScriptedHandler handler("early", journal);
    // There is no back button controller to hold the handler before Run. The count of 0 below
    // shows that it is not queued for later either.
    UserInputServiceExtensions::AddBackButtonHandler(defaults, handler);  // dropped silently
    // An empty configuration leaves both controllers unset, so Run creates the defaults.
    defaults.Run({});
    EXPECT_NE(nullptr, dynamic_cast<InputSystemTouchesController*>(defaults.TouchesController()));
    auto* backButton = dynamic_cast<InputSystemBackButtonController*>(defaults.BackButtonController());
    ASSERT_NE(nullptr, backButton);
    EXPECT_EQ(0u, backButton->Count());

    auto touches = std::make_shared<RecordingTouches>();
    auto stack = std::make_shared<BackButtonController>();
    CommonUserInputService configured;
    // The service uses the very objects it is given, which lets the test watch its effects through
    // touches and stack.
    configured.Run({touches, stack});
    EXPECT_EQ(touches.get(), configured.TouchesController());
    EXPECT_EQ(stack.get(), configured.BackButtonController());
    UserInputServiceExtensions::AddBackButtonHandler(configured, handler);
    EXPECT_EQ(1u, stack->Count());
    UserInputServiceExtensions::RemoveBackButtonHandler(configured, handler);
    EXPECT_EQ(0u, stack->Count());

    // One switch on the service is passed on to both controllers, in both directions.
    configured.SetIsEnabled(false);
    EXPECT_FALSE(configured.IsEnabled());
    EXPECT_FALSE(touches->enabled);
    EXPECT_FALSE(stack->IsEnabled());
    configured.SetIsEnabled(true);
    EXPECT_TRUE(touches->enabled);
    EXPECT_TRUE(stack->IsEnabled());
}

TEST_F(UserInputServiceTest, TheModuleRegistersItsServiceAndAFallbackStepsAside) {
    auto config = std::make_shared<UserInputServiceConfig>();
    auto stack = std::make_shared<BackButtonController>();
    UserInputServiceConfig* seen = nullptr;
    auto host = TestSupport::RunHostToEnd([&](Vornis::IAppHostBuilder& builder) {
        // Added before the real module and still the one to give way, so being first does not win
        // the registration.
        UserInputServiceModuleExtensions::AddUserInputServiceFallback(builder);
        UserInputServiceModuleExtensions::AddUserInputService(builder, config, [&](UserInputServiceConfig& c) {
            // The action receives the caller's own configuration object, not a copy. The stack set
            // here is therefore what the service runs with.
            seen = &c;
            c.BackButtonController = stack;
        });
    });
    EXPECT_EQ(config.get(), seen) << "the action adjusts the given configuration";
    auto service = Vornis::Ioc::ServiceProviderExtensions::GetService<IUserInputService>(host->ServiceContainer());
    ASSERT_NE(nullptr, service);
    EXPECT_EQ(stack.get(), service->BackButtonController()) << "the module's own service, run with its configuration";
    // The container, the static instance and the extension lookup must lead to the same object, or
    // handlers could be added to one service and pressed through another.
    EXPECT_EQ(service.get(), UserInputService::Instance());
    EXPECT_EQ(service.get(), UserInputServiceExtensions::Registered());
}

TEST_F(UserInputServiceTest, WithoutAHostNoServiceIsRegistered) {
    // The lookup answers null instead of raising, so code that may run without a host can test for
    // it.
    EXPECT_EQ(nullptr, UserInputServiceExtensions::Registered());
}

}  // namespace
