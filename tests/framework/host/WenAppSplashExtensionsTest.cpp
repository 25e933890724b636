/*
 * Checks that the ways of asking a host builder for a splash lead to the same result: a splash
 * controller holding the matching configuration. The builder used here captures the installed
 * splash, so its configuration can be read without running a host. A second test covers the side
 * effect of the call, which makes the stock views available as resources but leaves one that is
 * already registered in place.
 */
#include "framework/host/WenAppSplashExtensions.h"

#include <gtest/gtest.h>

#include <functional>

#include "HostSupport.h"
#include "framework/host/WenAppSplashController.h"

using namespace Wendax;
using namespace Wendax::WenAppSplashExtensions;
using HostSupport::CapturingBuilder;

namespace {

// Each call makes a new template, so comparing pointers is enough to tell whether a particular one
// arrived.
std::shared_ptr<WenAppSplashTemplate> SomeTemplate() {
    return std::make_shared<WenAppSplashTemplate>(
        "Game", [](Platform::GameObject& root) -> WenAppSplash& { return root.AddComponent<HostSupport::RecordingSplash>(); });
}

}  // namespace

class WenAppSplashExtensionsTest : public HostSupport::HostWorldTest {};

TEST_F(WenAppSplashExtensionsTest, EachFormInstallsAControllerWithItsConfiguration) {
    const auto sprite = std::make_shared<const Platform::Sprite>("logo");
    const auto reference = SomeTemplate();
    auto custom = std::make_shared<WenAppSplashConfig>();
    custom->MinDuration = 3.0f;
    // The defaults describe an untouched configuration, so a case names just the values its form
    // is meant to change.
    struct Expected {
        bool reference = false;
        bool sprite = false;
        std::string path;
        float minDuration = 1.2f;
    };
    struct Case {
        const char* name;
        std::function<void(CapturingBuilder&)> install;
        Expected expected;
    };
    // The argument type picks the form. The null config is therefore written as a typed null
    // pointer, and the path as a std::string.
    const Case cases[] = {
        {"no arguments", [](CapturingBuilder& b) { SetWenApplicationSplash(b); }, {}},
        {"a config", [&](CapturingBuilder& b) { SetWenApplicationSplash(b, custom); }, {.minDuration = 3.0f}},
        {"a null config", [](CapturingBuilder& b) { SetWenApplicationSplash(b, std::shared_ptr<WenAppSplashConfig>()); }, {}},
        {"a callback",
         [](CapturingBuilder& b) { SetWenApplicationSplash(b, [](WenAppSplashConfig& c) { c.MinDuration = 0.5f; }); },
         {.minDuration = 0.5f}},
        {"a reference", [&](CapturingBuilder& b) { SetWenApplicationSplash(b, WenAppSplashReference(reference)); },
         {.reference = true}},
        {"a reference and a sprite",
         [&](CapturingBuilder& b) { SetWenApplicationSplash(b, WenAppSplashReference(reference), sprite); },
         {.reference = true, .sprite = true}},
        {"a sprite", [&](CapturingBuilder& b) { SetWenApplicationSplash(b, sprite); }, {.sprite = true}},
        {"a resource path", [](CapturingBuilder& b) { SetWenApplicationSplash(b, std::string("Splashes/Game")); },
         {.path = "Splashes/Game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapturingBuilder builder;
        c.install(builder);
        // The builder holds the splash through a more general type. The cast gives null if
        // nothing, or something other than the controller, was installed.
        auto controller = std::dynamic_pointer_cast<WenAppSplashController>(builder.splash);
        ASSERT_NE(nullptr, controller);
        const auto& config = controller->Config();
        // Compares identity in both directions: a form without a reference must not yield this
        // template, and a form with one must pass on the very same object.
        EXPECT_EQ(c.expected.reference, config.ReferenceToSplash.Template() == reference);
        EXPECT_EQ(c.expected.sprite, config.Sprite == sprite);
        EXPECT_EQ(c.expected.path, config.PathToSplashResource);
        EXPECT_FLOAT_EQ(c.expected.minDuration, config.MinDuration);
    }
}

TEST_F(WenAppSplashExtensionsTest, MakesTheStockViewsAvailableWithoutReplacingTheGamesOwn) {
    auto own = SomeTemplate();
    // Registered before the builder call, because the test is about what that call does with a
    // name already taken.
    Tovik::Resources::Register(WenAppSplashController::FallbackSplashResource, own);
    CapturingBuilder builder;
    SetWenApplicationSplash(builder);
    // The other stock name was free, so the call has to fill it even though the fallback was
    // taken.
    EXPECT_NE(nullptr, Tovik::Resources::Load<WenAppSplashTemplate>(WenAppSplashController::DefaultSplashResource));
    EXPECT_EQ(own, Tovik::Resources::Load<WenAppSplashTemplate>(WenAppSplashController::FallbackSplashResource));
}
