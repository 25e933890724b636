#pragma once
// A catalogue model placed in a room, in its least form: its category (type and name), which tells
// the shelves inside it whether items may stand there, and whether it is turned for the right wall.
// Placing models into placeholders comes with the room customisation's own work.
#include <string>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "state/DecorTypes.h"

namespace Game {

/// Scene component; main thread.
class RedecorModel : public Platform::Component {
public:
    RedecorCategoryType CategoryType = RedecorCategoryType::None;
    /// The library category's name ("Window_2", "Carpets"), as authored.
    std::string categoryName;
    /// The authored rotation (Euler degrees): the model's pose against the right wall.
    Platform::Vector3 _defaultRotation;

    const std::string& CategoryName() const { return categoryName; }
    Platform::Quaternion RightWallRotation() const { return Platform::Quaternion::Euler(_defaultRotation); }
    /// The model's world rotation is its default one: the rotation between the two is under 0.1
    /// degree in length. Angles are taken circularly, so a difference of -0.001 degree is tiny
    /// rather than 359.999.
    bool IsRightWallRotated() const;

    /// The bounds of its renderers as it stood when last measured.
    const Platform::Bounds& InitialBounds() const { return _initialBounds; }
    /// Measures them again from the current pose.
    void UpdateInitialBounds();

private:
    Platform::Bounds _initialBounds;
};

}  // namespace Game
