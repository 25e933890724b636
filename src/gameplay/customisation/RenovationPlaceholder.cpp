#include "gameplay/customisation/RenovationPlaceholder.h"

#include <algorithm>
#include <exception>
#include <map>

#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "economy/PrefabTemplates.h"
#include "economy/Utils.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorBox.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Console.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"
#include "state/RenovationObjectData.h"
#include "state/TutorialsData.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// With no settings instance the boxes count as disabled, so a tap then leads to the selector
// instead of a box.
bool DisableFurnitureBoxes() {
    const auto* settings = GameSettings::NullableInstance();
    return !settings || settings->DisableFurnitureBoxes;
}

// The tween reaches its object through an ObjectRef at each step, so if the object is destroyed
// halfway the getter gives zero and the setter does nothing. The transform's address is the
// tween's id, which lets one Tweens::Kill on that transform stop position and scale tweens
// together.
Platform::Tweening::Tween TweenPosition(Platform::Transform& t, Vector3 end, float duration) {
    Platform::ObjectRef<Platform::GameObject> self(&t.GetGameObject());
    return Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().Position() : Vector3::zero; },
                               [self](Vector3 v) {
                                   if (self.Get()) self.Get()->GetTransform().SetPosition(v);
                               },
                               end, duration)
        .SetId(&t);
}

// Works on the local scale, while TweenPosition works on the world position. It uses the same id
// as that helper, so both are killed as a pair.
Platform::Tweening::Tween TweenScale(Platform::Transform& t, Vector3 end, float duration) {
    Platform::ObjectRef<Platform::GameObject> self(&t.GetGameObject());
    return Tweens::To<Vector3>([self] { return self.Get() ? self.Get()->GetTransform().LocalScale() : Vector3::zero; },
                               [self](Vector3 v) {
                                   if (self.Get()) self.Get()->GetTransform().SetLocalScale(v);
                               },
                               end, duration)
        .SetId(&t);
}

// Turns stored references into raw pointers in their stored order, dropping those whose object is
// gone or is not a T. The pointers are meant for use at once; keep ObjectRef in anything that
// outlives the call.
template <class T = Game::RenovationPlaceholder, class R>
std::vector<T*> Alive(const std::vector<Platform::ObjectRef<R>>& refs) {
    std::vector<T*> alive;
    for (const auto& ref : refs)
        if (auto* object = dynamic_cast<T*>(ref.Get())) alive.push_back(object);
    return alive;
}

}  // namespace

// A single value for all slots, held in a function-local static. While it is true, a tap on any
// slot's pin opens no further selector.
bool& RenovationPlaceholder::PanelOpenedFlag() {
    static bool opened = false;
    return opened;
}

void RenovationPlaceholder::ClearRandomObjectCache() {}

// Copies the authored settings only. The applied entry, spawned model, box, links, sold state and
// cached ID are left out, so a copy begins as an unused slot and works out its own ID from its own
// place in the scene.
RenovationPlaceholder::RenovationPlaceholder(const RenovationPlaceholder& other)
    : ObjectWithPinAndV3Selector(other),
      IApplyRedecorLibraryObject(other),
      IPlaceholder(other),
      ISaveable(other),
      NeedToSell(other.NeedToSell),
      AllowSell(other.AllowSell),
      PredefinedObjectGuid(other.PredefinedObjectGuid),
      WindowSize(other.WindowSize),
      ShowFromBox(other.ShowFromBox),
      _categoryType(other._categoryType) {}

void RenovationPlaceholder::RemapReferences(const Platform::ObjectRemap& remap) { ObjectWithPinAndV3Selector::RemapReferences(remap); }

void RenovationPlaceholder::Awake() {
    // The static outlives a level, so it is lowered here; a value left over from an earlier panel
    // would otherwise block the pins of the new slots.
    PanelOpenedFlag() = false;
    if (auto* model = PlaceholderModel()) {
        model->Init();
        // Read after Init, so that the model has been set up before its initial bounds are taken.
        _placeholderBounds = model->InitialBounds();
    }
}

// --- links ---

void RenovationPlaceholder::AddChildPlaceholder(RenovationPlaceholder& pin) {
    // The link is kept on both sides: the child needs its parent for IsLocked, and the parent
    // needs its children for selling and for moving as a group.
    pin._parrentPlaceholder = this;
    _childPlaceholders.emplace_back(&pin);
}

void RenovationPlaceholder::AddConnectedPlaceholder(RenovationPlaceholder& pin) {
    // A connected slot gets no pin of its own because it follows this one: applying, selling and
    // change animations are passed on to it through the list below.
    pin.SetDisablePin(true);
    _connectedPlaceholders.emplace_back(&pin);
}

std::vector<RenovationPlaceholder*> RenovationPlaceholder::ChildPlaceholders() const { return Alive(_childPlaceholders); }
std::vector<RenovationPlaceholder*> RenovationPlaceholder::ConnectedPlaceholders() const { return Alive(_connectedPlaceholders); }

RedecorBox* RenovationPlaceholder::Box() const { return dynamic_cast<RedecorBox*>(_box.Get()); }

RenovationPlaceholder* RenovationPlaceholder::ParentPlaceholder() const {
    return dynamic_cast<RenovationPlaceholder*>(_parrentPlaceholder.Get());
}

// A slot without a parent is unlocked, and so is one whose parent has been destroyed, since the
// reference then resolves to null.
bool RenovationPlaceholder::IsLocked() const {
    const auto* parent = ParentPlaceholder();
    return parent && !parent->IsCompleted();
}

// --- models ---

RedecorModel* RenovationPlaceholder::PlaceholderModel() const {
    if (auto* own = GetComponent<RedecorModel>()) return own;
    return AuthoredModel();
}

// Finds a model built into the scene under the slot. A slot that carries its own RedecorModel has
// none by definition, and the spawned content is skipped so that it is not mistaken for an
// authored piece.
RedecorModel* RenovationPlaceholder::AuthoredModel() const {
    if (GetComponent<RedecorModel>()) return nullptr;
    for (auto* model : GetGameObject().GetComponentsInChildren<RedecorModel>(true))
        if (&model->GetGameObject() != _loadedModel.Get()) return model;
    return nullptr;
}

RedecorModel* RenovationPlaceholder::LoadedRedecorModel() const {
    auto* loaded = _loadedModel.Get();
    return loaded ? loaded->GetComponent<RedecorModel>() : nullptr;
}

