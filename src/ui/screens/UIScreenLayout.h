#pragma once
// The registry of open screens: their order and depth, their back-button registration, the
// screens' scene names, and the screen manager they load through.
#include <memory>
#include <string>
#include <vector>

#include "framework/host/IUIScreenManager.h"
#include "framework/host/UIScreenConfig.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "ui/screens/IUIScreen.h"

namespace Wendax {

/// Screens enter when enabled and leave when disabled. A screen entering gets the sorting order
/// one above the highest present and the plane distance one step nearer, and is registered with
/// the back-button controller, so the newest screen is drawn on top and answers first. The
/// numbers are written once by the framework module (at configure), the manager at its run step.
/// Main thread only.
class UIScreenLayout {
public:
    /// Plane distances are kept at least this far from the camera, clear of its near plane.
    static constexpr float MinPlaneDistance = 1.0f;

    /// Raised with the screen class once a screen has loaded.
    static Platform::Event<const Platform::Type&>& ScreenLoaded();
    /// Raised with the screen class when a screen starts closing.
    static Platform::Event<const Platform::Type&>& ScreenClosing();
    /// The screens in the layout, in the order they entered.
    static const std::vector<IUIScreen*>& Screens();

    static int Order();
    static void SetOrder(int order);
    static float PlaneDistance();
    static void SetPlaneDistance(float distance);
    static float PlaneDistanceStep();
    static void SetPlaneDistanceStep(float step);
    static bool UnloadUnusedAssetsAfterClose();
    static void SetUnloadUnusedAssetsAfterClose(bool value);
    [[deprecated("Use Order.")]] static int OrderStart() { return Order(); }
    [[deprecated("Use PlaneDistance.")]] static float UiPlaneStart() { return PlaneDistance(); }
    [[deprecated("Use PlaneDistanceStep.")]] static float UiPlaneDistance() { return PlaneDistanceStep(); }
    /// Null until the framework module's run step.
    static const std::shared_ptr<IUIScreenManager>& ScreenManager();
    static void SetScreenManager(std::shared_ptr<IUIScreenManager> manager);

    /// With m the highest order present (the base Order when none): order m + 1 and plane
    /// distance PlaneDistance + PlaneDistanceStep x (m - Order), at least MinPlaneDistance; then
    /// appended and, when a user input service is registered, registered for the back button.
    static void AddScreen(IUIScreen& screen);
    /// Takes out the first entry of the screen (nothing when absent) and unregisters it.
    static void RemoveScreen(IUIScreen& screen);
    /// The first screen that is a T, in the order they entered; null when there is none.
    template <class T>
    static T* FindScreen() {
        for (IUIScreen* screen : Screens())
            if (auto* found = dynamic_cast<T*>(screen)) return found;
        return nullptr;
    }
    /// The simple name of T (no namespace, no enclosing class): a screen class's scene is named
    /// like the class.
    template <class T>
    static std::string GetSceneName() {
        return Platform::Type::Of<T>().Name();
    }
    template <class T>
    static void OnScreenLoaded() {
        if (ScreenLoaded().ListenerCount() > 0) ScreenLoaded().Raise(Platform::Type::Of<T>());
    }
    template <class T>
    static void OnScreenClosing() {
        if (ScreenClosing().ListenerCount() > 0) ScreenClosing().Raise(Platform::Type::Of<T>());
    }

private:
    static int GetMaxOrder();
};

}  // namespace Wendax
