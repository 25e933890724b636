#pragma once
// Screens: each a scene of its own, loaded additively over what is shown, opened with a typed
// input and closed with a typed result.
//
// UIScreen<> is the empty common base; UIScreen<TScreen, TParameters, TResult> (TParameters and
// TResult default to an untyped std::any, giving the shorter forms UIScreen<TScreen> and
// UIScreen<TScreen, TParameters>) is the base of every screen class, which names itself as
// TScreen. Sections: the events; showing (static); the screen's operations; the hooks.
//
// A screen goes Requested (Show ran) -> Enabled (its scene is active: it is in the layout with
// its order, plane distance and back-button registration) -> Open (the load completed, OnLoaded
// ran, shown callbacks ran) -> Closing (ClosingStarted) -> Unloading (Close ran, its handle is
// gone) -> Closed (the scene is unloaded and ScreenClosed was raised).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/TaskExtensions.h"
#include "framework/host/IUIScreenManager.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/scene/SceneErrors.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/HudManager.h"
#include "ui/screens/UIScreenCore.h"
#include "ui/screens/UIScreenLayout.h"

namespace Wendax {

/// See the file comment. Inputs and results may be objects, records by value, enumerations or
/// yes/no values; "the default value" of either is a value-initialised one. Main thread only.
template <class TScreen, class TParameters, class TResult>
class UIScreen : public UIScreenCore {
    static_assert(!std::is_void_v<TScreen>, "a screen class names itself as TScreen");

public:
    using ResultCallback = std::function<void(const TResult&)>;
    using TransitCallback = std::function<void()>;
    using ShownCallback = std::function<void(TScreen&)>;

    // ---- Events
    /// Raised once, with the screen, when it starts closing.
    Platform::Event<TScreen&>& ScreenClosing() { return _screenClosing; }
    /// Raised with the result once the screen's scene is unloaded (its objects are gone by then),
    /// then emptied; the callers' result callbacks are subscribed here.
    Platform::Event<const TResult&>& ScreenClosed() { return *_screenClosed; }

    // ---- Showing
    // Progress reaches the caller only through the callbacks: the transit callback just before
    // the scene is requested (after the transit shadow has covered the display, when one was
    // asked for); the shown callback with the screen once OnLoaded made it interactable; the
    // result callback after the scene has been unloaded. An empty scene name is the simple name
    // of TScreen. Without the shadow the scene is requested before Show returns.
    //
    // A load that fails (the screen manager's error), or a scene with no TScreen on a root
    // object (MissingComponentException "Missing component derived from UIScreen on scene
    // '<name>'.", the scene staying loaded), raises from the load's completion: no callback of
    // that Show runs, and the transit shadow it showed is hidden again. The inputs of the forms
    // below are taken only as exactly TParameters (a string input therefore needs the scene-name
    // form: Show("", input)).
    template <class P>
    requires std::same_as<std::remove_cvref_t<P>, TParameters>
    static void Show(std::string sceneName, P&& parameters, ResultCallback callback = {},
                     bool showTransitShadow = false, TransitCallback transitCallback = {},
                     ShownCallback shownCallback = {}) {
        ShowCore(std::make_shared<ShowRequest>(ShowRequest{std::move(sceneName), std::forward<P>(parameters),
                                                           std::move(callback), showTransitShadow,
                                                           std::move(transitCallback), std::move(shownCallback), {}}));
    }
    static void Show(std::string sceneName, ResultCallback callback = {}, bool showTransitShadow = false,
                     TransitCallback transitCallback = {}, ShownCallback shownCallback = {}) {
        Show(std::move(sceneName), TParameters{}, std::move(callback), showTransitShadow, std::move(transitCallback),
             std::move(shownCallback));
    }
    template <class P>
    requires std::same_as<std::remove_cvref_t<P>, TParameters>
    static void Show(P&& parameters, ResultCallback callback = {}, bool showTransitShadow = false,
                     TransitCallback transitCallback = {}, ShownCallback shownCallback = {}) {
        Show(std::string(), std::forward<P>(parameters), std::move(callback), showTransitShadow,
             std::move(transitCallback), std::move(shownCallback));
    }
    static void Show(ResultCallback callback = {}, bool showTransitShadow = false, TransitCallback transitCallback = {},
                     ShownCallback shownCallback = {}) {
        Show(std::string(), TParameters{}, std::move(callback), showTransitShadow, std::move(transitCallback),
             std::move(shownCallback));
    }
    /// Show, with `failed` called (after the failure is logged) when the scene does not load or
    /// holds no screen of the class: the opener's wait ends either way.
    static void TryShow(std::string sceneName, TParameters parameters, ResultCallback callback, std::function<void()> failed) {
        ShowCore(std::make_shared<ShowRequest>(ShowRequest{std::move(sceneName), std::move(parameters), std::move(callback), false, {}, {},
                                                           std::move(failed)}));
    }
    /// With a screen of the class open (the layout's first): closes it with the default result
    /// (its opener hears that first), then shows again under its scene's name with the new input
    /// and callbacks. The show-again step is subscribed before that Close, so when the open
    /// screen was already closing, its Close raises the already-closed error here and the
    /// screen still shows again once the running close completes. With none open: Show.
    static void ReloadAndShow(TParameters parameters = {}, ResultCallback callback = {}, bool showTransitShadow = false,
                              TransitCallback transitCallback = {}, ShownCallback shownCallback = {}) {
        auto request = std::make_shared<ShowRequest>(ShowRequest{std::string(), std::move(parameters),
                                                                 std::move(callback), showTransitShadow,
                                                                 std::move(transitCallback), std::move(shownCallback), {}});
        // A screen stays in the layout until its unload disables it: one that is closing counts.
        TScreen* open = UIScreenLayout::FindScreen<TScreen>();
        if (!open) {
            ShowCore(std::move(request));
            return;
        }
        UIScreen& screen = *open;
        request->sceneName = screen.GetGameObject().GetScene().Name();
        screen.ScreenClosed().SubscribeForever([request](const TResult&) { ShowCore(request); });
        screen.Close(TResult{});
    }

protected:
    UIScreen() = default;