// The spawned content comes first. Without it the authored piece stands in as the loaded model,
// until the slot is sold and has nothing left to show.
Platform::GameObject* RenovationPlaceholder::LoadedModel() const {
    if (auto* loaded = _loadedModel.Get()) return loaded;
    if (WasSold) return nullptr;
    auto* authored = AuthoredModel();
    return authored ? &authored->GetGameObject() : nullptr;
}

// Boxes are used only inside a running level that is not the house level; with no current level
// the answer is false.
bool RenovationPlaceholder::ShouldShowFromBox() const {
    auto* level = Level::Current();
    return ShowFromBox && level && !level->IsHouseLevel();
}

// Any one of three conditions is enough. An applied entry counts even while it is only being
// previewed or its content is not downloaded, which is why OnCloseUIPanel rolls a preview back
// before asking this. A built-in piece counts until it is sold.
bool RenovationPlaceholder::IsCompleted() const {
    return CompletableRenovationObject::IsCompleted() || _applied || (HasBuiltInPiece() && !WasSold);
}

const LibraryObject* RenovationPlaceholder::AppliedLibraryObject() const { return _applied; }

std::int32_t RenovationPlaceholder::Price() const { return _applied ? _applied->Price() : 0; }

Game::BundleID RenovationPlaceholder::LoadedObjectBundleID() const { return _applied ? _applied->BundleID() : Game::BundleID::Unknown; }

// Categories other than the three window ones give 0, meaning no window size.
std::int32_t RenovationPlaceholder::DerivedWindowSize() const {
    switch (_categoryType) {
        case RedecorCategoryType::Windows1: return 1;
        case RedecorCategoryType::Windows2: return 2;
        case RedecorCategoryType::Windows4: return 4;
        default: return 0;
    }
}

// --- applying ---

void RenovationPlaceholder::ClearLoadedModel() {
    auto* loaded = _loadedModel.Get();
    if (!loaded) return;
    // Has to run while _loadedModel still resolves, because EnableTapAndHold returns early without
    // it and the subscriptions would stay behind.
    EnableTapAndHold(false);
    // Shelves are released before the content is destroyed, since the model is what knows which
    // ones it holds.
    if (auto* model = loaded->GetComponent<RedecorModel>()) model->FreeOccupiedShelfs();
    Platform::Object::Destroy(loaded);
    _loadedModel = nullptr;
    _loadedModelBounds.reset();
}

void RenovationPlaceholder::ApplyLibraryObject(RedecorLibraryObject* entry, bool callForConnectedPlaceholders, const std::string& /*reason*/) {
    // Applying the same entry again does nothing, not even for connected slots. This also ends the
    // recursion if connected slots refer back to each other.
    if (entry == _applied) return;
    ClearLoadedModel();
    _applied = entry;
    auto* placeholder = PlaceholderModel();
    if (entry && entry->IsDownloaded()) {
        auto* library = RedecorLibrary::Instance();
        // The content becomes a sibling of the slot, not a child, so deactivating the slot in
        // OnRunRenovationStage does not hide the furniture with it.
        auto* content = library ? library->InstantiateSceneObject(*entry, GetGameObject().Name() + "_" + entry->GuidString(), GetTransform().Parent())
                                : nullptr;
        auto* model = content ? content->GetComponent<RedecorModel>() : nullptr;
        if (content && !model) {
            Platform::Console::LogError("The furniture " + entry->GuidString() + " has no RedecorModel; the slot " + GetGameObject().Name() +
                                        " keeps its stand-in.");
            Platform::Object::Destroy(content);
            content = nullptr;
        }
        if (model) {
            if (placeholder) {
                placeholder->PlaceToPlaceholder(*model, true, false);
            } else {
                content->GetTransform().SetPosition(GetTransform().Position());
                content->GetTransform().SetRotation(GetTransform().Rotation());
            }
            _loadedModel = content;
            model->SetPlaceholder(this);
            _loadedModelBounds = model->CalculateCurrentBounds();
            if (model->GetFurniture()) model->OccupyShelfs();
        }
    }
    if (entry && !_loadedModel && placeholder) {
        placeholder->ShowRenderers(true);
        placeholder->EnableCollider(true);
    }
    // Connected slots take the same entry, pass it on to their own connected slots and save
    // themselves, as the caller only saves the slot it called.
    if (callForConnectedPlaceholders)
        for (auto* connected : ConnectedPlaceholders()) {
            connected->ApplyLibraryObject(entry, true);
            connected->SaveToSaveData();
        }
}

// The library may answer with the first object of the category when it has no match for the hash.
// Without a library the slot is emptied. Connected slots are left alone.
void RenovationPlaceholder::ApplyLibraryObjectByHash(std::int32_t guidHash) {
    auto* library = RedecorLibrary::Instance();
    ApplyLibraryObject(library ? library->GetObjectOrFirstObjectInCategory(guidHash, _categoryType, true) : nullptr, false);
}

// Polls for content that was missing when the entry was applied. It looks once per
// DownloadCheckInterval and gives up after MaxDownloadChecks looks, so a download that never
// arrives does not keep the slot polling.
void RenovationPlaceholder::Update() {
    if (!AppliedNonDownloadedObject() || _checksCount >= MaxDownloadChecks) return;
    _nextCheckTime -= Platform::FrameLoop::Instance().DeltaTime();
    if (_nextCheckTime > 0.0f) return;
    _nextCheckTime = DownloadCheckInterval;
    ++_checksCount;
    if (!_applied->IsDownloaded()) return;
    auto* object = _applied;
    // Cleared first because ApplyLibraryObject returns at once when given the entry that is
    // already applied; without this the arrived content would not be spawned.
    _applied = nullptr;
    ApplyLibraryObject(object, false);
}

// --- the renovation object ---

