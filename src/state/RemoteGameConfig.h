#pragma once
// The remote configuration the settings hub takes at start-up: the publisher SDK's game block
// (JSON texts for the whole hub and seven of its blocks, and the interstitial thresholds).
#include "sdk/ZentrikGameConfig.h"

namespace Game {

using RemoteGameConfig = ZentrikSdk::ZentrikGameConfig;

}  // namespace Game
