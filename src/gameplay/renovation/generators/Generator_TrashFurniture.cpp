/*
 * Fills a stage's placeholders one after another in priority order, each from a library category,
 * and switches the placeholder off once its turn is over. The order matters because the steps
 * share state: a filled window can switch off wall placeholders still waiting, and the models
 * added so far decide whether a hood may hang above. On a fresh record chance decides which
 * placeholders are filled. Afterwards the presence of a key in the record's TrashFurniture map
 * decides, and the stored guid is preferred to a new draw.
 */
#include "gameplay/renovation/generators/Generator_TrashFurniture.h"

#include <algorithm>
#include <string_view>

#include "decor/RecycleLibrary.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"
#include "state/LevelGenerationData.h"

namespace Game {

namespace {

// Tries each start position at which `part` still fits, the last being text.size() - part.size():
// "hood" in a 12-letter text is compared at 0 to 8. An empty `part` matches a non-empty text at
// once.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
        if (Platform::AsciiText::EqualsIgnoreCase(text.substr(at, part.size()), part)) return true;
    return false;
}

// Null stands both for a library that is not there and for a null answer from it, so callers need
// one check before they use the category.
PlainLibraryCategory* Category(const std::string& name) {
    auto* library = RecycleLibrary::Instance();
    return library ? library->GetCategory(name) : nullptr;
}

}  // namespace

// Bounds takes a centre and a full size, hence the doubled extents. With centre y 3, extents x 1
// and `widen` 1.1 the box is centred at y 1.5, 3 high and 2.2 wide, so it spans y 0 to 3. This
// relies on a centre above y = 0.
Platform::Bounds Generator_TrashFurniture::BottomBox(const Platform::Bounds& bounds, float widen) {
    const auto& c = bounds.center;
    const auto& e = bounds.extents;
    return Platform::Bounds({c.x, c.y * 0.5f, c.z}, {2.0f * widen * e.x, c.y, 2.0f * widen * e.z});
}

void Generator_TrashFurniture::Generate() {
    // Reset first, so a stage without walls leaves null here and HideWallTilesAtTheBottom can test
    // for it.
    _walls = nullptr;
    if (auto walls = Stage().GetAllComponentsInChildren<RedecorWall>(true); !walls.empty()) _walls = walls.front();
    if (!HasTask(RenovationTaskType::Trash)) {
        Deactivate(Stage().GetAllComponentsInChildren<RecyclePlaceholder>(false));
        Deactivate(Stage().GetAllComponentsInChildren<RecycleFurniture>(false));
        Deactivate(Stage().GetAllComponentsInChildren<AnimatedRecycleFurniture>(false));
        return;
    }
    _placeholders.clear();
    // A placeholder without its own RedecorModel is dropped here, because the fill methods call
    // that model without a null check.
    for (auto* placeholder : Stage().GetAllComponentsInChildren<RecyclePlaceholder>(false))
        if (placeholder->RedecorModel()) _placeholders.push_back(placeholder);
    // Lower priority values go first. The stable sort keeps placeholders of equal priority in the
    // order the stage listed them.
    std::stable_sort(_placeholders.begin(), _placeholders.end(),
                     [](RecyclePlaceholder* a, RecyclePlaceholder* b) { return a->Priority() < b->Priority(); });
    for (auto* placeholder : _placeholders) {
        // An earlier window in this same loop may have switched this one off through
        // HideNeighbourWallPlaceholders; it must then get no furniture.
        if (!placeholder->GetGameObject().ActiveSelf()) continue;
        FillPlaceholder(*placeholder);
        // Done for skipped and failed placeholders too, so none stays visible after its turn.
        placeholder->GetGameObject().SetActive(false);
    }
}

void Generator_TrashFurniture::FillPlaceholder(RecyclePlaceholder& placeholder) {
    if (ShouldSkipPlaceholder(placeholder.Probability(), placeholder.SaveID())) return;
    if (placeholder.IsWindowPlaceholder())
        FillWindowPlaceholder(placeholder);
    else
        FillGeneralPlaceholder(placeholder);
}