void RenovationPlaceholder::InitAfterGeneration() {
    HidePin();
    // A piece that has to be sold must also accept the tap-and-hold that sells it, whatever
    // AllowSell was set to.
    if (NeedToSell) AllowSell = true;
    if (HasBuiltInPiece()) {
        // A piece built into the scene belongs to the room, done as it stands: not one the player
        // replaces.
        SetAllowEdit(false);
        SetUserConfirmed(true);
        return;
    }
    // The _box check keeps a repeated call from building a second box.
    if (ShouldShowFromBox() && !_box) InstantiateBox();
    if (auto* model = PlaceholderModel()) {
        model->ShowRenderers(false);
        model->EnableShelfs(false);
        model->EnableCollider(false);
    }
    if (!PredefinedObjectGuid.empty()) {
        auto* library = RedecorLibrary::Instance();
        if (auto* object = library ? library->GetObject(PredefinedObjectGuid, true) : nullptr) {
            ApplyLibraryObject(object, false);
            if (AllowSell) EnableTapAndHold(true);
        }
    }
}

void RenovationPlaceholder::OnRunRenovationStage() {
    const bool authored = HasBuiltInPiece();
    // The pin is built once, and a built-in piece gets none. The click handler holds a reference
    // rather than this pointer, so a click after the slot is gone does nothing.
    if (!_uiPin && !authored) {
        const Platform::ObjectRef<RenovationPlaceholder> self(*this);
        InitPin(
            [self] {
                if (auto* slot = self.Get()) slot->PinOnClicked();
            },
            GetPinIcon(CategoryType()));
    }
    // A piece authored under the slot stays in the room while other phases run.
    if (!AuthoredModel()) GetGameObject().SetActive(false);
    // Saved at once when new variants were drawn, so that the same offer comes back after a
    // reload.
    if (InitVariantsIfNeeded(CategoryType(), std::nullopt)) SaveToSaveData();
}

void RenovationPlaceholder::Activate() { GetGameObject().SetActive(true); }

void RenovationPlaceholder::EnableEdit(bool enableEdit, bool showEditPin) {
    // The lock overrides both arguments: until the parent slot is completed, neither editing nor
    // the edit pin can be switched on here.
    const bool locked = IsLocked();
    ObjectWithPin::EnableEdit(!locked && enableEdit);
    ShowEditPin(!locked && showEditPin);
}

void RenovationPlaceholder::OnUserConfirmed() {
    ObjectWithPinAndV3Selector::OnUserConfirmed();
    // A confirmed piece can no longer be sold. SellFurniture refuses it as well, so the hold
    // gesture is switched off instead of being left without effect.
    EnableTapAndHold(false);
    SaveToSaveData();
}

// Fills the slot without the player. With the three-way selector the key decides which variant is
// taken; otherwise a random downloaded object of the category is used.
void RenovationPlaceholder::AutoComplete(Platform::KeyCode key) {
    ClearRandomObjectCache();
    auto* level = Level::Current();
    const bool from3 = level && level->UseSelectorFrom3();
    RedecorLibraryObject* object = nullptr;
    if (from3) {
        object = GetVariantObject(static_cast<std::size_t>(Utils::GetPredefinedVariantIndexForKey(key))).get();
    } else if (auto* library = RedecorLibrary::Instance()) {
        // The library call may throw. The error is logged and object stays null, so the slot keeps
        // what it has and the events below still go out.
        try {
            object = library->GetRandomDownloadedObject(_categoryType);
        } catch (const std::exception& error) {
            Platform::Console::LogError(error.what());
        }
    }
    if (object) {
        ApplyLibraryObject(object, true);
        SaveToSaveData();
        // Only an object taken from the library is passed on as a purchase; a variant from the
        // three-way selector is applied without one.
        if (!from3)
            if (auto* game = GameManager::Instance())
                game->DecorObjectsController().TryPurchaseRedecorObject(
                    object->GuidString(), RedecorObjectPrice(RedecorObjectPriceType::Money, object->Price(), 1), AutoCompletePlacement,
                    std::string(), true);
    }
    // Raised even when no object was found, so listeners waiting for this slot are not held up by
    // it.
    RaiseOnEndEdit();
    RaiseOnCompleted();
}

// Sets the scene for Replay: a temporary copy of the predefined object, if there is one, shows the
// earlier look, and the real content is hidden until the swap.
void RenovationPlaceholder::PrepareForReplay() {
    auto* library = RedecorLibrary::Instance();
    auto* predefined = library && !PredefinedObjectGuid.empty() ? library->GetObject(PredefinedObjectGuid, true) : nullptr;
    if (predefined) {
        auto* content = library->InstantiateSceneObject(*predefined, GetGameObject().Name() + "_replay", GetTransform().Parent());
        auto* model = content ? content->GetComponent<RedecorModel>() : nullptr;
        if (model && PlaceholderModel()) PlaceholderModel()->PlaceToPlaceholder(*model, true, false);
        _replayModel = content;
    }
    if (auto* loaded = _loadedModel.Get()) {
        for (auto* door : loaded->GetComponentsInChildren<Door>(true)) {
            // Collision checks are turned off before closing, so that nothing standing in the way
            // can keep a door open for the replay.
            door->DoNotCheckCollisionsToOpenClose = true;
            door->Close();
        }
        loaded->SetActive(false);
    }
}

// Returns a step function to be called repeatedly; true means it is still running. The first call
// swaps the temporary model for the real one and starts the animation. If that happens at time 10,
// later calls return true until the clock reaches 10 + ReplayWait. A destroyed slot ends it at
// once.
std::function<bool()> RenovationPlaceholder::Replay() {
    const Platform::ObjectRef<RenovationPlaceholder> self(*this);
    // Negative means not started. The value is behind a shared pointer because std::function may
    // be copied, and all copies have to see the same deadline.
    auto waitUntil = std::make_shared<double>(-1.0);
    return [self, waitUntil] {
        auto* slot = self.Get();
        if (!slot) return false;
        const double now = Platform::FrameLoop::Instance().Time();
        if (*waitUntil < 0.0) {
            if (auto* replay = slot->_replayModel.Get()) replay->SetActive(false);
            if (auto* loaded = slot->_loadedModel.Get()) loaded->SetActive(true);
            slot->PlayChangeAnimations(false);
            *waitUntil = now + ReplayWait;
            return true;
        }
        return now < *waitUntil;
    };
}

// --- the pin and the selector ---

