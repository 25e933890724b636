#pragma once
#include <cstdint>

namespace Vornis::Ioc {

/// Threading mode of a container; only the thread-safe one exists.
enum class ServiceContainerMode : std::int32_t { RuntimeMultiThread = 0 };

}  // namespace Vornis::Ioc