// Rolls the chance only on a fresh record. Later the key alone decides: Instantiate writes it only
// for a model that was made, so a place left empty by the roll or by a failure stays empty on
// replay.
bool Generator_TrashFurniture::ShouldSkipPlaceholder(std::int32_t probability, const HashedString& saveID) const {
    if (GenSave().FreshStart) return !Utils::Probability(probability);
    return !GenSave().TrashFurniture.contains(saveID.HashCode());
}

void Generator_TrashFurniture::FillWindowPlaceholder(RecyclePlaceholder& placeholder) {
    auto& save = GenSave();
    // The first window placeholder to get here settles the mode for the whole record, and the flag
    // keeps later windows and later loads from rolling again.
    if (save.FreshStart && !save.DirtyWindowsModeDecisionMade) {
        const bool existing = !Stage().GetAllComponentsInChildren<DirtyWindow>(false).empty();
        // A dirty window already in the stage forces the mode without a roll; otherwise the Stains
        // task is required before the chance is even drawn.
        save.DirtyWindowsMode = existing || (HasTask(RenovationTaskType::Stains) && Utils::Probability(Recycling().DirtyWindowProbability));
        save.DirtyWindowsModeDecisionMade = true;
    }
    // When no dirty window can be placed, control goes on to the ordinary furniture draw below
    // instead of leaving a gap.
    if (save.DirtyWindowsMode && TryAddDirtyWindow(placeholder)) {
        HideNeighbourWallPlaceholders(placeholder);
        return;
    }
    auto [object, model] = FillGeneralPlaceholder(placeholder);
    if (!object || !model) return;
    // The kind of object is read from its guid text. The name test comes first because the second
    // call has a side effect: it hides wall tiles, which must happen only for an object that
    // replaces them. The model is then set to y = 0 with a y scale of 1, but only if at least one
    // tile was really hidden.
    if (ContainsIgnoringCase(object->GuidString(), "Wall") && HideWallTilesAtTheBottom(placeholder)) {
        auto& transform = model->GetTransform();
        auto position = transform.Position();
        position.y = 0.0f;
        transform.SetPosition(position);
        auto scale = transform.LocalScale();
        scale.y = 1.0f;
        transform.SetLocalScale(scale);
    }
    // Objects without "Window" in the guid end here and leave neighbouring placeholders to their
    // own turn. A guid holding both "Wall" and "Window" goes through both steps.
    if (!ContainsIgnoringCase(object->GuidString(), "Window")) return;
    // Runs after the height correction above, since the curtains copy the model's current scale.
    AddCurtains(placeholder, *model);
    HideNeighbourWallPlaceholders(placeholder);
}

std::pair<LibraryObject*, RedecorModel*> Generator_TrashFurniture::FillGeneralPlaceholder(RecyclePlaceholder& placeholder) {
    auto* own = placeholder.RedecorModel();
    own->Init();
    // The lambda runs only when the record gives no usable object, so a replay normally makes no
    // random draw.
    auto* object = GetSavedObjectOrChooseOne(placeholder.SaveID(), [&] { return GetObjectForPlaceholder(placeholder); });
    if (!object) {
        Platform::Console::LogWarning("Generator_TrashFurniture: nothing of the category '" + placeholder.CategoryName() + "' for " +
                                      placeholder.SaveID().String() + "; it is left empty.");
        return {nullptr, nullptr};
    }
    auto* model = Instantiate(*object, placeholder.SaveID(), placeholder);
    if (!model) return {nullptr, nullptr};
    own->PlaceToPlaceholder(*model, true, false);
    // Kept for the later kitchen check, which looks up the guid by the model's position.
    _addedModels.push_back({model, object->GuidString()});
    return {object, model};
}

// A stored guid the library cannot resolve falls through to a new choice, and Instantiate then
// overwrites the old entry under the same key.
LibraryObject* Generator_TrashFurniture::GetSavedObjectOrChooseOne(const HashedString& saveID, const Choose& choose) const {
    if (const auto* stored = GenSave().TrashFurniture.TryGetValue(saveID.HashCode())) {
        if (auto* library = RecycleLibrary::Instance())
            if (auto* object = library->GetLibraryObject(*stored, false, true)) return object;
    }
    return choose();
}

