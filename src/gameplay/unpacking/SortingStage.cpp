/*
 * Drives a stage in which items are taken from a line and sorted onto shelves. The hooks come
 * first: placed items are created, the item lists gathered, and gameplay subscriptions made when
 * the stage runs. From then on OnStuffSnapped is the hub, where a snap refreshes verdicts,
 * progress, emojis and the complete button, which is offered once the line is empty. Pressing it
 * leads to CompleteStage, which rates quality, points out misplaced items one after another and
 * then hands over to the level. The item lists hold plain pointers gathered before the run, so the
 * items must stay alive while the stage uses them.
 */
#include "gameplay/unpacking/SortingStage.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "decor/StuffLibrary.h"
#include "economy/EconomyLinks.h"
#include "economy/ProgressController.h"
#include "economy/ViewTweens.h"
#include "framework/ArrayExtensions.h"
#include "game/camera/RoomCamera.h"
#include "game/input/UserInputController.h"
#include "game/level/EmojiManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffLine.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/PhysicsContainerShelf.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "platform/device/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "services/haptics/HapticServiceExtensions.h"
#include "services/haptics/IHapticService.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Asks for the service only while an AppHost exists and yields null otherwise, so the result has
// to be checked before use.
Wendax::IHapticService* Haptics() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IHapticService>::Instance() : nullptr;
}

// Null counts as inactive, so a list can be filtered with this test alone.
bool Active(const Stuff* item) { return item && item->GetGameObject().ActiveInHierarchy(); }

}  // namespace

// The described names are strings separate from the members, so a member can be renamed without
// changing the name its data goes by.
void SortingStage::PlacedItem::Describe(Platform::Members<PlacedItem>& m) {
    m.Field("Guid", &PlacedItem::Guid)
        .Field("Name", &PlacedItem::Name)
        .Field("Parent", &PlacedItem::Parent)
        .Field("Position", &PlacedItem::Position)
        .Field("Rotation", &PlacedItem::Rotation);
}

// Copies only the placed items, the static root and the line reference. Gathered lists,
// subscriptions and progress are not taken over, so a copy has to go through the stage hooks
// itself.
SortingStage::SortingStage(const SortingStage& other)
    : AbstractSnapStuffStage(other), _items(other._items), _static(other._static), _stuffLine(other._stuffLine) {}

SortingStage::~SortingStage() = default;

// --- pure rules ---

SortingStage::CameraScale SortingStage::CameraScaleForRatio(float ratio, const GameSettings* settings) {
    // Thresholds are tested from the widest down, and a ratio equal to one counts as reaching it.
    // This order needs the wide ratio to be the larger; otherwise its branch would also take
    // default screens.
    if (!settings) return {};
    if (ratio >= settings->WideScreenRatio()) return {settings->WideScreenCameraScale(), settings->WideScreenCameraYOffsetK()};
    if (ratio >= settings->DefaultScreenRatio()) return {settings->DefaultScreenCameraScale(), settings->DefaultScreenCameraYOffsetK()};
    return {};
}

float SortingStage::QualityFor(std::int32_t wellPlaced, std::int32_t total) {
    if (total <= 0) return 0.0f;
    // In the default rounding mode nearbyint sends halves to the even number: 1 of 8 is 12.5 and
    // gives 12, while 3 of 8 is 37.5 and gives 38.
    return static_cast<float>(std::nearbyint(100.0 * static_cast<double>(wellPlaced) / static_cast<double>(total)));
}

// CompleteStage adds up the same delay item by item, so the two must change together: three badly
// placed items give three steps plus one wait.
float SortingStage::CompletionDelay(std::int32_t badlyPlaced) {
    if (badlyPlaced <= 0) return 0.0f;
    return CompleteEmojiStep * static_cast<float>(badlyPlaced) + CompleteEmojiWait;
}

