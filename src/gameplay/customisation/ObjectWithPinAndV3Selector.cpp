/*
 * Gives a pinned object its choices, either a small drawn set of variants or the player's
 * inventory, and opens the panel that picks among them. PrepareForStageRun makes the pin and the
 * variants, and the level's UseSelectorFrom3 decides which of the two panels opens. The panel
 * reports back through callbacks in the shared options. A slot's position in _variants has a
 * meaning, with 2 for the ad and 3 for the gem variant, and the saved form uses the same order.
 * _tmp and _possibleObjects are scratch lists that later draws overwrite.
 */
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"

#include <algorithm>
#include <cctype>

#include "catalogue/RedecorUIContentItemsPool.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPPacksSettings.h"
#include "state/NarrativeSettings.h"
#include "state/RedecorWallData.h"
#include "state/RenovationObjectData.h"
#include "state/TutorialsData.h"

namespace Game {

namespace {

// Lets a guid written with blanks around it still be found. The characters are taken as unsigned
// char because isspace is undefined for negative values.
std::string Trimmed(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    // base() turns the reverse position into a forward one just past the last non-blank. For text
    // of blanks only, begin ends up behind end, and the comparison below then yields an empty
    // string.
    auto end = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    return begin < end ? std::string(begin, end) : std::string();
}

/// A block of the settings hub, or null when the hub or the block is missing.
template <class Get>
auto Block(Get get) -> decltype(&get(*GameSettings::NullableInstance())) {
    auto* settings = GameSettings::NullableInstance();
    if (!settings) return nullptr;
    try {
        // The getter must return a reference, which is why the lambdas passed in spell out their
        // return type; a copy would leave no address to take. Exceptions of other types pass
        // through to the caller.
        return &get(*settings);
    } catch (const Platform::InvalidOperationException&) {
        return nullptr;
    }
}

// The object must already be owned by a shared pointer, otherwise shared_from_this throws.
ObjectWithPinAndV3Selector::ObjectPtr Shared(RedecorLibraryObject* object) { return object ? object->shared_from_this() : nullptr; }

/// The running stage as the variant panel and the pack opening ask it.
class StageView final : public IRenovationStage {
public:
    explicit StageView(RenovationStage* stage) : _stage(stage) {}
    std::string LevelSceneName() const override {
        auto* level = Level::Current();
        return level ? level->LevelSceneName() : std::string();
    }
    std::vector<RedecorCategoryType> CollectPinCategories() override {
        return _stage ? _stage->CollectPinCategories() : std::vector<RedecorCategoryType>{};
    }

private:
    // Borrowed, and may be null; holding this view does not extend the stage's life.
    RenovationStage* _stage;
};

}  // namespace

// One map serves all instances, so a later object of the same category without a designer's list
// gets the set drawn for the first. The key is the category alone, which means that the tag has a
// say only in the first draw.
std::map<RedecorCategoryType, ObjectWithPinAndV3Selector::ObjectList>& ObjectWithPinAndV3Selector::CachedGeneratedVariants() {
    static std::map<RedecorCategoryType, ObjectList> cache;
    return cache;
}

// Only the designer's list is carried over. The drawn variants and the two used flags belong to
// the single object and are not copied.
ObjectWithPinAndV3Selector::ObjectWithPinAndV3Selector(const ObjectWithPinAndV3Selector& other)
    : ObjectWithPin(other), _predefinedVariants(other._predefinedVariants) {}

// The draw.

bool ObjectWithPinAndV3Selector::InitVariantsIfNeeded(RedecorCategoryType categoryType, const std::optional<std::string>& objTag) {
    // Tells the caller that this call filled the list, whether from the cache or by a draw. It
    // stays false for a list that was already there and on levels that use the inventory.
    bool made = false;
    auto* level = Level::Current();
    const bool useSelectorFrom3 = level && level->UseSelectorFrom3();
    // A list that already has entries, such as one restored by LoadVariants, is kept and not drawn
    // again.
    if (useSelectorFrom3 && _variants.empty()) {
        made = true;
        auto& cache = CachedGeneratedVariants();
        const auto cached = cache.find(categoryType);
        if (_predefinedVariants.empty() && cached != cache.end()) {
            _variants.insert(_variants.end(), cached->second.begin(), cached->second.end());
        } else {
            std::size_t count = 3;
            auto* stage = Stage();
            const auto* v4 = Block([](GameSettings& s) -> const V4Settings& { return s.V4Settings(); });
            // With the gem-priced variant the designer's list, when there is one, sets the count.
            if (v4 && v4->IsEnabledV4(static_cast<std::int32_t>(categoryType), stage ? stage->ProjectType() : ProjectType::None))
                count = _predefinedVariants.empty() ? 4 : _predefinedVariants.size();
            auto* library = RedecorLibrary::Instance();
            // A guid that finds nothing still takes its place as a null entry, so the designer's
            // other picks keep their slots and the gap is filled below.
            for (const auto& guid : _predefinedVariants)
                _variants.push_back(library ? Shared(library->GetObject(Trimmed(guid), true)) : nullptr);
            // Pads with null or cuts off the end. With a count of 3, a list of two gets one empty
            // slot to fill, and a list of five loses its last two.
            _variants.resize(count);
            const auto filled = std::count_if(_variants.begin(), _variants.end(), [](const ObjectPtr& v) { return v != nullptr; });
            if (static_cast<std::size_t>(filled) < count) FillEmptyVariants(categoryType, objTag);
            // A set that came from a designer's list is meant for its own object and must not
            // reach others through the cache.
            if (_predefinedVariants.empty()) cache[categoryType] = _variants;
        }
    }
    // Outside the branch on purpose of order: restored variants are preloaded as well as fresh
    // ones.
    PreloadVariants();
    return made;
}

void ObjectWithPinAndV3Selector::FillEmptyVariants(RedecorCategoryType categoryType, const std::optional<std::string>& objTag) {
    // Taken as a copy, because the function returns a reference to the reused member _tmp.
    const ObjectList possible = GetAllPossiblePinObjects(categoryType, objTag);
    for (std::size_t i = 0; i < _variants.size(); ++i) {
        if (_variants[i]) continue;
        // Stored at once, so that IsVariant already sees this pick when the next slot is drawn and
        // can avoid repeating it.
        _variants[i] = ChooseObjectForVariant(possible, static_cast<std::int32_t>(i));
        // With no candidate at all the entry stays empty (saved as 0): a category with nothing on
        // the device must not stop the stage from starting.
    }
}

const ObjectWithPinAndV3Selector::ObjectList& ObjectWithPinAndV3Selector::GetAllPossiblePinObjects(RedecorCategoryType categoryType,
                                                                                               const std::optional<std::string>& objTag) {
    // The tag is a preference, not a condition: if no downloaded object has it, the second pass
    // accepts any downloaded object of the category. The result is a reference to _tmp and holds
    // only until the next call.
    _tmp.clear();
    auto* library = RedecorLibrary::Instance();
    auto* category = library ? library->GetCategory(categoryType) : nullptr;
    if (category) {
        for (const auto& object : category->Objects())
            if (object && object->IsDownloaded() && (!objTag || object->HasTag(*objTag))) _tmp.push_back(object);
        if (_tmp.empty())
            for (const auto& object : category->Objects())
                if (object && object->IsDownloaded()) _tmp.push_back(object);
    }
    if (_tmp.empty())
        Platform::Console::LogError("No possible unlocked objects for " + std::to_string(static_cast<std::int32_t>(categoryType)) +
                                    ", and tag " + objTag.value_or(std::string()));
    return _tmp;
}

bool ObjectWithPinAndV3Selector::IsVariant(const RedecorLibraryObject* object) const {
    return std::any_of(_variants.begin(), _variants.end(), [object](const ObjectPtr& v) { return v.get() == object; });
}

ObjectWithPinAndV3Selector::ObjectPtr ObjectWithPinAndV3Selector::ChooseObjectForVariant(const ObjectList& all, std::int32_t itemIdx) {
    // The scratch list is emptied before `all` is read, so a caller must never pass
    // _possibleObjects itself.
    _possibleObjects.clear();
    const RedecorSettings defaults;
    const auto* block = Block([](GameSettings& s) -> const RedecorSettings& { return s.RedecorSettings(); });
    const RedecorSettings& redecor = block ? *block : defaults;
    for (const auto& object : all) {
        if (IsVariant(object.get())) continue;
        // The chance depends on both the slot and the object's tier, so different slots can favour
        // different tiers. Each object makes its own roll, and one with a value below 1 is out of
        // this first round.
        const std::int32_t p = redecor.GetSelectorFrom3_TiersProbabilities(itemIdx, object->Tier());
        if (p < 1) continue;
        if (Utils::Probability(p)) _possibleObjects.push_back(object);
    }
    // When no roll succeeds, the tiers are ignored and each object not yet used as a variant is
    // allowed.
    if (_possibleObjects.empty())
        for (const auto& object : all)
            if (!IsVariant(object.get())) _possibleObjects.push_back(object);
    // Repeats are the last resort. With two candidates and three slots, the first two slots take
    // one each, nothing unused is left for the third, and it draws from the full list again. Only
    // an empty `all` gives null.
    const ObjectList& pool = _possibleObjects.empty() ? all : _possibleObjects;
    if (pool.empty()) return nullptr;
    return pool[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pool.size())))];
}

