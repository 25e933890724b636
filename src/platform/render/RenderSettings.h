#pragma once
// Scene-wide render settings: the global fog switch.

namespace Platform {

/// Off until set; cameras' pre-render listeners may switch it for one camera. The CPU renderer
/// draws no fog, so only the game reads it. Main thread.
class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool enabled);
};

}  // namespace Platform