void RenovationPlaceholder::PinOnClicked() {
    // A slot out of the player's hands takes no taps.
    if (!AllowEdit()) return;
    // Lowers the slot's own flag for good, so the box stays out of use for this slot even if the
    // setting changes later.
    if (DisableFurnitureBoxes()) ShowFromBox = false;
    auto* box = Box();
    // The box is offered only while it is unopened and the slot is still empty. Later taps go to
    // the selector.
    if (ShouldShowFromBox() && box && !box->IsOpened() && !IsCompleted()) {
        ShowBox();
    } else {
        // Leaves before RaiseOnStartEdit, so a tap while another selector is open does not
        // announce an edit that has not begun.
        if (PanelOpenedFlag()) return;
        OpenUIPanel();
    }
    RaiseOnStartEdit();
}

// Collects the selector's options and callbacks, then opens either the variant or the inventory
// selector, depending on the level. It raises the shared flag first, and OnCloseUIPanel lowers it.
void RenovationPlaceholder::OpenUIPanel() {
    PanelOpenedFlag() = true;
    const auto* save = GameSaveData::Instance();
    const bool levelCompleted = save && save->CompletedLevelsCount > 0;
    // Kept for two later uses: closing without a choice returns to this entry, and a confirmed
    // choice puts it back into the inventory.
    _appliedObjectBeforeOpenPanel = _applied;
    _previewConfirmed = false;
    auto options = std::make_shared<RedecorSelectorShowOptions>();
    options->selectedObject = _applied ? _applied->GuidString() : std::string();
    if (auto* model = PlaceholderModel()) options->objectDeltaRotation = model->GetDeltaAngle();
    const Platform::ObjectRef<RenovationPlaceholder> self(*this);
    options->showCallback = [] {};
    options->previewObjectCallback = [self](const ObjectPtr& object) {
        if (auto* slot = self.Get()) slot->OnPreviewObject(object.get());
    };
    options->selectObjectCallback = [self](const ObjectPtr& previous, const ObjectPtr& chosen) {
        if (auto* slot = self.Get()) slot->OnSelectObject(previous.get(), chosen.get());
    };
    // The flag is shared, so it is lowered even if the slot has been destroyed meanwhile;
    // otherwise no other slot could open its selector.
    options->closeCallback = [self] {
        if (auto* slot = self.Get())
            slot->OnCloseUIPanel();
        else
            PanelOpenedFlag() = false;
    };
    options->isTapClosingAvailable = true;
    auto* stage = Stage();
    if (stage) {
        options->roomType = stage->GetRoomType();
        options->AnalyticsSource = stage->GetLocationForAnalytics(GetGameObject().Name());
    }
    // No panel will open, so no close callback will come to lower the flag. It has to be done
    // here.
    if (!LevelSelector()) {
        Platform::Console::LogWarning("RenovationPlaceholder: the level has no selector panel for " + GetGameObject().Name() + ".");
        PanelOpenedFlag() = false;
        return;
    }
    auto* level = Level::Current();
    if (level && level->UseSelectorFrom3())
        OpenVariantsSelector(options);
    else
        OpenInventorySelector(options);
    // The catalogue tutorial flag is cleared only once at least one level has been completed; with
    // a count of 0 it is left as it is.
    if (levelCompleted)
        if (auto* data = GameSaveData::Instance()) data->Tutorials().RedecorCatalog = false;
}

// Shows the entry as if it were chosen, on connected slots too, but leaves it unconfirmed so that
// closing the panel undoes it. Connected slots save themselves on each preview; the rollback takes
// the same path and overwrites those records.
void RenovationPlaceholder::OnPreviewObject(RedecorLibraryObject* selectedObject) {
    _previewConfirmed = false;
    ApplyLibraryObject(selectedObject, true);
    PlayChangeAnimations(true);
}

void RenovationPlaceholder::OnSelectObject(RedecorLibraryObject* /*previousSelectedObject*/, RedecorLibraryObject* selectedObject) {
    _previewConfirmed = true;
    // The entry has usually been applied by the preview already. This covers a choice made without
    // one.
    if (selectedObject && selectedObject != _applied) ApplyLibraryObject(selectedObject, true);
    // Starting again during a window animation would record the model's pose and parent in
    // mid-movement as the ones to restore, so a running animation is left to finish.
    if (!_changeAnimationInProgress) PlayChangeAnimations(true);
    UserSelectedObject(selectedObject);
    auto* level = Level::Current();
    auto* stage = Stage();
    const std::string location = stage ? stage->GetLocationForAnalytics(GetGameObject().Name()) : GetGameObject().Name();
    if (level && level->UseSelectorFrom3()) {
        std::vector<std::optional<std::string>> offered;
        // Empty variants stay in the list as nullopt, so each position still matches the option
        // the player saw. The chosen index is reported from one upwards, index 0 as 1.
        for (const auto& variant : _variants)
            offered.push_back(variant ? std::optional<std::string>(variant->AnalyticsName()) : std::nullopt);
        Wendax::Analytics::AnalyticsHelper::TrackVariantChoose(GetVariantIndex(selectedObject) + 1, GetGameObject().Name(), offered,
                                                              level->LevelSceneName());
        return;
    }
    // Compared with the entry from before the panel opened, because previews have already changed
    // _applied. If the slot held A and the player previews B, then C and picks C, C leaves the
    // inventory, A goes back in and B is untouched.
    if (selectedObject && selectedObject != _appliedObjectBeforeOpenPanel)
        if (auto* save = GameSaveData::Instance()) {
            save->Inventory.RemoveFurniture(selectedObject->GuidHash());
            if (_appliedObjectBeforeOpenPanel) save->Inventory.AddFurniture(_appliedObjectBeforeOpenPanel->GuidHash(), true);
        }
    if (!selectedObject) return;
    // Stays empty when no pack counts were collected, which keeps "not known" apart from an empty
    // list of packs.
    std::optional<Wendax::Analytics::AnalyticsHelper::NumberMap> packs;
    if (_packsForAnalytics) {
        packs.emplace();
        for (const auto& [type, count] : *_packsForAnalytics) packs->emplace_back(InventoryPackTypeInfo::Name(type), count);
    }
    Wendax::Analytics::AnalyticsHelper::TrackItemUsed(selectedObject->AnalyticsName(), location, _catalogSizeForAnalytics, packs);
}