void ObjectWithPinAndV3Selector::PreloadVariants() const {
    auto* pool = RedecorUIContentItemsPool::Instance();
    if (!pool) return;
    for (const auto& variant : _variants) pool->PreloadContent(variant);
}

// The panels.

void ObjectWithPinAndV3Selector::OpenVariantsSelector(const std::shared_ptr<RedecorSelectorShowOptions>& options) {
    // The options are completely filled before ShowVariants, as the panel receives them in that
    // call.
    options->stage = std::make_shared<StageView>(Stage());
    options->categoryType = RedecorCategoryType::None;
    options->variants = _variants;
    options->adVariantIndex = AdVariantIndex;
    options->gemVariantIndex = GemVariantIndex;
    options->adVariantWasUsed = _adVariantWasUsed;
    options->gemVariantWasUsed = _gemVariantWasUsed;
    options->showTiers = false;
    options->showNewBadge = false;
    options->showAddMore = false;
    options->showPacks = false;
    options->pinIsCompleted = IsCompleted();
    if (auto* selector = LevelSelector()) selector->ShowVariants(options);
    // Clears the figures that an earlier inventory opening may have left; -1 stands for no
    // catalogue size.
    _packsForAnalytics.reset();
    _catalogSizeForAnalytics = -1;
}

void ObjectWithPinAndV3Selector::OpenInventorySelector(const std::shared_ptr<RedecorSelectorShowOptions>& options) {
    auto* library = RedecorLibrary::Instance();
    auto* save = GameSaveData::Instance();
    options->stage = std::make_shared<StageView>(Stage());
    options->categoryType = CategoryType();
    // Without a library or a save the panel gets an empty list rather than failing.
    options->variants = library && save ? library->GetFurnitureInventory(CategoryType(), save->Inventory) : ObjectList{};
    options->selectedObject.clear();
    // -1 is no valid position, so no inventory item is marked as the ad or gem variant.
    options->adVariantIndex = -1;
    options->gemVariantIndex = -1;
    options->showTiers = true;
    options->showNewBadge = true;
    options->showPacks = true;
    options->showAddMore = true;
    options->pinIsCompleted = IsCompleted();
    _catalogSizeForAnalytics = static_cast<std::int32_t>(options->variants.size());
    _packsForAnalytics = save ? save->Inventory.GetPacksAnalytics(true, false) : std::map<InventoryPackType, std::int32_t>{};

    auto* level = Level::Current();
    const Platform::ObjectRef<RedecorSelector> panel(LevelSelector());
    // May run long after this method returns, once a dialog is done. It therefore resolves the
    // panel through a reference and keeps the options alive by sharing them.
    const auto open = [panel, options](bool forceTapOnPack) {
        if (auto* shown = panel.Get()) {
            options->showForceTapOnPackTutorial = forceTapOnPack;
            shown->ShowVariants(options);
        }
    };
    const auto* narrativeSettings = Block([](GameSettings& s) -> const NarrativeSettings& { return s.NarrativeSettings(); });
    if (save && narrativeSettings) {
        auto& tutorials = save->Tutorials();
        const auto& narrative = *narrativeSettings;
        // At most one dialog comes up per opening, since each branch returns after asking for it.
        // The panel opens directly only when none of the three applies.
        if (tutorials.ShowFurniturePacksTutorial && level && level->IsHouseLevel()) {
            ShowDialogPopup(narrative.FurniturePacksTutorial, [open] {
                // The flag is cleared in the dialog's action, so it stays set until that action
                // runs. The save is looked up again here instead of using the pointer from before
                // the dialog.
                if (auto* data = GameSaveData::Instance()) data->Tutorials().ShowFurniturePacksTutorial = false;
                open(true);
            });
            return;
        }
        if (tutorials.ShowLiveopsPacksTutorial && level && level->IsTutorialLiveOpsLevel()) {
            ShowDialogPopup(narrative.LiveopsPacksTutorial, [open] {
                if (auto* data = GameSaveData::Instance()) data->Tutorials().ShowLiveopsPacksTutorial = false;
                open(true);
            });
            return;
        }
        // Meant for a player with nothing to place: the pin is unfinished, the inventory has no
        // item of the category, there are no furniture packs, and none can be bought. The action
        // leads to the map instead of opening the panel.
        if (tutorials.ShowGoToLevelsTutorial && narrative.IsGoToLevelsDialogAvailable && !IsCompleted() && options->variants.empty() &&
            save->Inventory.GetFurniturePacksCount() == 0 && !IAPPacksSettings::FromHub().UserCanBuyFurniturePack(save)) {
            ShowDialogPopup(narrative.GoToLevelsDialog, [] {
                if (auto* data = GameSaveData::Instance()) data->Tutorials().ShowGoToLevelsTutorial = false;
                if (auto* game = GameManager::Instance()) game->LoadMapScene(true);
            });
            return;
        }
    }
    open(false);
}

