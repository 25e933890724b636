/*
 * Turns the hook offset into world axes and, at Init, extends the item's list of possible
 * rotations. Init really turns the item, measures it in each pose, records that pose and finally
 * restores the default one.
 */
#include "gameplay/unpacking/items/HangableStuff.h"

#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/Transform.h"

namespace Game {

Platform::Vector3 HangableStuff::GetHangerOffset() const { return GetTransform().TransformVector(HangerOffset); }

void HangableStuff::Init(Stuff& baseStuff) {
    AbstractStuffExtension::Init(baseStuff);
    auto& t = baseStuff.GetTransform();
    const StuffView* view = baseStuff.VerticalView() ? baseStuff.VerticalView() : baseStuff.DefaultView();
    const auto add = [&](ShelfOrientation side) {
        const Platform::Bounds bounds = view ? view->Bounds() : Platform::Bounds(t.Position(), Platform::Vector3::one);
        // The index is the list's size before the append: with two entries present, the new ones
        // get 2 and 3.
        baseStuff.PossibleRotations.emplace_back(static_cast<std::int32_t>(baseStuff.PossibleRotations.size()), ShelfOrientation::Floor,
                                                 Stuff::WrappedAngles(t.EulerAngles()), bounds.size(), side);
    };
    baseStuff.ApplyDefaultRotation();
    t.SetRotation(Platform::Quaternion::AngleAxis(90.0f, Platform::Vector3::forward) * t.Rotation());
    add(ShelfOrientation::Wall_ZY);
    // Starts from the pose left by the first turn, so the order of the steps matters.
    t.SetRotation(Platform::Quaternion::AngleAxis(-90.0f, Platform::Vector3::up) * t.Rotation());
    add(ShelfOrientation::Wall_XY);
    baseStuff.ApplyDefaultRotation();
}

}  // namespace Game