void RenovationPlaceholder::OnCloseUIPanel() {
    PanelOpenedFlag() = false;
    // Rolls back an unconfirmed preview. If A was applied and B was previewed, A returns; if the
    // slot was empty, null clears it again. This must precede the IsCompleted check, which would
    // take a previewed entry for a finished slot.
    if (!_previewConfirmed && (_appliedObjectBeforeOpenPanel != _applied || !_appliedObjectBeforeOpenPanel))
        ApplyLibraryObject(_appliedObjectBeforeOpenPanel, true);
    // The end of the edit is announced in either case, completion only if something remains in the
    // slot after the rollback.
    RaiseOnEndEdit();
    if (IsCompleted()) {
        SaveToSaveData();
        RaiseOnCompleted();
    }
}

void RenovationPlaceholder::PlayChangeAnimations(bool callForConnectedPlaceholders) {
    const auto& feedbacks = RedecorFeedbacks::Instance();
    // Window categories are animated by a prefab that carries the model along; other categories
    // use the model's own bounce.
    if (RedecorLibraryCategory::IsWindowsCategory(_categoryType)) {
        PlayModelChangeAnimations(feedbacks.WindowsAnimation);
    } else if (auto* model = LoadedRedecorModel()) {
        model->PlayBounceAnimation();
    }
    if (callForConnectedPlaceholders)
        for (auto* connected : ConnectedPlaceholders()) connected->PlayChangeAnimations(true);
}

// Plays a prefab animation by hanging the model under the prefab's animator for
// ChangeAnimationTime, then puts it back under its old parent with its old pose. Nothing happens
// without a template name, a spawned model or the template library.
void RenovationPlaceholder::PlayModelChangeAnimations(const std::string& templateName) {
    auto* loaded = _loadedModel.Get();
    auto* templates = PrefabTemplates::Instance();
    if (templateName.empty() || !loaded || !templates) return;
    auto& t = loaded->GetTransform();
    Platform::ObjectRef<Platform::GameObject> parent(t.Parent() ? &t.Parent()->GetGameObject() : nullptr);
    // The resting pose is taken before reparenting, because the animator moves the model
    // afterwards and the exact values could not be read back.
    const Vector3 position = t.Position();
    const Vector3 scale = t.LocalScale();
    const Platform::Quaternion rotation = t.Rotation();
    auto* instance = templates->InstantiatePrefab(templateName, t.Parent());
    if (!instance) return;
    // The effect is aligned with the model first, so the animation plays around the place where
    // the furniture stands.
    instance->GetTransform().SetPositionAndRotation(position, rotation);
    _changeAnimationInProgress = true;
    auto* animator = instance->GetComponentInChildren<Platform::Animator>(true);
    if (animator) {
        animator->SetEnabled(true);
        t.SetParent(&animator->GetTransform(), true);
    }
    const Platform::ObjectRef<RenovationPlaceholder> self(*this);
    const Platform::ObjectRef<Platform::GameObject> model(loaded);
    const Platform::ObjectRef<Platform::GameObject> effect(instance);
    Utils::DelayedCall(ChangeAnimationTime, [self, model, effect, parent, position, scale, rotation] {
        // The model must leave the effect before the effect is destroyed, or it would be destroyed
        // along with it as a child. If it was replaced in the meantime, the reference is empty and
        // this step is skipped. If its old parent is gone, it ends up without one.
        if (auto* m = model.Get()) {
            auto& mt = m->GetTransform();
            mt.SetParent(parent.Get() ? &parent.Get()->GetTransform() : nullptr, true);
            mt.SetPositionAndRotation(position, rotation);
            mt.SetLocalScale(scale);
        }
        if (auto* e = effect.Get()) Platform::Object::Destroy(e);
        if (auto* slot = self.Get()) slot->_changeAnimationInProgress = false;
    });
}

// --- the delivery box ---

void RenovationPlaceholder::InstantiateBox() {
    auto* model = PlaceholderModel();
    if (!model) return;
    const Platform::Bounds bounds = model->CalculateCurrentBounds();
    auto* object = RedecorBox::InstantiateNeededBox(bounds, GetTransform().Parent());
    auto* box = object ? object->GetComponent<RedecorBox>() : nullptr;
    if (!box) {
        // No template: the slot goes straight to its selector.
        if (object) Platform::Object::Destroy(object);
        ShowFromBox = false;
        return;
    }
    object->SetName("box_" + GetGameObject().Name());
    box->TransformForBounds(bounds, model->GetDeltaAngle());
    box->InitBox();
    // The box waits inactive until ShowBox switches it on at the first tap.
    object->SetActive(false);
    _box = box;
    const Platform::ObjectRef<RenovationPlaceholder> self(*this);
    _boxSubscription = box->ShouldShowContent.Subscribe([self](RedecorBox& shown) {
        if (auto* slot = self.Get()) slot->BoxOnShouldShowContent(shown);
    });
}

void RenovationPlaceholder::ShowBox() {
    auto* box = Box();
    if (!box) return;
    auto* stage = Stage();
    // Shelf occupancy is rebuilt from the furniture now in the room before the box looks for a
    // place, so that the search does not work with outdated entries.
    if (stage) {
        stage->FreeAllShelfs();
        stage->OccupyShelfsByFurniture();
    }
    box->GetGameObject().SetActive(true);
    Vector3 focus;
    // Also fills focus with the point the camera is sent to below, so it has to come before the
    // camera call.
    box->MoveToClosestValidSnap(RedecorLibraryCategory::IsOnTheFloorCategory(_categoryType), focus);
    box->ShowBoxWithAnimation(0.0f, nullptr);
    auto* level = Level::Current();
    if (auto* camera = stage && level ? level->GetRoomCamera() : nullptr) camera->LookAtAndZoomWithAnimation(focus, CameraZoom, CameraTime);
}

// Runs when the box asks for its content: the effect plays at the centre of the box's top face,
// this slot and its connected ones rise out of the same box, and the selector follows once they
// have landed.
void RenovationPlaceholder::BoxOnShouldShowContent(RedecorBox& box) {
    const Platform::Bounds bounds = box.CurrentBoxBounds();
    if (auto* fx = FXManager::Instance()) fx->PlayEffect(bounds.center + Vector3{0.0f, bounds.extents.y, 0.0f}, FXType::Furniture_Box_Unpack);
    ShowPlaceholderFromBox(bounds);
    for (auto* connected : ConnectedPlaceholders()) connected->ShowPlaceholderFromBox(bounds);
    auto* level = Level::Current();
    if (auto* camera = level ? level->GetRoomCamera() : nullptr) camera->ZoomToFitRoomBounds(CameraTime, 1.0f);
    const Platform::ObjectRef<RenovationPlaceholder> self(*this);
    // The rise takes ShowStuffTime and the fall half of it, 1.5 times in all; the extra sixtieth
    // of a second lets the last tween step finish. The flag is checked again because a selector
    // may have been opened during the wait.
    Utils::DelayedCall(GameSettings::ShowStuffTime * 1.5f + 1.0f / 60.0f, [self] {
        auto* slot = self.Get();
        if (slot && !PanelOpenedFlag()) slot->OpenUIPanel();
    });
}

