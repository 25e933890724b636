#pragma once
// Screen-layout block of the framework configuration.

namespace Wendax {

/// Sort order and camera plane distances given to screens, and whether closing a screen unloads
/// assets nothing uses any more.
struct UIScreenConfig {
    static constexpr int DefaultOrder = 0;
    static constexpr float DefaultPlaneDistance = 900.0f;
    static constexpr float DefaultPlaneDistanceStep = -10.0f;
    static constexpr bool DefaultUnloadUnusedAssetsAfterClose = true;

    int Order = DefaultOrder;
    float PlaneDistance = DefaultPlaneDistance;
    /// Added to the plane distance for each screen stacked above the first.
    float PlaneDistanceStep = DefaultPlaneDistanceStep;
    bool UnloadUnusedAssetsAfterClose = DefaultUnloadUnusedAssetsAfterClose;
};

}  // namespace Wendax
