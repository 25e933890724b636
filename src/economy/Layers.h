#pragma once
// The named layers the game's code uses, resolved once, and the recursive layer setter.
#include <cstdint>

namespace Platform {
class GameObject;
}

namespace Game {

/// Layer indices by name, looked up in the layer table on first use; a name the table lacks
/// gives -1 (logged once). Main thread.
class Layers {
public:
    static std::int32_t UI();
    static std::int32_t Default();
    static std::int32_t Stuff();
    static std::int32_t Avatar();
    /// "3D to 2D": what the icon cameras render.
    static std::int32_t Render3Dto2D();
    static std::int32_t OnlyPhysics();

    /// 1 shifted left by the layer; 0 for a missing layer (-1), so a culling mask built from it
    /// selects nothing instead of an undefined shift.
    static std::uint32_t Mask(std::int32_t layer);
    /// Sets the layer of the object and of all its descendants, parent before children.
    static void SetLayer(Platform::GameObject& object, std::int32_t layer);
};

}  // namespace Game
