#pragma once
#include <cstdint>

namespace Vornis::Ioc {

/// Flags of one binding; `Exclusive` reserves the abstraction for a single service.
enum class ServiceBindingOptions : std::int32_t { None = 0, Default = 0, Exclusive = 1 };

constexpr ServiceBindingOptions operator|(ServiceBindingOptions a, ServiceBindingOptions b) {
    return static_cast<ServiceBindingOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr ServiceBindingOptions operator&(ServiceBindingOptions a, ServiceBindingOptions b) {
    return static_cast<ServiceBindingOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(ServiceBindingOptions value, ServiceBindingOptions flag) { return (value & flag) == flag; }

}  // namespace Vornis::Ioc