    // ---- The screen's operations
    /// Takes the input once the scene is loaded; overrides take it and call the base, which
    /// makes the screen interactable, runs the pending shown callbacks, plays the opening sound
    /// and haptic and tells the layout the screen has loaded.
    virtual void OnLoaded(const TParameters& /*parameters*/) {
        SetInteractable(true);
        for (auto& shown : std::exchange(_screenShown, {}))
            if (shown) shown(Self());
        PlayOpenedFeedback();
        UIScreenLayout::OnScreenLoaded<TScreen>();
    }
    /// Starts closing without unloading (at the start of a closing animation): once per screen,
    /// makes it not interactable and raises ScreenClosing and the layout's closing event.
    void ClosingStarted() {
        if (_isClosingInvoked) return;
        _isClosingInvoked = true;
        SetInteractable(false);
        _screenClosing.Raise(Self());
        UIScreenLayout::OnScreenClosing<TScreen>();
    }
    /// Unloads the screen's scene and then raises ScreenClosed with the result.
    /// InvalidOperationException "Screen '<full class name>' is already closed." when there is
    /// nothing to close (a second Close, or one before the load completed); a close already
    /// under way goes on. Overrides call the base.
    virtual void Close(const TResult& result) {
        if (!_screenHandle)
            throw Platform::InvalidOperationException("Screen '" + Platform::Type::Of<TScreen>().FullName() +
                                                      "' is already closed.");
        const auto manager = Manager();  // without one the screen stays as it is
        auto handle = std::exchange(_screenHandle, nullptr);
        ClosingStarted();
        // The screen's objects are gone when the unload completes: the pending close holds the
        // result and the subscriber list itself.
        auto closed = _screenClosed;
        const bool unloadUnusedAssets = UnloadUnusedAssetsAfterClose();
        manager->Unload(std::move(handle), [closed, result, unloadUnusedAssets] {
            auto subscribers = std::exchange(*closed, {});
            // The unused assets go at the next frame, after the subscribers ran.
            if (unloadUnusedAssets)
                (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
                    Platform::Assets::AssetSystem::UnloadUnusedAssets());
            subscribers.Raise(result);
        });
    }

