#pragma once
// Where an item the player got or lost came from, as the SDK's item events number it.
#include <cstdint>

namespace ZentrikSdk {

enum class ZentrikItemSource : std::int32_t { Free = 0, Ads = 1, SoftCurrency = 2, HardCurrency = 3 };

}  // namespace ZentrikSdk