// Placement plays no part here; the count is that of _allStuff, so the result is zero until
// OnInitStageBeforeLoadFromSave has filled it. Without settings, 12 items give 12.
std::int32_t SortingStage::CalculateStageXP() const {
    const auto* settings = GameSettings::NullableInstance();
    const std::int32_t perItem = settings ? settings->RedecorSettings().XpForSortingStuff() : 1;
    return static_cast<std::int32_t>(_allStuff.size()) * perItem;
}

// --- the stage's life ---

void SortingStage::CreatePlacedItems() {
    if (_items.empty()) return;
    auto* library = StuffLibrary::Instance();
    const std::string scene = _level ? _level->LevelSceneName() : GetGameObject().Name();
    // Each entry stands alone: one that can't be created is logged and skipped, and the rest still
    // appear.
    for (const auto& entry : _items) {
        auto* parent = entry.Parent.Get();
        const std::string name = entry.Name.empty() ? entry.Guid : entry.Name;
        auto* object = library && parent ? library->CreateStuffObject(entry.Guid, name, &parent->GetTransform()) : nullptr;
        if (!object || !object->GetComponent<Stuff>()) {
            // An object that came out without a Stuff component is destroyed, so nothing half-made
            // stays under the parent.
            if (object) Platform::Object::Destroy(object);
            Platform::Console::LogError("Sorting level " + scene + ": the item '" + name + "' names no known item '" + entry.Guid +
                                        "'" + (parent ? "" : " or no parent") + "; it is left out");
            continue;
        }
        // The pose is local to the entry's parent, with the rotation in Euler angles. It has to be
        // set before the start position and rotation are saved, or the item would remember its
        // spawn pose instead.
        auto& transform = object->GetTransform();
        transform.SetLocalPosition(entry.Position);
        transform.SetLocalRotation(Platform::Quaternion::Euler(entry.Rotation));
        if (auto* item = object->GetComponent<Stuff>()) {
            item->SaveStartLevelPosition();
            item->SaveStartLevelRotation();
        }
    }
}

void SortingStage::OnAwakeStage() {
    // Runs first because the later content searches fill _allStuff from what exists by then.
    CreatePlacedItems();
    _trash = &TrashShelf::Create(GetTransform(), TrashShelfName);
    // Only doors found at this moment lose the flag; one added later keeps its default of true.
    for (auto* door : FindStageContent<Door>(false)) door->CanBeBlockedByStuffAndBox = false;
}

void SortingStage::OnInitStageBeforeLoadFromSave() {
    _lineStuff.clear();
    if (auto* line = _stuffLine.Get()) {
        line->Init();
        // Gathered once, after the line's Init, and not refreshed later. Items that leave the line
        // therefore stay in this list, which is what lets UpdateStageProgress measure how many
        // have been sorted.
        _lineStuff = line->GetGameObject().GetComponentsInChildren<Stuff>(false);
    }
    _allStuff = FindStageContent<Stuff>(false);
}

void SortingStage::OnWasLoadedFromSave(bool /*isCurrentStage*/) {
    _physicsContainersStuff.clear();
    for (auto* container : FindStageContent<PhysicsContainerShelf>(false)) {
        container->InitAfterLoadFromSave();
        // The search starts at the parent, so a Stuff on the container's own object doesn't count.
        // Only containers carried by an item are remembered, as candidates for
        // ThrowAwayEmptyPhysicsContainers.
        const auto* parent = container->GetTransform().Parent();
        if (parent && parent->GetGameObject().GetComponentInParent<Stuff>()) _physicsContainersStuff.emplace_back(container);
    }
    if (auto* line = _stuffLine.Get()) line->InitAfterLoadFromSave();
}