RedecorModel* Generator_TrashFurniture::Instantiate(const LibraryObject& object, const HashedString& saveID, RecyclePlaceholder& placeholder) {
    // The model goes under the placeholder's parent, not the placeholder itself, because Generate
    // deactivates the placeholder and would hide a child with it.
    auto* parent = placeholder.GetTransform().Parent();
    auto* model = RecycleLibrary::CreateRecycleObject<RedecorModel>(object.GuidString(), parent,
                                                                   placeholder.GetGameObject().Name() + "_" + object.GuidString());
    if (!model) {
        Platform::Console::LogWarning("Generator_TrashFurniture: the object '" + object.GuidString() + "' for " + saveID.String() +
                                      " cannot be made; the placeholder is left empty.");
        return nullptr;
    }
    // Written only after the model exists, because ShouldSkipPlaceholder treats the key as proof
    // that the place was filled.
    GenSave().TrashFurniture[saveID.HashCode()] = object.GuidString();
    return model;
}

LibraryObject* Generator_TrashFurniture::GetObjectForPlaceholder(RecyclePlaceholder& placeholder) {
    auto* category = Category(placeholder.CategoryName());
    if (!category || category->Objects().empty()) return nullptr;
    // A placeholder flagged IfKitchenUp may take a hood only if an oven already stands below it,
    // so the oven's placeholder has to come earlier in the priority order.
    const bool hoods = !placeholder.IfKitchenUp() || DidWeAddObjectWithNameAtTheBottom(placeholder, "oven");
    const bool duplicates = placeholder.AllowDuplicateItems();
    _possibleObjects.clear();
    for (const auto& object : category->Objects()) {
        if (!hoods && ContainsIgnoringCase(object->GuidString(), "hood")) continue;
        if (duplicates || std::ranges::find(_usedObjectNames, object->GuidString()) == _usedObjectNames.end())
            _possibleObjects.push_back(object.get());
    }
    // If the filters leave nothing, the whole category is drawn from, so an object already used
    // may repeat rather than leave the place empty. The category was checked as non-empty above,
    // and `chosen` is used without a null test.
    LibraryObject* chosen = _possibleObjects.empty()
                                ? category->GetRandomObject()
                                : _possibleObjects[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_possibleObjects.size())))];
    // Noted even where duplicates are allowed, so that a later placeholder that refuses them
    // avoids this object as well.
    _usedObjectNames.push_back(chosen->GuidString());
    return chosen;
}

// Tests the position of each added model, not its bounds, against the space below the
// placeholder's centre. For a centre at y 2 a model at y 0 counts and one at y 2.5 does not.
bool Generator_TrashFurniture::DidWeAddObjectWithNameAtTheBottom(RecyclePlaceholder& placeholder, const std::string& objectName) const {
    const auto box = BottomBox(placeholder.PlaceholderBB(), 1.0f);
    return std::ranges::any_of(_addedModels, [&](const AddedModel& added) {
        return added.model && box.Contains(added.model->GetTransform().Position()) && ContainsIgnoringCase(added.guid, objectName);
    });
}

bool Generator_TrashFurniture::HideWallTilesAtTheBottom(RecyclePlaceholder& placeholder) {
    if (!_walls) return false;
    // The extra tenth in width and depth takes in tiles whose position lies just outside the
    // placeholder's own bounds.
    const auto box = BottomBox(placeholder.PlaceholderBB(), 1.1f);
    bool hidden = false;
    for (auto* tile : _walls->GetGameObject().GetComponentsInChildren<RedecorMaterial>(false)) {
        if (!box.Contains(tile->GetTransform().Position())) continue;
        tile->GetGameObject().SetActive(false);
        hidden = true;
    }
    return hidden;
}

void Generator_TrashFurniture::HideNeighbourWallPlaceholders(RecyclePlaceholder& placeholder) {
    auto expanded = placeholder.PlaceholderBB();
    const auto right = placeholder.GetTransform().Right();
    expanded.extents = expanded.extents + right * 1.5f;
    for (auto* other : _placeholders) {
        if (other == &placeholder || !other->IsForWallPlaceholder()) continue;
        // Switching the object off is enough: Generate skips inactive placeholders. Those already
        // handled are inactive anyway, and the models made for them stay.
        if (other->PlaceholderBB().Intersects(expanded)) other->GetGameObject().SetActive(false);
    }
}