void RenovationPlaceholder::ShowPlaceholderFromBox(const Platform::Bounds& boxBB) {
    auto* model = PlaceholderModel();
    if (!model) return;
    constexpr float T = GameSettings::ShowStuffTime;
    model->ShowRenderers(true);
    auto& t = model->GetTransform();
    // Tweens left from an earlier call would fight the new ones over the same transform. The
    // shared id stops both kinds in one call.
    Tweens::Kill(&t);
    const Vector3 remembered = t.Position();
    const Vector3 scale = t.LocalScale();
    // Bounds and offset are measured before the scale drops to zero, when there would be no size
    // left to measure. The offset leads from the centre of the bounds to the pivot, so the targets
    // below can be given for the visible centre.
    const Platform::Bounds bounds = model->CalculateCurrentBounds();
    const Vector3 offset = t.Position() - bounds.center;
    const Vector3 boxBottom = boxBB.center - Vector3{0.0f, boxBB.extents.y, 0.0f};
    t.SetPosition(boxBottom + offset);
    t.SetLocalScale(Vector3::zero);
    TweenScale(t, scale, T).SetEase(Ease::OutBack);
    // The top of the path leaves a gap of 0.25 between box and model. With the box centre at
    // height 1, box extent 0.5 and model extent 0.4, the centre rises to 2.15; the model's
    // underside is then at 1.75 and the top of the box at 1.5.
    const Vector3 up = boxBB.center + Vector3::up * (bounds.extents.y + boxBB.extents.y + 0.25f);
    TweenPosition(t, up + offset, T).SetEase(Ease::OutQuad);
    // Delayed by the length of the rise, so the two position tweens run one after the other, and
    // the model ends exactly where it stood before.
    TweenPosition(t, remembered, T / 2.0f).SetEase(Ease::InQuad).SetDelay(T);
}

// --- selling and moving ---

void RenovationPlaceholder::EnableTapAndHold(bool value) {
    auto* loaded = _loadedModel.Get();
    if (!loaded) return;
    // Emptied on each call, so the list holds only handles made by this call and switching on
    // twice does not keep the old ones.
    _tapAndHoldSubscriptions.clear();
    const Platform::ObjectRef<RenovationPlaceholder> self(*this);
    if (auto* model = loaded->GetComponent<RedecorModel>()) {
        model->EnableTapAndHold = value;
        if (value)
            _tapAndHoldSubscriptions.push_back(model->TapAndHold.Subscribe([self](RedecorModel&) {
                if (auto* slot = self.Get()) slot->LoadedFurnitureOnTapAndHold();
            }));
    }
    // Doors report a hold of their own, so they are wired to the same handler; holding a cupboard
    // by its door sells the cupboard.
    for (auto* door : loaded->GetComponentsInChildren<Door>(true)) {
        door->EnableTapAndHold = value;
        if (value)
            _tapAndHoldSubscriptions.push_back(door->TapAndHold.Subscribe([self](Door&) {
                if (auto* slot = self.Get()) slot->LoadedFurnitureOnTapAndHold();
            }));
    }
}

void RenovationPlaceholder::LoadedFurnitureOnTapAndHold() {
    SellFurniture(true, true);
    PlayUnpackingFeedback(&FeedbacksLibrary::SellFurniture);
}

// Sells the slot's content once; a confirmed or already sold slot is refused. Connected slots are
// sold without payment because they repeat the same object, while children are paid for. A table
// at 50 with a connected copy and a child chair at 20 brings 70.
void RenovationPlaceholder::SellFurniture(bool addBucks, bool showFx) {
    auto* loaded = _loadedModel.Get();
    if (UserConfirmed() || WasSold) return;
    if (!_applied || !loaded) {
        // A piece to sell whose content is not on the device cannot be held: it counts as sold,
        // unpaid, so the sale does not hold the level for ever.
        if (!NeedToSell) return;
        ShowFromBox = false;
        WasSold = true;
        _onSold.Raise(*this);
        SaveToSaveData();
        return;
    }
    const Platform::Bounds bounds = loaded->GetComponent<RedecorModel>() ? loaded->GetComponent<RedecorModel>()->CalculateCurrentBounds()
                                                                          : Platform::Bounds(loaded->GetTransform().Position(), Vector3::zero);
    // Taken now because the content is destroyed below, while the effects at the end still need
    // its place.
    const Vector3 point = bounds.center;
    auto* save = GameSaveData::Instance();
    const std::int32_t balanceBefore = save ? save->GetCurrency(Currency::Bucks) : 0;
    if (addBucks && save) {
        // The price has to be read while _applied is set; applying null further down clears it.
        const std::int32_t price = _applied->Price();
        save->ChangeBucks(price, SellPlacement);
        auto* stage = Stage();
        auto* level = stage ? stage->GetLevel() : nullptr;
        if (auto* levelSave = level ? level->GetSaveData(*this) : nullptr)
            levelSave->PlayData.AddGameplayEarnedCurrency(stage->GetGameObject().Name(), Currency::Bucks, price);
    }
    // Connected slots are deliberately not included: with their entry cleared they would have
    // nothing left to sell when their own SellFurniture is called below.
    ApplyLibraryObject(nullptr, false);
    ShowFromBox = false;
    // Set before the event and the save, so listeners and the record both see the slot as sold.
    WasSold = true;
    _onSold.Raise(*this);
    RaiseOnEndEdit();
    SaveToSaveData();
    for (auto* connected : ConnectedPlaceholders()) connected->SellFurniture(false, false);
    for (auto* child : ChildPlaceholders()) child->SellFurniture(true, false);
    if (!showFx) return;
    // Measured after the children are sold, so the single currency effect shows the total. The
    // nested calls run without effects and do not show their parts again.
    const std::int32_t gain = save ? save->GetCurrency(Currency::Bucks) - balanceBefore : 0;
    if (auto* hud = GameHudManager::Instance(); hud && gain > 0)
        hud->SetCurrencyWithFx(
            Currency::Bucks, gain, [] { return GameSaveData::Instance() ? GameSaveData::Instance()->GetCurrency(Currency::Bucks) : 0; },
            point, nullptr, false, 1.5f);
    if (auto* fx = FXManager::Instance()) fx->PlayEffect(point, FXType::Big_Poof);
}

