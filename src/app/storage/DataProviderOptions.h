/*
 * Combines and tests option bits through their 32-bit integer values, which a scoped enum does not
 * allow by itself.
 */
#pragma once
// How the storage service treats a registered provider.
#include <cstdint>

namespace Vornis::Storage {

enum class DataProviderOptions : std::int32_t { None = 0, Autosave = 1 };

constexpr DataProviderOptions operator|(DataProviderOptions a, DataProviderOptions b) {
    return static_cast<DataProviderOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// True when all bits of `flag` are set. None is never reported as set: without the zero test, (1 &
// 0) == 0 would make it true for Autosave.
constexpr bool HasFlag(DataProviderOptions value, DataProviderOptions flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag) &&
           static_cast<std::int32_t>(flag) != 0;
}

}  // namespace Vornis::Storage