RedecorSelector* ObjectWithPinAndV3Selector::LevelSelector() {
    auto* hud = LevelHud();
    // The cast gives null when the HUD's panel is of another type, which callers treat like a
    // missing panel.
    return hud ? dynamic_cast<RedecorSelector*>(hud->SelectorFrom3()) : nullptr;
}

bool ObjectWithPinAndV3Selector::LevelUsesSelectorFrom3() {
    auto* level = Level::Current();
    return level && level->UseSelectorFrom3();
}

LevelUI* ObjectWithPinAndV3Selector::LevelHud() {
    auto* level = Level::Current();
    return level ? level->Hud() : nullptr;
}

bool ObjectWithPinAndV3Selector::ShowHintOnCatalogueButton() {
    auto* hud = LevelHud();
    auto* button = hud ? hud->OpenRedecorCatalogButton() : nullptr;
    auto* tutorials = GameFlowLinks::Tutorials();
    // False tells the caller that no hand was shown, so it can point at something else.
    if (!button || !tutorials) return false;
    tutorials->ShowClickHandAtUiObject(&button->GetTransform(), {0.0f, -30.0f, 0.0f}, 0.0f);
    return true;
}

std::shared_ptr<Platform::Material> ObjectWithPinAndV3Selector::MaterialOf(const RedecorLibraryObject& entry) {
    auto* library = RedecorLibrary::Instance();
    // LoadMaterial takes a mutable entry, hence the cast. The entry passed in must not be an
    // object that was itself declared const.
    return library ? library->LoadMaterial(const_cast<RedecorLibraryObject&>(entry)) : nullptr;
}