// Builds the list of slots that travel with this one, once; later calls keep the first list. It
// starts from the children and takes in everything below them, not the slots connected directly to
// this one.
void RenovationPlaceholder::PrepareForMoveOrRotate() {
    if (_moveTogetherPlaceholders) return;
    std::vector<RenovationPlaceholder*> list = ChildPlaceholders();
    for (auto* child : ChildPlaceholders()) child->CollectChildAndConnectedPlaceholdersTo(list);
    _moveTogetherPlaceholders.emplace();
    for (auto* slot : list) _moveTogetherPlaceholders->emplace_back(slot);
}

// Walks children and connected slots depth first. The links must form a tree: a ring would recurse
// without end, and a slot reached by two paths would be listed, and so moved, twice.
void RenovationPlaceholder::CollectChildAndConnectedPlaceholdersTo(std::vector<RenovationPlaceholder*>& res) const {
    for (auto* child : ChildPlaceholders()) {
        res.push_back(child);
        child->CollectChildAndConnectedPlaceholdersTo(res);
    }
    for (auto* connected : ConnectedPlaceholders()) {
        res.push_back(connected);
        connected->CollectChildAndConnectedPlaceholdersTo(res);
    }
}

// Does nothing until PrepareForMoveOrRotate has been called, so without it a move affects this
// slot alone. Slots destroyed since then are skipped.
void RenovationPlaceholder::ForEachMoveTogetherPlaceholder(const std::function<void(RenovationPlaceholder&)>& action) const {
    if (!_moveTogetherPlaceholders) return;
    for (auto* slot : Alive(*_moveTogetherPlaceholders)) action(*slot);
}

void RenovationPlaceholder::MovePlaceholderBy(Vector3 offset) {
    if (auto* model = PlaceholderModel()) {
        model->GetTransform().SetPosition(model->GetTransform().Position() + offset);
        model->UpdateInitialBounds();
    }
    if (auto* loaded = _loadedModel.Get()) loaded->GetTransform().SetPosition(loaded->GetTransform().Position() + offset);
    ForEachMoveTogetherPlaceholder([offset](RenovationPlaceholder& slot) { slot.MovePlaceholderBy(offset); });
}

// The target is for the centre of the bounds, not the pivot. With the centre at x = 2 and a target
// of x = 5, everything shifts by 3 along x.
void RenovationPlaceholder::MovePlaceholder(Vector3 targetPosition) {
    auto* model = LoadedRedecorModel();
    if (!model) return;
    MovePlaceholderBy(targetPosition - model->CalculateCurrentBounds().center);
}

void RenovationPlaceholder::RotatePlaceholder(float da, const std::function<void()>& onComplete) {
    auto* loaded = LoadedRedecorModel();
    if (!loaded) return;
    const auto turn = [](Platform::Transform& t, float angle, Vector3 axis) {
        t.SetRotation(Platform::Quaternion::AngleAxis(angle, axis) * t.Rotation());
    };
    if (auto* model = PlaceholderModel()) {
        turn(model->GetTransform(), da, model->GetTransform().Up());
        model->UpdateInitialBounds();
    }
    // Measured before the content turns. It turns about its pivot, which need not be its centre,
    // so the centre may move; the move at the end uses the difference from this point.
    const Vector3 centre = loaded->CalculateCurrentBounds().center;
    turn(loaded->GetTransform(), da, loaded->GetTransform().Up());
    // Carries a slot of the group around the centre: its offset from there is rotated, then the
    // slot itself turns by the same angle. With a half turn, a slot 2 to one side ends up 2 to the
    // other side, facing the opposite way.
    const auto around = [centre, da](Platform::Transform& t) {
        const auto q = Platform::Quaternion::AngleAxis(da, Vector3::up);
        t.SetPosition(centre + q * (t.Position() - centre));
        t.SetRotation(q * t.Rotation());
    };
    ForEachMoveTogetherPlaceholder([&around](RenovationPlaceholder& slot) {
        if (auto* model = slot.PlaceholderModel()) {
            around(model->GetTransform());
            model->UpdateInitialBounds();
        }
        if (auto* other = slot._loadedModel.Get()) around(other->GetTransform());
    });
    MovePlaceholderBy(centre - loaded->CalculateCurrentBounds().center);
    if (onComplete) onComplete();
}

void RenovationPlaceholder::UpdatePinPosition() {
    if (auto* model = PlaceholderModel()) ObjectWithPin::UpdatePinPosition(model->CalculateCurrentBounds().center);
}

void RenovationPlaceholder::SavePositionAndRotation() {
    if (auto* model = PlaceholderModel()) {
        _savedPlaceholderPosition = model->GetTransform().Position();
        _savedPlaceholderRotation = model->GetTransform().Rotation();
    }
    if (auto* loaded = _loadedModel.Get()) {
        _savedModelPosition = loaded->GetTransform().Position();
        _savedModelRotation = loaded->GetTransform().Rotation();
    }
}

void RenovationPlaceholder::RestorePositionAndRotation() {
    if (auto* model = PlaceholderModel()) {
        model->GetTransform().SetPositionAndRotation(_savedPlaceholderPosition, _savedPlaceholderRotation);
        model->UpdateInitialBounds();
    }
    if (auto* loaded = _loadedModel.Get()) loaded->GetTransform().SetPositionAndRotation(_savedModelPosition, _savedModelRotation);
}

// Stores the materials of all renderers in one flat list, in renderer order. Renderers with 2 and
// 1 materials fill entries 0 and 1, then 2. Disabled renderers and those marked to be skipped are
// left out and so are not recoloured either.
void RenovationPlaceholder::SaveMaterials() {
    _lastAppliedMaterial.reset();
    _savedMaterials.clear();
    _savedRenderers.clear();
    auto* loaded = _loadedModel.Get();
    if (!loaded) return;
    for (auto* renderer : loaded->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        if (!renderer->Enabled() || renderer->GetComponent<SkipForBounds>() || renderer->GetComponent<SkipMarker>()) continue;
        _savedRenderers.emplace_back(renderer);
        for (const auto& material : renderer->SharedMaterials()) _savedMaterials.push_back(material);
    }
}

