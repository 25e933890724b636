#pragma once
// The ears of the scene, and the engine's global pause of audio.
#include "platform/scene/Component.h"

namespace Platform {

/// Headless there is nothing to hear; the component only marks where the listener sits. The pause
/// is process-wide: while it is on, sources that do not ignore it stand still.
class AudioListener : public Component {
public:
    static bool IsPaused();
    static void SetPaused(bool paused);
};

}  // namespace Platform
