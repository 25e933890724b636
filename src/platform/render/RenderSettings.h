#pragma once
// The scene's render settings that cameras read while they draw.

namespace Platform {

/// Process-wide, reset with the process state (fog off). Main thread.
class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool enabled);
};

}  // namespace Platform
