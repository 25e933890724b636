#pragma once
// The base of every place an item can target (shelves, furniture, packing boxes): the item tags it
// accepts, the kind queries, the hint search without a finger, and the two operations that place
// items automatically.
#include <optional>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Game {

class AbstractStage;
class Stuff;
class StuffLibraryObject;

/// Scene component; main thread.
class AbstractTargetPlace : public Platform::Component {
public:
    /// Item tags this place accepts; empty: no tag restriction.
    std::vector<std::string> AllowTags;

    /// A place for the item without a finger position (hints, automatic placement), or none.
    virtual std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) = 0;
    /// Whether `place` lies in this one (a container's slot, say).
    virtual bool Contains(const AbstractTargetPlace& place) const;
    virtual bool IsWallShelf() const { return false; }
    virtual bool IsFloorShelf() const { return false; }
    virtual bool IsDrawerShelf() const { return false; }
    virtual bool IsDoorShelf() const { return false; }
    virtual bool SuitableForStuff(Stuff& stuff);
    virtual bool IsContainerShelf() const { return false; }

    /// With allowed tags, the item (or library item) carries none of them; false with no tags.
    bool DoNotHaveAllowedTag(const Stuff& stuff) const;
    bool DoNotHaveAllowedTag(const StuffLibraryObject& stuffLibraryObject) const;
    /// The item carries one of the allowed tags; false with no tags.
    bool HaveAllowedTag(const Stuff& stuff) const;
    /// The names of the object and its ancestors, outermost first, each followed by ":".
    std::string GetNameForEditor() const;

    /// From the place towards the running level's camera (its negated forward); world up without
    /// a running level.
    Platform::Vector3 ToCameraDirection() const;

    /// Every active place of the stage's room, in scene order, without those inside a catalogue
    /// model whose category is not for items: below the level root for the level's own stage,
    /// below the stage for a room's stage of a house (another room's shelves are not its own).
    static std::vector<AbstractTargetPlace*> CollectTargetPlacesForStuff(const AbstractStage& stage);
    /// Shuffles `all_shelfs` in place, then snaps the item (SnapToResult) to the first hint snap a
    /// place offers, with free space and without visibility; false when none does. Missing entries
    /// are skipped.
    static bool TryToSnapToRandomShelf(Stuff& stuff, std::vector<AbstractTargetPlace*>& all_shelfs);
};

}  // namespace Game
