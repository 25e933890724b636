#pragma once
// The project's table of render and physics layers, by name.
#include <string>

namespace Platform {

/// Layer indices 0-31. The table holds the engine's built-in layers and the game's own
/// ("Stuff", "Avatar", "3D to 2D", "OnlyPhysics"). Main thread.
class LayerMask {
public:
    /// The index of the named layer, or -1 when the table has no such name.
    static int NameToLayer(const std::string& layerName);
    /// The name at an index, empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
};

}  // namespace Platform
