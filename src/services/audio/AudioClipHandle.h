#pragma once
// The asset store's hold on one clip load, as the music links keep it.
#include <memory>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/audio/AudioClip.h"

namespace Tovik::Audio {

/// Copies share one load; valid from the asset store's start call until its release. The empty
/// (default) handle is never valid.
using AudioClipHandle = Platform::Assets::AsyncOperationHandle<std::shared_ptr<Platform::AudioClip>>;

}  // namespace Tovik::Audio
