/*
 * Runs the screen manager that the asset module registers against real scene loading, on a host
 * started for each test. The fixture publishes a scene as local content, registers a builder that
 * supplies its objects and gives the host a recording haptic service. One test opens and closes a
 * screen through UIScreenLayout and follows the loaded asset count back to where it began. The
 * other asks the manager for an unknown scene and follows the error. Loading spans several pumps,
 * so both tests wait on a condition before they check.
 */
#include "assets/AddressableServiceScreenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "app/AppHostExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "assets/AssetsTestSupport.h"
#include "framework/host/UICamera.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/ui/Camera.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Wendax;
using ScreensTests::ResultScreen;

/// The asset service started by its module, with a ResultScreen scene among its local content
/// and a haptic service for loaded screens.
class ServiceScreenManagerTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        auto content = AssetTests::StandardContent();
        // The entry must be in place before Build. Its name has to match both the scene builder
        // registered below and the scene name that Show derives from the class.
        content.front().Assets.push_back({"ResultScreen", "Scene", R"({"Roots":[]})"});
        Build(content);
        Platform::SceneManager::RegisterSceneBuilder("ResultScreen", [](Platform::Scene& scene) {
            auto& root = Platform::GameObject::Create("ResultScreen", scene);
            root.AddComponent<Platform::CanvasGroup>();
            root.AddComponent<ResultScreen>();
        });
        StartService({}, false, [this](Vornis::IAppHostBuilder& builder) {
            Vornis::AppHostActionExtensions::AddConfigureAction(builder, "Doubles", [this](Vornis::IAppHost& host) {
                Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<ScreensTests::RecordingHaptics>(
                    host.ServiceContainer(), _haptics)
                    .ExclusivelyBindTo<IHapticService>()
                    .AsSingleton();
            });
        });
        // A screen that loads without a UICamera stays out of the layout, so the camera has to
        // exist before a test shows one.
        auto& camera = Platform::GameObject::Create("UICamera");
        camera.AddComponent<Platform::Camera>();
        camera.AddComponent<UICamera>();
    }
    std::shared_ptr<IUIScreenManager> Registered() const {
        return Vornis::Ioc::ServiceProviderExtensions::GetService<IUIScreenManager>(_host->ServiceContainer());
    }

    std::shared_ptr<ScreensTests::RecordingHaptics> _haptics = std::make_shared<ScreensTests::RecordingHaptics>();
};

TEST_F(ServiceScreenManagerTest, TheAssetModuleRegistersTheManagerScreensOpenAndCloseThrough) {
    auto manager = Registered();
    ASSERT_NE(nullptr, std::dynamic_pointer_cast<Assets::AddressableServiceScreenManager>(manager));
    UIScreenLayout::SetScreenManager(manager);

    // Taken before Show, so whatever the started service already holds counts as the baseline. The
    // last check compares with this number, not with zero.
    const int before = Platform::Assets::AssetSystem::LoadedAssetCount();

    std::vector<std::string> results;
    ResultScreen::Show(5, [&](const std::string& result) {
        results.push_back(result);
        EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("ResultScreen"));
    });
    ResultScreen* screen = nullptr;
    // The lookup is repeated on each pass because the screen object does not exist yet when Show
    // returns. A found object with loads still at zero keeps the wait going.
    PumpUntil(
        [&] { return (screen = Platform::SceneManager::FindFirstObjectByType<ResultScreen>()) && screen->loads; });
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(5, screen->input);
    EXPECT_TRUE(screen->UnloadUnusedAssetsAfterClose()) << "the layout's default";
    EXPECT_GT(Platform::Assets::AssetSystem::LoadedAssetCount(), before) << "the screen's scene asset";
    screen->Close("done");
    PumpUntil([&] { return !results.empty(); });
    EXPECT_EQ(std::vector<std::string>{"done"}, results);
    // The closed screen asked for unused assets to go: its scene's asset with them.
    PumpUntil([&] { return Platform::Assets::AssetSystem::LoadedAssetCount() == before; });
    EXPECT_EQ(before, Platform::Assets::AssetSystem::LoadedAssetCount());
}

TEST_F(ServiceScreenManagerTest, AFailedLoadReleasesItsHandleAndRaisesWithoutCallingBack) {
    auto manager = Registered();
    // Created before Load so that the report of the error falls within the capture.
    Platform::ConsoleCapture console;
    bool loaded = false;
    std::exception_ptr failure;
    manager->Load(
        "Nowhere", [&](std::shared_ptr<IUIScreenHandle>) { loaded = true; },
        [&](const std::exception_ptr& error) { failure = error; });
    PumpUntil([&] { return failure != nullptr; });
    ASSERT_NE(nullptr, failure);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(1u, console.Count(Platform::ErrorMessage(failure))) << "raised to the report of uncaught errors";
}

}  // namespace