void SortingStage::OnRunStage() {
    Platform::PhysicsSimulation::SetGravity({0.0f, RunGravityY, 0.0f});
    AdaptCameraToScreen();
    if (auto* input = _level ? _level->UserInput() : nullptr) {
        // Any state but Disabled is remembered as enabled, and OnCleanUpAfterComplete picks the
        // state to leave behind from this flag. It must be read before the state is overwritten on
        // the next line.
        _userInputEnableInvalidStuffMode = input->DragInvalidStuff.State() != GestureState::Disabled;
        input->DragInvalidStuff.SetState(GestureState::Impossible);
    }
    if (_level) {
        // Furniture and grid holes are applied before the static items look for a shelf, so that
        // search meets shelves already prepared.
        for (auto* furniture : _level->GetGameObject().GetComponentsInChildren<Furniture>()) furniture->OccupyShelfs();
        for (auto* grid : _level->GetGameObject().GetComponentsInChildren<GridShelf>()) grid->ApplyHoles();
    }
    // Items that already have a parent object ID are left where they are. The others snap before
    // the subscriptions below are made, so on a first run these snaps don't reach OnStuffSnapped.
    if (auto* fixed = _static.Get())
        for (auto* item : fixed->GetComponentsInChildren<Stuff>())
            if (!item->ParentObjectID()) item->SnapToClosestPossibleShelf(10.0f);
    // Drops subscriptions from an earlier run; otherwise a single snap would be handled twice.
    Unsubscribe();
    for (auto* item : _allStuff) {
        if (auto* view = item->DefaultView()) view->IsYellowOutline = true;
        if (auto* view = item->VerticalView()) view->IsYellowOutline = true;
        // The handler goes through a reference, so it does nothing once the item is gone. The
        // stage itself is captured directly, which relies on the subscriptions ending with it.
        Platform::ObjectRef<Stuff> ref(item);
        _subscriptions.push_back(item->Snapped.Subscribe([this, ref](Stuff&, bool feedback) {
            if (auto* snapped = ref.Get()) OnStuffSnapped(snapped, feedback);
        }));
        _subscriptions.push_back(item->Lost.Subscribe([this](Stuff& lost) {
            if (auto* line = _stuffLine.Get()) line->InsertLostStuff(lost);
        }));
    }
    auto* line = _stuffLine.Get();
    // A stage may start with its line already empty, for instance when there is no line. No snap
    // from the line would then bring up the button, so it is offered here.
    if (!line || line->IsEmpty()) ValidateLevelAndShowCompleteButton(nullptr);
    if (auto* hud = _level ? _level->Hud() : nullptr)
        if (auto* menu = dynamic_cast<RenovationTasksMenu*>(hud->RenovationTasks())) menu->Hide();
    // Verdicts are refreshed first because the progress update reads IsOnValidPlace without
    // recalculating it.
    for (auto* item : _allStuff)
        if (Active(item)) item->CalculateIsOnValidPlace();
    UpdateStageProgress(true);
}

void SortingStage::AdaptCameraToScreen() {
    const float height = static_cast<float>(Platform::Screen::Height());
    if (height <= 0.0f || !_level) return;
    const auto scale = CameraScaleForRatio(static_cast<float>(Platform::Screen::Width()) / height, GameSettings::NullableInstance());
    if (scale.size == 1.0f && scale.height == 1.0f) return;
    auto* camera = _level->GetRoomCamera();
    if (!camera) return;
    // Size and height are multiplied onto the camera's current values, so calls compound: a size
    // of 5 with scale 1.2 becomes 6, and a second call would make it 7.2.
    camera->SetOrtographicSize(camera->OrthographicSize() * scale.size);
    auto& transform = camera->GetTransform();
    auto position = transform.Position();
    position.y *= scale.height;
    transform.SetPosition(position);
}

void SortingStage::OnCleanUpAfterComplete() {
    if (auto* input = _level ? _level->UserInput() : nullptr)
        input->DragInvalidStuff.SetState(_userInputEnableInvalidStuffMode ? GestureState::Impossible : GestureState::Disabled);
    Unsubscribe();
}

