#pragma once
// Class-wide layout settings of the screen registry.
#include <memory>

#include "framework/host/IUIScreenManager.h"
#include "framework/host/UIScreenConfig.h"

namespace Wendax {

/// What every screen opened from now on takes its layout from: written once by the framework
/// module's steps (the four values at configure, the manager at run). Main thread only.
class UIScreenLayout {
public:
    static int Order();
    static void SetOrder(int order);
    static float PlaneDistance();
    static void SetPlaneDistance(float distance);
    static float PlaneDistanceStep();
    static void SetPlaneDistanceStep(float step);
    static bool UnloadUnusedAssetsAfterClose();
    static void SetUnloadUnusedAssetsAfterClose(bool value);
    /// Null until the framework module's first run step.
    static const std::shared_ptr<IUIScreenManager>& ScreenManager();
    static void SetScreenManager(std::shared_ptr<IUIScreenManager> manager);
};

}  // namespace Wendax
