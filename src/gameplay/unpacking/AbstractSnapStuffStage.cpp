/*
 * Judges items by their place and picks the one the player is pointed to. The badge and the hint
 * choices share one shape: filter the given items, stable-sort them through the shared _sortBuffer
 * and take the front. The badge ranks by distance to the point the room camera looks at, the hint
 * by how recently an item was snapped. The chosen item then goes to the level's HUD or to a
 * StuffHint.
 */
#include "gameplay/unpacking/AbstractSnapStuffStage.h"

#include <cmath>

#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/core/StableSort.h"
#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "services/ads/AdsService.h"

namespace Game {

void AbstractSnapStuffStage::PlaySnapInterstitialIfNeeded(const std::string& placement) {
    if (auto* ads = Wendax::AdsService::Instance()) ads->ShowInterstitial(placement, {});
}

bool AbstractSnapStuffStage::ValidateVisibleStuff(const std::vector<Stuff*>& items, bool showInvalidOutline) {
    bool allValid = true;
    for (Stuff* item : items) {
        if (!item || !item->GetGameObject().ActiveInHierarchy()) continue;
        if (item->CalculateIsOnValidPlace()) {
            item->ShowAsValid();
            continue;
        }
        // The loop goes on after a failure, because the remaining items still need their look
        // refreshed.
        allValid = false;
        if (showInvalidOutline && item->InvalidStateCanBeShown()) item->ShowAsInvalid();
    }
    return allValid;
}

void AbstractSnapStuffStage::ShowInvalidStuffBadgeIfNeeded(Stuff* snappedItem, const std::vector<Stuff*>& allItems) {
    Stuff* badge = snappedItem;
    // An invalid snapped item keeps the badge without any visibility test; a valid or null one
    // passes it to the search.
    if (!snappedItem || snappedItem->IsOnValidPlace()) badge = FindBestStuffForInvalidBadge(allItems);
    if (badge) ShowInvalidStuffBadge(*badge);
}

void AbstractSnapStuffStage::ShowInvalidStuffBadge(Stuff& item) {
    if (Level* level = Level::Current())
        if (LevelUI* hud = level->Hud()) hud->ShowInvalidStuffBadge(item.GetGameObject());
}

bool AbstractSnapStuffStage::BadgeDistancesCompareEqual(float squaredA, float squaredB) {
    // Squared distances 4.000 and 4.004 differ by 0.4 after scaling, which rounds to 0, so they
    // tie; 4.00 and 4.02 differ by 2 and do not.
    return std::nearbyint(100.0f * squaredA - 100.0f * squaredB) == 0.0f;
}

Stuff* AbstractSnapStuffStage::FindBestStuffForInvalidBadge(const std::vector<Stuff*>& items) {
    _possibleInvalidBadgeStuff.clear();
    for (Stuff* item : items)
        if (item && !item->IsOnValidPlace() && item->CurrentView() && item->CurrentView()->IsVisibleByAnyCamera())
            _possibleInvalidBadgeStuff.push_back(item);
    if (_possibleInvalidBadgeStuff.empty()) return nullptr;
    // Keeps its default value when there is no level or room camera, so a candidate is still
    // chosen.
    Platform::Vector3 checkPoint;
    Level* level = Level::Current();
    if (const Platform::Camera* camera = level ? level->HudRoomCamera() : nullptr) {
        checkPoint = camera->GetTransform().Position();
        const Platform::Ray ray = camera->ScreenPointToRay(
            {static_cast<float>(Platform::Screen::Width()) * 0.5f, static_cast<float>(Platform::Screen::Height()) * 0.5f, 0.0f});
        Platform::RaycastHit hit;
        // Trigger colliders count as hits too, so the ray may stop at one before it reaches solid
        // geometry.
        if (Platform::Physics::Raycast(ray, hit, Platform::Physics::Infinity, Platform::Physics::AllLayers,
                                       Platform::QueryTriggerInteraction::Collide))
            checkPoint = hit.point;
    }
    const auto distance = [&checkPoint](const Stuff* item) { return (item->GetTransform().Position() - checkPoint).SqrMagnitude(); };
    // Rounded to hundredths: near-equal distances tie and keep their order.
    Platform::StableSort(_possibleInvalidBadgeStuff, _sortBuffer, [&](const Stuff* a, const Stuff* b) {
        return std::nearbyint(100.0f * distance(a) - 100.0f * distance(b)) < 0.0f;
    });
    return _possibleInvalidBadgeStuff.front();
}

Stuff* AbstractSnapStuffStage::ShowBestStuffHint(const std::vector<Stuff*>& items) {
    // Tested here to spare the collecting; ShowBestFromPossibleHints tests again because it can be
    // called directly with a ready list.
    if (!CanShowHint()) return nullptr;
    auto candidates = CollectPossibleHintStuff(items);
    return ShowBestFromPossibleHints(candidates);
}

std::vector<Stuff*> AbstractSnapStuffStage::CollectPossibleHintStuff(const std::vector<Stuff*>& items) const {
    std::vector<Stuff*> candidates;
    for (Stuff* item : items) {
        if (!item || item->IsOnValidPlace() || item->HintIsShownRightNow || !item->IsSnapped()) continue;
        // CurrentSnap is dereferenced without a test of its own and relies on the IsSnapped check
        // above.
        const IShelf* shelf = item->CurrentSnap()->shelf;
        if (shelf && shelf->Transform().GetGameObject().GetComponent<AbstractTargetPlace>()) candidates.push_back(item);
    }
    return candidates;
}

Stuff* AbstractSnapStuffStage::ShowBestFromPossibleHints(std::vector<Stuff*>& candidates) {
    if (!CanShowHint() || candidates.empty()) return nullptr;
    // Reorders the caller's vector in place.
    SortPossibleHints(candidates);
    Stuff* best = candidates.front();
    ShowHintForStuff(*best, true);
    return best;
}

void AbstractSnapStuffStage::SortPossibleHints(std::vector<Stuff*>& candidates) {
    Platform::StableSort(candidates, _sortBuffer, [](const Stuff* a, const Stuff* b) {
        // Subtracting a from b puts later times first: a snapped at 12.0 and b at 10.0 give 1000 -
        // 1200 = -200, so a leads.
        return std::nearbyint(100.0 * b->LastSnapTime() - 100.0 * a->LastSnapTime()) < 0.0;
    });
}

void AbstractSnapStuffStage::ShowHintForStuff(Stuff& item, bool moveCameraToStuff) {
    const std::optional<SnapResult> snap = item.TargetPlaces().FindValidSnap(item, true, true);
    Platform::Transform* target = nullptr;
    if (snap && snap->shelf) {
        target = &snap->shelf->Transform();
    } else if (AbstractTargetPlace* place = item.TargetPlaces().GetRandomValidSuitableShelf(item)) {
        target = &place->GetTransform();
    }
    // Leaves before the camera moves or a hint object is created, so an item without a target has
    // no visible effect.
    if (!target) return;
    Level* level = Level::Current();
    if (moveCameraToStuff && level) level->MakeStuffVisibleOnCamera(item.GetTransform());
    StuffHint* hint = StuffHint::InstantiateHint(level ? &level->GetTransform() : nullptr);
    // The snap pointer refers to a local of this function and is valid for the length of this
    // call; it is null when no valid snap was found.
    if (hint) hint->ShowHint(item, *target, snap ? &*snap : nullptr);
}

void AbstractSnapStuffStage::ShowTutorialsIfNeeded(const std::vector<Box*>& boxes) { (void)AllBoxesAreClosed(boxes); }

}  // namespace Game
