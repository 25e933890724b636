#pragma once
// What a camera fills its view with before drawing.

namespace Platform {

enum class CameraClearFlags {
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

}  // namespace Platform