bool Generator_TrashFurniture::TryAddDirtyWindow(RecyclePlaceholder& placeholder) {
    auto size = placeholder.WindowSize();
    if (size <= 0) return false;
    // Larger windows use the category of size 4, and sizes 1 and 3 are refused, so only
    // "WindowsDirty_2" and "WindowsDirty_4" are asked for. A size of 6 ends in the latter.
    size = std::min(size, 4);
    if (size == 1 || size == 3) return false;
    auto* category = Category("WindowsDirty_" + std::to_string(size));
    if (!category) return false;
    std::vector<std::string> tags{placeholder.IsOnTheFloor() ? "Window_Full" : "Window_Short"};
    // The first dirty window is free in colour; each one after it must also carry the colour tag
    // stored below, which keeps the windows of a room alike.
    if (!GenSave().DirtyWindowsColorTag.empty()) tags.push_back(GenSave().DirtyWindowsColorTag);
    auto* own = placeholder.RedecorModel();
    own->Init();
    auto* object = GetSavedObjectOrChooseOne(placeholder.SaveID(), [&] { return category->GetRandomObjectWithTags(tags); });
    if (!object) {
        Platform::Console::LogWarning("Generator_TrashFurniture: no dirty window of '" + category->CategoryName() + "' carries every tag for " +
                                      placeholder.SaveID().String() + "; an ordinary window goes there.");
        return false;
    }
    auto* model = Instantiate(*object, placeholder.SaveID(), placeholder);
    if (!model) return false;
    own->PlaceToPlaceholder(*model, false, true, DirtyWindowsPossibleRotations);
    _addedModels.push_back({model, object->GuidString()});
    GenSave().DirtyWindowsColorTag = object->GetColorTag();
    return true;
}

void Generator_TrashFurniture::AddCurtains(RecyclePlaceholder& placeholder, const RedecorModel& windowModel) {
    // Curtains have a key of their own beside the window's, so their chance is rolled and their
    // object replayed separately.
    const HashedString curtainsID(placeholder.SaveID().String() + "_curtains");
    if (ShouldSkipPlaceholder(Recycling().CurtainsProbability, curtainsID)) return;
    // Clamped to the range of category names used here: 0 becomes 1 and 6 becomes 4.
    const auto size = std::clamp(placeholder.WindowSize(), 1, 4);
    auto* category = Category("Curtains_" + std::to_string(size));
    // The empty check has to precede the draw, as the object is dereferenced below without a null
    // test.
    if (!category || category->Objects().empty()) return;
    auto* object = GetSavedObjectOrChooseOne(curtainsID, [&] { return category->GetRandomObject(); });
    auto* curtains = RecycleLibrary::CreateRecycleObject(object->GuidString(), &Stage().GetTransform(),
                                                         placeholder.GetGameObject().Name() + "_curtains");
    if (!curtains) {
        Platform::Console::LogWarning("Generator_TrashFurniture: the curtains '" + object->GuidString() + "' for " +
                                      placeholder.SaveID().String() + " cannot be made; the window has none.");
        return;
    }
    GenSave().TrashFurniture[curtainsID.HashCode()] = object->GuidString();
    auto& transform = curtains->GetTransform();
    transform.SetRotation(placeholder.GetTransform().Rotation());
    const auto bounds = placeholder.PlaceholderBB();
    // Puts the curtains at the middle of the top edge: centre y 1.5 with extent 1 gives 2.5.
    transform.SetPosition(bounds.center + Platform::Vector3{0.0f, bounds.extents.y, 0.0f});
    const auto windowScale = windowModel.GetTransform().LocalScale();
    const auto scale = transform.LocalScale();
    // Multiplied per axis, so curtains scaled 1 beside a window scaled 1.2 in x become 1.2 wide
    // while keeping their own proportions otherwise.
    transform.SetLocalScale({scale.x * windowScale.x, scale.y * windowScale.y, scale.z * windowScale.z});
}

}  // namespace Game