// Relies on a Subscription ending its listening when it is destroyed.
void SortingStage::Unsubscribe() { _subscriptions.clear(); }

// --- the play ---

bool SortingStage::OnLineShelf(const Stuff& item) const {
    // A missing line, a line without a shelf and an item without a snap all give false.
    auto* line = _stuffLine.Get();
    auto* shelf = line ? line->Shelf() : nullptr;
    if (!shelf) return false;
    const auto& snap = item.CurrentSnap();
    return snap && snap->shelf == static_cast<IShelf*>(shelf);
}

// Progress is the share of active line items that have left the line and stand on a valid place.
// Inactive items drop out of both counts. With 8 active items, 3 placed well and 1 placed badly,
// the result is 3 / 8 = 0.375.
float SortingStage::UpdateStageProgress(bool firstTime) {
    std::int32_t count = 0;
    std::int32_t placed = 0;
    for (auto* item : _lineStuff) {
        if (!Active(item)) continue;
        ++count;
        if (!OnLineShelf(*item) && item->IsOnValidPlace()) ++placed;
    }
    // An empty line has nothing to sort: no progress rather than a division by zero.
    _progress = count > 0 ? std::clamp(static_cast<float>(placed) / static_cast<float>(count), 0.0f, 1.0f) : 0.0f;
    if (_level) _level->UpdateLevelProgress(_progress, firstTime);
    return _progress;
}

void SortingStage::ThrowAwayEmptyPhysicsContainers() {
    auto* trash = _trash.Get();
    if (!trash) return;
    for (auto& ref : _physicsContainersStuff) {
        auto* container = ref.Get();
        // A container that still has children is in use; destroyed and inactive ones are passed
        // over too.
        if (!container || !container->GetGameObject().ActiveInHierarchy() || container->GetGameObject().ChildCount() > 0) continue;
        const auto* parent = container->GetTransform().Parent();
        auto* carrier = parent ? parent->GetGameObject().GetComponentInParent<Stuff>() : nullptr;
        // A carrier already in the trash is skipped. This keeps later calls from throwing it away
        // again, and ends the recursion should the snap below lead back here through
        // OnStuffSnapped.
        if (!carrier || (carrier->CurrentSnap() && carrier->CurrentSnap()->shelf == static_cast<IShelf*>(trash))) continue;
        // The old cells are given back while the current snap still names them; after SnapToResult
        // it describes the new place.
        if (const auto& snap = carrier->CurrentSnap(); snap && snap->shelf) snap->shelf->FreeCells(*snap, carrier);
        carrier->SnapToResult(trash->LookForSnap(carrier->GetTransform().Position(), *carrier, SnapSettings::LookForHint()));
    }
}

void SortingStage::OnStuffSnapped(Stuff* item, bool playFeedbacks) {
    // During the developer auto-placement single snaps are ignored, and
    // ForDebugConsole_TryToAutoComplete does the judging at its end.
    if (!item || DebugPlacementInProgress) return;
    ThrowAwayEmptyPhysicsContainers();
    auto* line = _stuffLine.Get();
    // The line moves up before it is asked whether it is empty, so the answer reflects its state
    // after this snap.
    if (line) line->MoveStuffToScreenIfPossible();
    item->CalculateIsOnValidPlace();
    const bool lineEmpty = !line || line->IsEmpty();
    if (lineEmpty) {
        ValidateLevelAndShowCompleteButton(item);
    } else {
        // While the line still holds items, completion is withdrawn and the other verdicts are
        // refreshed quietly, without emojis or invalid marks. One placement can change the verdict
        // of another item, for example within a group.
        HideCompleteButtons();
        for (auto* other : _allStuff)
            if (Active(other)) other->CalculateIsOnValidPlace();
    }
    // Both this and the progress update read the verdicts calculated above, so they have to come
    // after them.
    ShowEmojiIfNeeded(*item);
    UpdateStageProgress(false);
    if (Vornis::AppHost::Instance()) PlaySnapInterstitialIfNeeded(SnapInterstitialPlacement);
    if (playFeedbacks) {
        // The failure haptic is kept for a bad placement with the line empty; earlier
        // misplacements pass without it.
        if (lineEmpty && !item->IsOnValidPlace())
            if (auto* haptics = Haptics()) Wendax::HapticServiceExtensions::DoFailure(*haptics);
        PlayUnpackingFeedback(&FeedbacksLibrary::StuffSnaps);
    }
}

