#include "platform/scene/LayerMask.h"

#include <array>
#include <string_view>

namespace Platform {

namespace {

constexpr std::array<std::string_view, 32> LayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Stuff",   "Avatar",        "3D to 2D",       "OnlyPhysics"};

}  // namespace

int LayerMask::NameToLayer(const std::string& layerName) {
    if (layerName.empty()) return -1;
    for (std::size_t i = 0; i < LayerNames.size(); ++i)
        if (LayerNames[i] == layerName) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(LayerNames.size())) return {};
    return std::string(LayerNames[static_cast<std::size_t>(layer)]);
}

}  // namespace Platform
