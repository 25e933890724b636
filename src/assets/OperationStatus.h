#pragma once
// Where an asset operation stands.
#include <cstdint>

namespace Wendax::Assets {

enum class OperationStatus : std::int32_t { None = 0, Running = 1, Succeeded = 2, Failed = 3 };

}  // namespace Wendax::Assets