void SortingStage::ShowEmojiIfNeeded(Stuff& item) {
    if (!item.IsOnValidPlace()) return;
    const auto& places = item.TargetPlaces();
    bool show = false;
    // An item with a group or pair is judged by that alone. Containers and stacks are looked at
    // only for the others, and an item valid on any other kind of shelf gets no emoji.
    if (places.HasGroupOrPair()) {
        show = places.AllGroupIsValid();
    } else if (const auto& snap = item.CurrentSnap(); snap && snap->shelf) {
        auto& shelfObject = snap->shelf->Transform().GetGameObject();
        if (auto* container = shelfObject.GetComponent<ContainerShelf>())
            show = container->StuffGroupIsCompleteAndValid(item);
        else if (auto* stack = shelfObject.GetComponent<StackableStuff>())
            show = stack->Quality_SameMaterialStack || stack->Quality_SameMeshStack;
    }
    if (show) ShowEmojiForStuff(item, true, 0.0f);
}

bool SortingStage::ValidateVisibleStuff(Stuff* snappedItem) {
    bool allValid = true;
    std::int32_t reveals = 0;
    for (auto* item : _allStuff) {
        if (!Active(item)) continue;
        const bool valid = item->CalculateIsOnValidPlace();
        // An item that is part of another one gets no emoji of its own unless it was the one just
        // snapped, and items still on the line never do.
        const bool counts = (item == snappedItem || !item->PartOfOtherStuff()) && !OnLineShelf(*item);
        if (valid) {
            // The good emoji marks a recovery, so it needs an item previously shown as invalid.
            // That has to be read before ShowAsValid changes how the item is shown.
            if (counts && item->ShownAsInvalid()) ShowEmojiForStuff(*item, true, 0.0f);
            item->ShowAsValid();
            continue;
        }
        allValid = false;
        // Items already marked, or not counted, are marked without an emoji and take no turn in
        // the staggered reveal.
        if (!counts || item->ShownAsInvalid()) {
            item->ShowAsInvalid();
            continue;
        }
        // The counter rises after use: the first newly found item is revealed at once, the second
        // after one RevealStep, the third after two.
        const float delay = RevealStep * static_cast<float>(reveals++);
        const auto reveal = [this](Stuff& revealed, float wait) {
            ShowEmojiForStuff(revealed, false, wait);
            revealed.ShowAsInvalid();
        };
        if (delay <= 0.0f) {
            reveal(*item, 0.0f);
        } else {
            // The call may fire after the item or the stage is gone, so both are held by reference
            // and looked up again then.
            Platform::ObjectRef<Stuff> ref(item);
            Platform::ObjectRef<SortingStage> self(this);
            Tweens::DelayedCall(delay, [self, ref] {
                auto* stage = self.Get();
                auto* later = ref.Get();
                // Placed well in the meantime: nothing to reveal.
                if (!stage || !later || later->IsOnValidPlace()) return;
                stage->ShowEmojiForStuff(*later, false, 0.0f);
                later->ShowAsInvalid();
            }).SetId(this);
        }
    }
    return allValid;
}

void SortingStage::ValidateLevelAndShowCompleteButton(Stuff* snappedItem) {
    // The result is deliberately not a condition: the button appears even with misplaced items,
    // which then lower the percentage in CalculateQuality.
    ValidateVisibleStuff(snappedItem);
    ShowCompleteButton();
}

