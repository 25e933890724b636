#pragma once
// What an asset operation is doing, as a progress sink shows it.
#include <cstdint>

namespace Wendax::Assets {

enum class OperationStage : std::int32_t { None = 0, Downloading = 1, Loading = 2, Unloading = 3 };

}  // namespace Wendax::Assets
