/*
 * Supplies the tag tests for places that take items, and the two steps of automatic placement.
 * CollectTargetPlacesForStuff gathers a stage's usable places, and TryToSnapToRandomShelf tries
 * such a list in random order through the virtual FindHintSnapping.
 */
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"

#include <algorithm>

#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "framework/ArrayExtensions.h"
#include "game/level/AbstractStage.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

// An empty list gives false, which is why the DoNotHaveAllowedTag tests check for emptiness
// themselves.
template <class HasTag>
bool HasAnyOf(const std::vector<std::string>& tags, HasTag hasTag) {
    return std::any_of(tags.begin(), tags.end(), hasTag);
}

}  // namespace

bool AbstractTargetPlace::Contains(const AbstractTargetPlace&) const { return false; }
bool AbstractTargetPlace::SuitableForStuff(Stuff&) { return false; }

bool AbstractTargetPlace::DoNotHaveAllowedTag(const Stuff& stuff) const {
    return !AllowTags.empty() && !HasAnyOf(AllowTags, [&](const std::string& tag) { return stuff.HasTag(tag); });
}

bool AbstractTargetPlace::DoNotHaveAllowedTag(const StuffLibraryObject& stuffLibraryObject) const {
    return !AllowTags.empty() && !HasAnyOf(AllowTags, [&](const std::string& tag) { return stuffLibraryObject.HasTag(tag); });
}

bool AbstractTargetPlace::HaveAllowedTag(const Stuff& stuff) const {
    return HasAnyOf(AllowTags, [&](const std::string& tag) { return stuff.HasTag(tag); });
}

std::string AbstractTargetPlace::GetNameForEditor() const {
    std::string name;
    // Walks upwards and inserts at the front: an object Shelf under a root Room gives
    // "Room:Shelf:".
    for (const Platform::GameObject* object = &GetGameObject(); object; object = object->Parent()) name.insert(0, object->Name() + ":");
    return name;
}

Platform::Vector3 AbstractTargetPlace::ToCameraDirection() const {
    Level* level = Level::Current();
    return level ? level->DirectionToCamera() : Platform::Vector3::up;
}

std::vector<AbstractTargetPlace*> AbstractTargetPlace::CollectTargetPlacesForStuff(const AbstractStage& stage) {
    std::vector<AbstractTargetPlace*> places;
    // A level's own stage has the whole level for its room (the room's shelves stand beside it
    // under the level root); a room's stage of a house has its room only.
    const auto* level = stage.GetLevel();
    const bool levelsOwn = level && level->CurrentStage() == &stage;
    const Platform::GameObject& root = levelsOwn ? level->GetGameObject() : stage.GetGameObject();
    for (AbstractTargetPlace* place : root.GetComponentsInChildren<AbstractTargetPlace>(false)) {
        // The search goes by active objects, so a switched-off component on an active one has to
        // be dropped here.
        if (!place->Enabled()) continue;
        const auto* model = place->GetComponentInParent<RedecorModel>(true);
        // A place outside any catalogue model has no category to fail and is kept.
        if (model && RedecorLibraryCategory::IsNotForStuffCategory(model->CategoryType())) continue;
        places.push_back(place);
    }
    return places;
}

bool AbstractTargetPlace::TryToSnapToRandomShelf(Stuff& stuff, std::vector<AbstractTargetPlace*>& all_shelfs) {
    // Reorders the caller's own list, so code that relies on scene order must pass a copy.
    Tovik::ArrayExtensions::Shuffle(all_shelfs);
    for (AbstractTargetPlace* place : all_shelfs) {
        if (!place) continue;
        // The first offer ends the search, and the outcome of SnapToResult is returned as it is.
        if (auto snap = place->FindHintSnapping(stuff, false, true)) return stuff.SnapToResult(snap);
    }
    return false;
}

}  // namespace Game