// Unlike OpenSelectorFromPin, this neither checks AllowEdit nor raises the start of editing, and
// it sets no callbacks. The caller has to bring them in the options.
void ObjectWithPinAndV3Selector::OpenEditPanel(const std::shared_ptr<RedecorSelectorShowOptions>& options) {
    if (auto* stage = Stage()) {
        options->roomType = stage->GetRoomType();
        options->AnalyticsSource = stage->GetLocationForAnalytics(GetGameObject().Name());
    }
    if (LevelUsesSelectorFrom3())
        OpenVariantsSelector(options);
    else
        OpenInventorySelector(options);
    if (auto* hud = LevelHud()) {
        hud->HideNextButton();
        hud->HideOpenRedecorCatalogButton();
    }
}

bool ObjectWithPinAndV3Selector::PrepareForStageRun(const std::optional<std::string>& objTag) {
    const Platform::ObjectRef<ObjectWithPinAndV3Selector> self(*this);
    // A second stage run keeps the pin it finds, so the click handler is not subscribed twice.
    if (!_uiPin)
        InitPin(
            [self] {
                if (auto* object = self.Get()) object->OnPinClicked();
            },
            GetPinIcon(CategoryType()));
    return InitVariantsIfNeeded(CategoryType(), objTag);
}

void ObjectWithPinAndV3Selector::OpenSelectorFromPin() {
    auto* selector = LevelSelector();
    // A tap is ignored while the panel is open, so another pin cannot replace the options of the
    // choice in progress.
    if (!AllowEdit() || IsEditing() || (selector && selector->GetGameObject().ActiveSelf())) return;
    if (!selector) {
        Platform::Console::LogWarning("ObjectWithPinAndV3Selector: the level has no selector panel for " + GetGameObject().Name() + ".");
        return;
    }
    // Raised only after the panel is known to exist; otherwise editing would start with no panel
    // whose closing could end it.
    RaiseOnStartEdit();
    auto options = std::make_shared<RedecorSelectorShowOptions>();
    const Platform::ObjectRef<ObjectWithPinAndV3Selector> self(*this);
    // The used flags are set before OnObjectChosen, so whatever it does, saving included, sees the
    // current values. A null choice changes nothing.
    options->selectObjectCallback = [self](const ObjectPtr&, const ObjectPtr& chosen) {
        auto* object = self.Get();
        if (!object || !chosen) return;
        object->UserSelectedObject(chosen.get());
        object->OnObjectChosen(chosen.get());
    };
    options->closeCallback = [self] {
        if (auto* object = self.Get()) object->OnSelectorClosed();
    };
    // The room's packs are offered as suiting it, as on every other way into the panel.
    if (auto* stage = Stage()) {
        options->roomType = stage->GetRoomType();
        options->AnalyticsSource = stage->GetLocationForAnalytics(GetGameObject().Name());
    }
    auto* level = Level::Current();
    if (level && level->UseSelectorFrom3())
        OpenVariantsSelector(options);
    else
        OpenInventorySelector(options);
}

