#pragma once
// Shared by the screen framework tests: a host with a recording haptic service and the user input
// service, a UI camera, the built-in screen manager, screen classes of every input and result
// kind, and scenes built for them.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "framework/IBackButtonHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "services/haptics/IHapticService.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/BackButtonController.h"
#include "ui/screens/HudManager.h"
#include "ui/screens/UIScreen.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/screens/UIScreenLayout.h"

namespace ScreensTests {

/// Keeps every feedback asked for (enabled unless a test switches it off).
using RecordingHaptics = KitTests::RecordingHaptics;

/// A back-button handler that notes "<name>" when called and answers as told.
class ScriptedHandler : public Wendax::IBackButtonHandler {
public:
    ScriptedHandler(std::string name, std::vector<std::string>& journal,
                    Wendax::BackButtonPressedEventResult answer = Wendax::BackButtonPressedEventResult::None)
        : name(std::move(name)), answer(answer), _journal(journal) {}
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    std::string name;
    /// None leaves the record as it is.
    Wendax::BackButtonPressedEventResult answer;
    std::function<void()> during;

private:
    std::vector<std::string>& _journal;
};

/// A screen with an int input and a text result; it keeps its input and answers the back
/// button through `onBack` (none: the base's answer).
class ResultScreen : public Wendax::UIScreen<ResultScreen, int, std::string> {
public:
    using UIScreen::Close;
    using UIScreen::ClosingStarted;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    int input = -1;
    int loads = 0;
    std::function<void(ResultScreen&, Wendax::IBackButtonPressedEventArgs&)> onBack;

protected:
    void OnLoaded(const int& parameters) override;
};

/// A screen without input or result.
class PlainScreen : public Wendax::UIScreen<PlainScreen> {
public:
    using UIScreen::Close;
    std::any input = std::string("unset");

protected:
    void OnLoaded(const std::any& parameters) override;
};

struct Offer {
    int price = 0;
    std::string title;
};
enum class Choice { Cancel = 0, Buy = 1 };

/// A screen with a record input and an enumeration result.
class OfferScreen : public Wendax::UIScreen<OfferScreen, Offer, Choice> {
public:
    using UIScreen::Close;
    Offer input{-1, "unset"};

protected:
    void OnLoaded(const Offer& parameters) override;
};

struct Outer {
    class NestedScreen : public Wendax::UIScreen<NestedScreen, bool, bool> {};
};

/// A host (run to its end) with RecordingHaptics and the user
/// input service over a plain BackButtonController; a UI camera; the built-in screen manager.
class ScreensTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// The scene `sceneName` (default: T's scene name) with one root carrying a CanvasGroup and
    /// T; `configure` runs on the inactive root before the screen wakes.
    template <class T>
    void RegisterScreen(std::function<void(T&, Platform::GameObject&)> configure = {}, std::string sceneName = {}) {
        if (sceneName.empty()) sceneName = Wendax::UIScreenLayout::GetSceneName<T>();
        Platform::SceneManager::RegisterSceneBuilder(sceneName, [configure, sceneName](Platform::Scene& scene) {
            auto& root = Platform::GameObject::Create(sceneName, scene);
            root.SetActive(false);
            root.AddComponent<Platform::CanvasGroup>();
            auto& screen = root.AddComponent<T>();
            if (configure) configure(screen, root);
            root.SetActive(true);
        });
    }
    /// The first screen of type T in the loaded scenes.
    template <class T>
    static T* Find() {
        return Platform::SceneManager::FindFirstObjectByType<T>();
    }
    /// A HUD with a transit shadow of the given fade duration.
    Wendax::HudManager& CreateHud(float fadeDuration = 0.5f);
    Wendax::BackButtonController& BackButton() const { return *_backButton; }
    RecordingHaptics& Haptics() const { return *_haptics; }
    /// Frames of 1/60 s until `done`, at most `limit`; true when it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 600);

    std::shared_ptr<Vornis::IAppHost> _host;
    std::shared_ptr<RecordingHaptics> _haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<Wendax::BackButtonController> _backButton = std::make_shared<Wendax::BackButtonController>();
    std::vector<std::string> journal;
};

}  // namespace ScreensTests
