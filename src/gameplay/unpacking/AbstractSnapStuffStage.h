#pragma once
// The base of stages whose play is snapping items onto shelves: judging the visible items,
// choosing the item that gets the invalid-item badge, choosing and showing an item hint, and the
// interstitial after a snap.
#include <optional>
#include <string>
#include <vector>

#include "game/level/AbstractStage.h"
#include "platform/math/Vector3.h"

namespace Game {

class Stuff;
class Box;

/// Scene component (abstract); main thread. The badge and hint choices reuse the stage's lists.
class AbstractSnapStuffStage : public AbstractStage {
public:
    /// Asks the ads service (when there is one) for an interstitial at the placement; it decides.
    static void PlaySnapInterstitialIfNeeded(const std::string& placement);
    /// Recomputes each item active in the scene; valid ones are shown valid, invalid ones shown
    /// invalid when asked and the item allows it. Whether all active items are valid (true for
    /// none).
    static bool ValidateVisibleStuff(const std::vector<Stuff*>& items, bool showInvalidOutline);

    /// The badge for the snapped item when it is invalid; otherwise for the best other candidate.
    void ShowInvalidStuffBadgeIfNeeded(Stuff* snappedItem, const std::vector<Stuff*>& allItems);
    void ShowInvalidStuffBadge(Stuff& item);
    /// The invalid item seen by a camera nearest to the point the room camera looks at (the first
    /// hit of a ray through the screen's centre, else the camera's position); distances compare by
    /// 100 × their squared difference rounded half to even, so near-equal ones tie. Null for none.
    Stuff* FindBestStuffForInvalidBadge(const std::vector<Stuff*>& items);
    /// Squared distances that the badge's choice takes as equal.
    static bool BadgeDistancesCompareEqual(float squaredA, float squaredB);

    /// Only when the stage can show hints: the best candidate's hint; the item shown, or null.
    Stuff* ShowBestStuffHint(const std::vector<Stuff*>& items);
    /// Invalid items showing no hint, snapped onto a shelf that carries a target place.
    std::vector<Stuff*> CollectPossibleHintStuff(const std::vector<Stuff*>& items) const;
    Stuff* ShowBestFromPossibleHints(std::vector<Stuff*>& candidates);
    /// Most recently snapped first (100 × the difference of snap times, rounded half to even).
    void SortPossibleHints(std::vector<Stuff*>& candidates);
    /// A hint from the item to the shelf of its valid snap, else to a random valid suitable place;
    /// nothing without either.
    void ShowHintForStuff(Stuff& item, bool moveCameraToStuff);
    /// Evaluates whether all boxes are closed; nothing more.
    void ShowTutorialsIfNeeded(const std::vector<Box*>& boxes);

private:
    std::vector<Stuff*> _possibleInvalidBadgeStuff;
    std::vector<Stuff*> _sortBuffer;
};

}  // namespace Game