void SortingStage::ShowCompleteButton() {
    auto* hud = _level ? _level->Hud() : nullptr;
    if (!hud) return;
    // The HUD may keep the callback longer than the stage lives, so it holds a reference and does
    // nothing without a stage or level.
    Platform::ObjectRef<SortingStage> self(this);
    hud->ShowCompleteButton([self] {
        if (auto* stage = self.Get(); stage && stage->GetLevel()) stage->CompleteStage();
    });
}

void SortingStage::HideCompleteButtons() {
    if (auto* hud = _level ? _level->Hud() : nullptr) {
        hud->HideCompleteButton();
        hud->HideNextButton();
    }
}

std::vector<Stuff*> SortingStage::CalculateQuality() {
    std::vector<Stuff*> bad;
    // Inactive items are counted as well, and the test is the analytics one rather than
    // IsOnValidPlace. With 20 items and 3 bad ones, 17 of 20 stores 85 in _qualityPercent as a
    // side effect.
    for (auto* item : _allStuff)
        if (!item->IsValidPlaceForAnalytics() || OnLineShelf(*item)) bad.push_back(item);
    const auto total = static_cast<std::int32_t>(_allStuff.size());
    _qualityPercent = QualityFor(total - static_cast<std::int32_t>(bad.size()), total);
    return bad;
}

void SortingStage::CompleteStage() {
    // The finish can be delayed, so the button could be pressed again meanwhile; the flag keeps
    // progress from being credited and the stage from being completed a second time.
    if (_completionPending) return;
    _completionPending = true;
    if (auto* progress = EconomyLinks::Progress()) progress->ChangeProgress(ProgressSourceType::Sorting, true);
    const auto bad = CalculateQuality();
    float delay = 0.0f;
    std::vector<Platform::ObjectRef<Stuff>> badRefs;
    for (auto* item : bad) {
        if (auto* view = item->CurrentView()) view->IsYellowOutline = true;
        item->ShowAsInvalid();
        ShowEmojiForStuff(*item, false, delay);
        badRefs.emplace_back(item);
        delay += CompleteEmojiStep;
    }
    // With three bad items, emojis come at zero, one and two steps, and the stage finishes after
    // three steps plus this wait, leaving the last emoji time to be seen.
    if (!bad.empty()) delay += CompleteEmojiWait;
    Platform::ObjectRef<SortingStage> self(this);
    const auto finish = [self, badRefs] {
        auto* stage = self.Get();
        if (!stage || !stage->GetLevel()) return;
        // Cleared before the level is called, so nothing the level does in response still finds
        // the completion pending.
        stage->_completionPending = false;
        stage->GetLevel()->CompleteStage(*stage);
        for (const auto& ref : badRefs)
            if (auto* item = ref.Get()) item->ShowAsValid();
    };
    // With nothing misplaced the stage finishes within this very call, before CompleteStage
    // returns.
    if (delay <= 0.0f)
        finish();
    else
        Tweens::DelayedCall(delay, finish).SetId(this);
}

