#pragma once
// Start-up tiers and queues of the application host.
#include <cstdint>
#include <string>

namespace Vornis {

/// Layers run from the highest value to the lowest; any integer is a valid layer.
enum class AppHostLayer : std::int32_t {
    Application = 0,
    CommonServices = 10,
    Default = 10,
    CommonServiceModules = 20,
    Environment = 50,
    Core = 1000,
};

enum class AppHostQueue : std::int32_t { Main = 0, Backward = 1 };

enum class AddModuleOptions : std::int32_t { None = 0, AllowMultiple = 1 };

enum class SceneObjectOptions : std::int32_t { None = 0, AlwaysAlive = 1 };

constexpr bool HasFlag(AddModuleOptions value, AddModuleOptions flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr bool HasFlag(SceneObjectOptions value, SceneObjectOptions flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

/// The layer's name for log lines ("CommonServices" for 10); other values print as numbers.
std::string ToString(AppHostLayer layer);
std::string ToString(AppHostQueue queue);

namespace AppHostLayerUtils {
template <class... L>
constexpr auto ToEnumerable(L... layers) {
    return std::initializer_list<AppHostLayer>{layers...};
}
}  // namespace AppHostLayerUtils

}  // namespace Vornis
