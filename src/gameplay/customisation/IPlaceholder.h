#pragma once
// The marker every placeholder of a room carries: the recycle placeholders, the furniture pins and
// the wall and floor tiles' slots.
namespace Game {

/// No operation: a tag that finds placeholders among a room's components.
class IPlaceholder {
public:
    virtual ~IPlaceholder() = default;
};

}  // namespace Game