void SortingStage::ShowEmojiForStuff(Stuff& item, bool good, float delay) {
    const auto* settings = GameSettings::NullableInstance();
    if (settings && !settings->UseEmoji()) return;
    // Raised at once, even for a delayed emoji, and also when no manager or emoji is available.
    // Turning emojis off in the settings silences it; missing settings don't.
    EmojiShown.Raise(item, good);
    auto* manager = Platform::SceneManager::FindFirstObjectByType<EmojiManager>();
    auto* emoji = manager ? (good ? manager->GetGoodEmoji() : manager->GetSadEmoji()) : nullptr;
    if (!emoji) return;
    auto* room = _level ? _level->GetRoomCamera() : nullptr;
    auto* camera = room ? room->RealCamera() : nullptr;
    const float scale = room ? room->EmojiScale() : 1.0f;
    const auto bounds = item.GetVisibleBounds();
    const Vector3 toCamera = _level ? _level->DirectionToCamera() : Vector3{0.0f, 0.0f, -1.0f};
    auto& transform = emoji->GetTransform();
    // The centre sits half the emoji scale above the item's top: with a half height of 0.4 and
    // scale 1 that is 0.9 above the item's centre. The shift towards the camera brings it in front
    // of the scene.
    transform.SetPosition(bounds.center + Vector3{0.0f, bounds.extents.y + scale * 0.5f, 0.0f} + toCamera * 10.0f);
    if (camera) transform.SetRotation(camera->GetTransform().Rotation());
    // A delayed emoji starts at scale zero so it can't be seen before its turn; the delayed call
    // below then sets the half size from which it grows.
    transform.SetLocalScale(Vector3::one * (delay > 0.0f ? 0.0f : scale * 0.5f));
    auto& object = emoji->GetGameObject();
    Platform::ObjectRef<EmojiManager> owner(manager);
    Platform::ObjectRef<Platform::SpriteRenderer> shown(emoji);
    if (delay > 0.0f)
        Tweens::DelayedCall(delay, [shown, scale] {
            if (auto* e = shown.Get()) e->GetTransform().SetLocalScale(Vector3::one * (scale * 0.5f));
        }).SetId(&transform);
    ViewTweens::ScaleTo(object, Vector3::one * scale, 2.0f).SetDelay(delay).SetEase(Ease::OutElastic).SetId(&transform);
    // The shrink starts one second after the growth does: with a delay of 0.5 the emoji grows from
    // 0.5, shrinks from 1.5 and returns to its manager at about 1.6, provided both still exist.
    ViewTweens::ScaleTo(object, Vector3::zero, 0.1f)
        .SetDelay(delay + 1.0f)
        .SetEase(Ease::InQuad)
        .SetId(&transform)
        .OnComplete([owner, shown] {
            if (owner && shown) owner->FreeEmoji(shown.Get());
        });
}

// --- the developer auto-placement ---

void SortingStage::SnapStuffToResult(Stuff& item, const SnapResult& result) {
    // Physics goes off first so the simulation can't move the item while it is being placed.
    if (auto* physics = item.GetExtension<PhysicsStuff>()) physics->SetEnablePhysics(false);
    // The item leaves its parent before the default scale is applied, so a parent's scale doesn't
    // multiply into it.
    item.GetGameObject().SetParent(nullptr, true);
    item.ApplyDefaultScale();
    if (const auto& snap = item.CurrentSnap(); snap && snap->shelf) snap->shelf->FreeCells(*snap, &item);
    item.SnapToResult(result);
}

void SortingStage::SnapGroup(const std::vector<Stuff*>& group, const std::vector<AbstractTargetPlace*>& shelves) {
    // Tries a stack, then a container, then a grid, and ends at the first kind that fits. A single
    // item is no group and is left to the caller's later pass.
    if (group.size() < 2 || !_level) return;
    const SnapSettings settings;
    Stuff& first = *group.front();
    if (auto* stack = first.GetExtension<StackableStuff>()) {
        StackableStuff* last = stack;
        for (std::size_t i = 1; i < group.size(); ++i) {
            auto* next = group[i]->GetExtension<StackableStuff>();
            const auto* parent = group[i]->GetTransform().Parent();
            const bool stacked = parent && parent->GetGameObject().GetComponent<StackableStuff>();
            // An item already resting on a stackable parent stays there and doesn't become the new
            // top.
            if (!next || stacked) continue;
            const auto snap = last->LookForSnap(last->GetTransform().Position(), *group[i], settings);
            if (!snap) continue;
            SnapStuffToResult(*group[i], *snap);
            // The next member stacks on the one just placed. After a failed attempt the top stays
            // the same, so the following member tries there.
            last = next;
        }
        return;
    }
    for (auto* container : _level->GetGameObject().GetComponentsInChildren<ContainerShelf>()) {
        // The container has to accept the first item and also offer free slots for the whole group
        // before anything is moved.
        if (!container->FindHintSnapping(first, false, true)) continue;
        const auto* slots = container->FindFreeQualityGroup(group.size(), ContainerShelf::QualityGroup::Type::SameMesh);
        if (!slots) continue;
        for (auto* item : group)
            if (const auto snap = container->GetSnappingResult(*item, *slots, settings)) SnapStuffToResult(*item, *snap);
        return;
    }
    if (first.HasExtension<PhysicsStuff>()) return;
    for (auto* place : shelves) {
        auto* grid = dynamic_cast<GridShelf*>(place);
        if (!grid) continue;
        const auto snap = grid->FindHintSnapping(first, false, true);
        if (!snap) continue;
        SnapStuffToResult(first, *snap);
        // Each search runs after the previous member has snapped, so it sees the cells that one
        // took. Members that find no place stay where they were.
        for (std::size_t i = 1; i < group.size(); ++i)
            if (const auto next = grid->FindHintSnapping(*group[i], false, true)) SnapStuffToResult(*group[i], *next);
        return;
    }
}

