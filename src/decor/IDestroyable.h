#pragma once
// A component that must take itself apart when an icon copy strips it (an item, a door), instead
// of being destroyed plainly.
namespace Game {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void ForceDestroy() = 0;
};

}  // namespace Game
