/*
 * Translates between layer names and indices through a fixed table, builds bit masks from names,
 * and applies a layer to a whole subtree. Name lookups go through NameToLayer, whose -1 the other
 * methods treat as unknown.
 */
#include "platform/scene/LayerMask.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// A name's position is its layer index; the slots after the last listed name are empty views.
constexpr std::array<std::string_view, 32> LayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Stuff",   "Avatar",        "3D to 2D",       "OnlyPhysics", "DynamicObjects", "Shelf", "Box", "Furniture",
    "RoomButtons", "FurnitureBox"};

}  // namespace

int LayerMask::NameToLayer(const std::string& layerName) {
    // An empty name would otherwise match an unnamed slot.
    if (layerName.empty()) return -1;
    for (std::size_t i = 0; i < LayerNames.size(); ++i)
        if (LayerNames[i] == layerName) return static_cast<int>(i);
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t mask = 0;
    // "Water" (4) and "UI" (5) give 16 | 32 = 48. The unsigned 1u keeps the shift valid for layer
    // 31.
    for (auto name : layerNames)
        if (const int layer = NameToLayer(std::string(name)); layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
    return static_cast<int>(mask);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(LayerNames.size())) return {};
    return std::string(LayerNames[static_cast<std::size_t>(layer)]);
}

namespace {

void SetLayerBelow(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (GameObject* child : object.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

bool LayerMask::SetLayerRecursively(GameObject& root, const std::string& layerName) {
    const int layer = NameToLayer(layerName);
    if (layer < 0) return false;
    SetLayerBelow(root, layer);
    return true;
}

}  // namespace Platform