void SortingStage::ForDebugConsole_TryToAutoComplete(const std::string& /*key*/, bool /*almostComplete*/) {
    auto* line = _stuffLine.Get();
    if (!_level || !line) return;
    // Mutes OnStuffSnapped for the whole placement. The early return above comes before it is set,
    // so every path that sets it also reaches the reset.
    DebugPlacementInProgress = true;
    auto* lineShelf = line->Shelf();
    std::vector<AbstractTargetPlace*> shelves;
    // The line's own shelf is left out, otherwise items could be put straight back onto it.
    for (auto* place : _level->GetGameObject().GetComponentsInChildren<AbstractTargetPlace>())
        if (place != lineShelf && dynamic_cast<IShelf*>(place)) shelves.push_back(place);
    // Evaluated anew at each call and returned by value: the second pass sees only what the group
    // pass left, and snapping items doesn't disturb the list being walked.
    const auto onLine = [&] {
        std::vector<Stuff*> items;
        for (auto* item : _allStuff)
            if (Active(item) && OnLineShelf(*item)) items.push_back(item);
        return items;
    };
    std::map<std::int32_t, std::vector<Stuff*>> groups;
    // The map sorts by hash, so this list keeps the order in which the meshes were first met, and
    // groups are placed in that order.
    std::vector<std::int32_t> order;
    for (auto* item : onLine()) {
        const auto hash = item->MeshNameHash().HashCode();
        auto& group = groups[hash];
        if (group.empty()) order.push_back(hash);
        group.push_back(item);
    }
    for (const auto hash : order) SnapGroup(groups[hash], shelves);
    for (auto* item : onLine()) {
        // Stackable and physics items are handled only by the group pass; those it couldn't place
        // remain on the line.
        if (item->HasExtension<StackableStuff>() || item->HasExtension<PhysicsStuff>()) continue;
        // The item's own target places come first. Only without a valid snap there are the shelves
        // tried in random order, up to the first that accepts it.
        if (const auto snap = item->TargetPlaces().FindValidSnap(*item, true, false)) {
            SnapStuffToResult(*item, *snap);
            continue;
        }
        auto shuffled = shelves;
        Tovik::ArrayExtensions::Shuffle(shuffled);
        for (auto* place : shuffled)
            if (const auto snap = place->FindHintSnapping(*item, true, true)) {
                SnapStuffToResult(*item, *snap);
                break;
            }
    }
    line->MoveStuffToScreenIfPossible();
    DebugPlacementInProgress = false;
    // The placements are judged once, as after a last snap of the player.
    if (line->IsEmpty()) ValidateLevelAndShowCompleteButton(nullptr);
    UpdateStageProgress(false);
}

}  // namespace Game
