#pragma once
// Where a canvas puts its UI.

namespace Platform {

enum class RenderMode {
    /// Drawn over everything, in screen pixels.
    ScreenSpaceOverlay = 0,
    /// Drawn by a camera, on a plane at the canvas's plane distance in front of it.
    ScreenSpaceCamera = 1,
    /// A surface in the scene like any other object.
    WorldSpace = 2,
};

}  // namespace Platform