// Hands the flat list out again in the same order. This needs the saved renderers to be still
// alive and to have as many material slots as when they were saved.
void RenovationPlaceholder::RestoreMaterials() {
    _lastAppliedMaterial.reset();
    std::size_t next = 0;
    for (auto* renderer : Alive<Platform::Renderer>(_savedRenderers)) {
        auto materials = renderer->SharedMaterials();
        for (auto& material : materials)
            if (next < _savedMaterials.size()) material = _savedMaterials[next++];
        renderer->SetSharedMaterials(std::move(materials));
    }
}

// Puts one material into all slots of each saved renderer but keeps the number of slots, which
// RestoreMaterials counts on. Repeating the same material is skipped; saving and restoring reset
// that memory so the next call takes effect.
void RenovationPlaceholder::ApplyMaterial(const std::shared_ptr<Platform::Material>& m) {
    if (!_loadedModel || m == _lastAppliedMaterial) return;
    for (auto* renderer : Alive<Platform::Renderer>(_savedRenderers))
        renderer->SetSharedMaterials(std::vector<std::shared_ptr<Platform::Material>>(renderer->SharedMaterials().size(), m));
    _lastAppliedMaterial = m;
}

GridShelf* RenovationPlaceholder::GetCurrentLoadedModelShelf() const {
    auto* model = LoadedRedecorModel();
    return model ? model->GetCurrentShelf() : nullptr;
}

void RenovationPlaceholder::OccupyShelfs() {
    if (auto* model = LoadedRedecorModel()) model->OccupyShelfs();
    ForEachMoveTogetherPlaceholder([](RenovationPlaceholder& slot) { slot.OccupyShelfs(); });
}

void RenovationPlaceholder::FreeOccupiedShelfs() {
    if (auto* model = LoadedRedecorModel()) model->FreeOccupiedShelfs();
    ForEachMoveTogetherPlaceholder([](RenovationPlaceholder& slot) { slot.FreeOccupiedShelfs(); });
}

void RenovationPlaceholder::PlayBounceFX() {
    if (auto* model = LoadedRedecorModel()) model->PlayBounceAnimation();
    ForEachMoveTogetherPlaceholder([](RenovationPlaceholder& slot) { slot.PlayBounceFX(); });
}

// --- saving ---

const HashedString& RenovationPlaceholder::ID() const {
    // Built from the object's path on first use and then kept. Its hash is the key of the save
    // record, so a later rename or change of parent does not lose the record during the session.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level>(GetGameObject()));
    return *_id;
}

// Writes the slot's state into the level's save data, and does nothing if stage, level or save
// data is missing.
void RenovationPlaceholder::SaveToSaveData() {
    auto* stage = Stage();
    auto* level = stage ? stage->GetLevel() : nullptr;
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    if (!save) return;
    auto& records = save->PlayData.Renovations;
    auto* existing = records.TryGetValue(ID().HashCode());
    // Starts from the existing record so that values not set here survive, unless that record asks
    // to be recreated.
    RenovationObjectData data = existing && !existing->NeedToRecreateData() ? *existing : RenovationObjectData();
    // A hash of 0 stands for an empty slot; TryLoadFromSaveData reads it back the same way and
    // does not ask the library.
    data.SetObjectGuidHash(_applied ? _applied->GuidHash() : 0);
    data.SetConfirmed(UserConfirmed());
    data.SetSold(WasSold);
    SaveVariants(data);
    records[ID().HashCode()] = data;
}

// Restores the slot from its record, or fills it when the room was already completed without one.
// False means there was nothing to restore, or the stage or level was not there.
bool RenovationPlaceholder::TryLoadFromSaveData() {
    auto* stage = Stage();
    if (!stage) {
        Platform::Console::LogError("Stage is null " + Utils::GetObjectPathWithScene<Level>(GetGameObject()));
        return false;
    }
    auto* level = stage->GetLevel();
    if (!level) {
        Platform::Console::LogError("Stage.Level is null  " + Utils::GetObjectPathWithScene<Level>(GetGameObject()));
        return false;
    }
    auto* save = level->GetSaveData(*this);
    const auto* record = save ? save->PlayData.Renovations.TryGetValue(ID().HashCode()) : nullptr;
    auto* library = RedecorLibrary::Instance();
    if (record) {
        const RenovationObjectData data = *record;
        auto* object = library && data.ObjectGuidHash() != 0
                           ? library->GetObjectOrFirstObjectInCategory(data.ObjectGuidHash(), _categoryType, false)
                           : nullptr;
        ApplyLibraryObject(object, false);
        // Read before the confirmed state is set, because for a built-in piece that state depends
        // on whether it was sold.
        WasSold = data.IsSold();
        // The record of a built-in piece holds no object: the piece stays done as it stands.
        SetUserConfirmed(object ? data.IsConfirmed() : HasBuiltInPiece() && !WasSold);
        LoadVariants(data);
        if (AllowSell && !WasSold) EnableTapAndHold(true);
        // The sale took place in an earlier session, so the event is raised again for listeners
        // that keep track of pieces still to be sold.
        if (NeedToSell && WasSold) _onSold.Raise(*this);
        // An unconfirmed slot stays open for editing. A confirmed one goes on to OnUserConfirmed
        // at the end.
        if (!UserConfirmed()) return true;
    } else {
        auto* room = stage->HomeRoom();
        // Without a record only a completed room is filled; in any other case the slot is left for
        // the player.
        if (!room || !room->IsRoomCompleted()) return false;
        RedecorLibraryObject* object = nullptr;
        try {
            object = library ? library->GetRandomDownloadedObject(_categoryType) : nullptr;
        } catch (const std::exception& error) {
            Platform::Console::LogError(error.what());
        }
        ApplyLibraryObject(object, false);
        SetUserConfirmed(true);
        WasSold = false;
        if (AllowSell) EnableTapAndHold(true);
    }
    // Saves as well, so an object drawn at random just now gets a record and the next load brings
    // back the same one.
    OnUserConfirmed();
    return true;
}

}  // namespace Game
