#include "framework/records/Platforms.h"

namespace Wendax::RemoteConfig::PlatformsExtensions {

// The headless build stands in for the Android player; there is no authoring editor.
Platforms CurrentPlatform() { return Platforms::Android; }

bool IsEnabled(Platforms platforms) { return (platforms & CurrentPlatform()) != Platforms::None; }

}  // namespace Wendax::RemoteConfig::PlatformsExtensions
