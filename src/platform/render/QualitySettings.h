#pragma once
// The engine's quality settings that the game changes while a scene is shown.

namespace Platform {

/// Which shadows are drawn.
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
/// The size of the shadow maps.
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

/// Process-wide; main thread. A process reset puts the defaults back.
class QualitySettings {
public:
    /// How far from the camera shadows are drawn, in world units (default 150).
    static constexpr float DefaultShadowDistance = 150.0f;

    static float ShadowDistance();
    /// Negative distances are taken as 0 (no shadows).
    static void SetShadowDistance(float distance);

    /// Multisampling samples: 0 (off), 2, 4 or 8 (default 0); other counts are taken as the
    /// nearest lower one of these.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);
    /// Default All.
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality quality);
    /// Default Medium.
    static ShadowResolution GetShadowResolution();
    static void SetShadowResolution(ShadowResolution resolution);
    /// Vertical blanks a frame waits for: 0 (none), 1 or 2 (default 1); clamped to that range.
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace Platform