    // ---- Hooks
    /// Drops the pending shown callbacks and the ScreenClosing subscribers, and kills every tween
    /// that targets the screen without completing it. Overrides call the base.
    void OnDestroy() override {
        _screenShown.clear();
        _screenClosing.RemoveAllListeners();
        // The screen class may put another base first, so its tweens may name either address.
        Platform::Tweening::Tweens::Kill(&Self());
        Platform::Tweening::Tweens::Kill(this);
    }
    const Platform::Type& ScreenType() const override { return Platform::Type::Of<TScreen>(); }

private:
    struct ShowRequest {
        std::string sceneName;
        TParameters parameters;
        ResultCallback callback;
        bool showTransitShadow;
        TransitCallback transitCallback;
        ShownCallback shownCallback;
        std::function<void()> failedCallback;
    };

    TScreen& Self() { return static_cast<TScreen&>(*this); }

    static std::shared_ptr<IUIScreenManager> Manager() {
        auto manager = UIScreenLayout::ScreenManager();
        if (!manager)
            throw Platform::InvalidOperationException("No screen manager is set yet: screen '" +
                                                      Platform::Type::Of<TScreen>().FullName() +
                                                      "' cannot be shown or closed before the framework module runs.");
        return manager;
    }

    static void ShowCore(std::shared_ptr<ShowRequest> request) {
        if (request->sceneName.empty()) request->sceneName = UIScreenLayout::GetSceneName<TScreen>();
        if (!request->showTransitShadow) {
            RequestScene(request);
            return;
        }
        HudManager::Instance().ShowTransitShadow([request] { RequestScene(request); }, 0.0f);
    }

    static void RequestScene(const std::shared_ptr<ShowRequest>& request) {
        if (request->transitCallback) request->transitCallback();
        Manager()->Load(
            request->sceneName,
            [request](std::shared_ptr<IUIScreenHandle> handle) { OnSceneLoaded(request, std::move(handle)); },
            [request](const std::exception_ptr& error) {
                HideShadowAfterFailure(*request);
                if (request->failedCallback) {
                    try {
                        if (error) std::rethrow_exception(error);
                    } catch (const std::exception& failure) {
                        Platform::Console::LogError("Screen '" + request->sceneName + "' did not open: " + failure.what());
                    } catch (...) {
                        Platform::Console::LogError("Screen '" + request->sceneName + "' did not open.");
                    }
                    request->failedCallback();
                }
            });
    }

    static void HideShadowAfterFailure(const ShowRequest& request) {
        if (request.showTransitShadow) HudManager::Instance().HideTransitShadow({}, 0.0f);
    }

    static TScreen* FindIn(Platform::Scene* scene) {
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (auto* screen = root->GetComponent<TScreen>()) return screen;
        return nullptr;
    }

    static void OnSceneLoaded(const std::shared_ptr<ShowRequest>& request, std::shared_ptr<IUIScreenHandle> handle) {
        TScreen* found = FindIn(handle->Scene());
        if (!found) {
            HideShadowAfterFailure(*request);
            if (request->failedCallback) {
                Platform::Console::LogError("Missing component derived from UIScreen on scene '" + request->sceneName + "'.");
                // Nothing of the scene stays behind.
                Manager()->Unload(std::move(handle), [] {});
                request->failedCallback();
                return;
            }
            throw Platform::MissingComponentException("Missing component derived from UIScreen on scene '" +
                                                      request->sceneName + "'.");
        }
        UIScreen& screen = *found;
        screen._screenHandle = std::move(handle);
        if (request->shownCallback) screen._screenShown.push_back(request->shownCallback);
        if (request->callback) screen.ScreenClosed().SubscribeForever(request->callback);
        screen.SetInteractable(false);
        screen.OnLoaded(request->parameters);
        if (request->showTransitShadow) HudManager::Instance().HideTransitShadow({}, 0.0f);
    }

    Platform::Event<TScreen&> _screenClosing;
    std::shared_ptr<Platform::Event<const TResult&>> _screenClosed =
        std::make_shared<Platform::Event<const TResult&>>();
    std::vector<ShownCallback> _screenShown;
    bool _isClosingInvoked = false;
    /// Set when the load completes, cleared by Close.
    std::shared_ptr<IUIScreenHandle> _screenHandle;
};

/// The older names of the screen base, for existing screens; they add nothing.
template <class TScreen, class TParameters = std::any, class TResult = std::any>
using UiScreen [[deprecated("Use UIScreen.")]] = UIScreen<TScreen, TParameters, TResult>;

}  // namespace Wendax
