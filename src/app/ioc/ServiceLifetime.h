#pragma once
#include <cstdint>

namespace Vornis::Ioc {

/// How long a produced service object is kept: one for the container, one per scope, or none.
enum class ServiceLifetime : std::int32_t { Singleton = 0, Scoped = 1, Transient = 2 };

}  // namespace Vornis::Ioc
