#pragma once
// The engine's quality settings that the game changes while a scene is shown.

namespace Platform {

/// Process-wide; main thread. A process reset puts the defaults back.
class QualitySettings {
public:
    /// How far from the camera shadows are drawn, in world units (default 150).
    static constexpr float DefaultShadowDistance = 150.0f;

    static float ShadowDistance();
    /// Negative distances are taken as 0 (no shadows).
    static void SetShadowDistance(float distance);
};

}  // namespace Platform
