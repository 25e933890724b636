#pragma once
// What the backend client does with its connection as soon as it runs.
#include <cstdint>

namespace Galvora {

enum class StartupConnectionMode : std::int32_t { None = 0, Open = 1, Login = 2 };

}  // namespace Galvora
