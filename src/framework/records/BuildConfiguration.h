#pragma once
// The kind of build the settings hub describes.
#include <cstdint>

namespace Wendax {

/// Anything but Release is a development build.
enum class BuildConfiguration : std::int32_t { Release = 0, Staging = 1, Development = 2 };

}  // namespace Wendax
