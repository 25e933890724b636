#pragma once
// The project's table of render and physics layers, by name.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

class GameObject;

/// Layer indices 0-31. The table holds the engine's built-in layers and the game's own
/// ("Stuff", "Avatar", "3D to 2D", "OnlyPhysics", and the room's physics layers "DynamicObjects",
/// "Shelf", "Box", "Furniture", "RoomButtons"). Main thread.
class LayerMask {
public:
    /// The index of the named layer, or -1 when the table has no such name.
    static int NameToLayer(const std::string& layerName);
    /// The name at an index, empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    /// The union of the named layers' bits; names the table lacks add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    /// Puts the object and everything below it on the named layer; false (nothing moved) when
    /// the table has no such name.
    static bool SetLayerRecursively(GameObject& root, const std::string& layerName);
};

}  // namespace Platform