void ObjectWithPinAndV3Selector::ShowDialogPopup(const NarrativeActionStepSettings& settings, std::function<void()> action) {
    if (auto* narrative = GameFlowLinks::Narrative())
        narrative->ShowDialog(settings, std::move(action));
    else
        Platform::Console::LogWarning("ObjectWithPinAndV3Selector: no narrative to show the dialog.");
}

void ObjectWithPinAndV3Selector::UserSelectedObject(const RedecorLibraryObject* selectedObject) {
    if (!selectedObject) return;
    // Matched by identity and position. In a set of four distinct variants, picking _variants[3]
    // sets only the gem flag, and a set of three skips that test. Flags are only ever set here;
    // LoadFrom is what replaces them.
    if (_variants.size() > 2 && _variants[2].get() == selectedObject) _adVariantWasUsed = true;
    if (_variants.size() > 3 && _variants[3].get() == selectedObject) _gemVariantWasUsed = true;
}

// The saved form.

template <class Data>
void ObjectWithPinAndV3Selector::SaveInto(Data& data) const {
    // Four slots are written whatever the size of the set, so a set of three stores 0 as its
    // fourth.
    data.SetVariant1(GetVariant(0));
    data.SetVariant2(GetVariant(1));
    data.SetVariant3(GetVariant(2));
    data.SetVariant4(GetVariant(3));
    data.SetAdVariantWasUsed(_adVariantWasUsed);
    data.SetGemVariantWasUsed(_gemVariantWasUsed);
}

// One body serves both save types, which only need to share these accessor names; the overloads
// below choose the type.
template <class Data>
void ObjectWithPinAndV3Selector::LoadFrom(const Data& data) {
    _adVariantWasUsed = data.AdVariantWasUsed();
    _gemVariantWasUsed = data.GemVariantWasUsed();
    LoadVariantsFromSaveData({data.Variant1(), data.Variant2(), data.Variant3(), data.Variant4()});
}

void ObjectWithPinAndV3Selector::SaveVariants(RenovationObjectData& data) const { SaveInto(data); }
void ObjectWithPinAndV3Selector::SaveVariants(RedecorWallData& data) const { SaveInto(data); }
void ObjectWithPinAndV3Selector::LoadVariants(const RenovationObjectData& data) { LoadFrom(data); }
void ObjectWithPinAndV3Selector::LoadVariants(const RedecorWallData& data) { LoadFrom(data); }

void ObjectWithPinAndV3Selector::LoadVariantsFromSaveData(const std::vector<std::int32_t>& hashes) {
    // Emptied before the library is looked up, so without a library the object is left with no
    // variants instead of old ones.
    _variants.clear();
    auto* library = RedecorLibrary::Instance();
    if (!library) return;
    for (const auto hash : hashes) {
        // 0 is what GetVariant writes for an absent slot. A save holding only zeros leaves the
        // list empty, and InitVariantsIfNeeded will then draw again.
        if (hash == 0) continue;
        if (auto* object = library->GetObjectOrFirstObjectInCategory(hash, CategoryType(), false)) _variants.push_back(Shared(object));
    }
}

// Gives the guid hash used in the save, not a position. A slot out of range and an empty slot both
// read as 0.
std::int32_t ObjectWithPinAndV3Selector::GetVariant(std::size_t idx) const {
    return idx < _variants.size() && _variants[idx] ? _variants[idx]->GuidHash() : 0;
}

ObjectWithPinAndV3Selector::ObjectPtr ObjectWithPinAndV3Selector::GetVariantObject(std::size_t vIndex) const {
    return vIndex < _variants.size() ? _variants[vIndex] : nullptr;
}

// Compares addresses and returns the first match, so a variant that occurs twice reports its lower
// slot. A null argument matches the first empty slot, if there is one.
std::int32_t ObjectWithPinAndV3Selector::GetVariantIndex(const RedecorLibraryObject* obj) const {
    for (std::size_t i = 0; i < _variants.size(); ++i)
        if (_variants[i].get() == obj) return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace Game
