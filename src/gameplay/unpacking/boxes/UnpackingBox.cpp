/*
 * Takes one unpacking box through its phase, from hidden to replayed. Activation generates the
 * stage's items if needed, places the box and subscribes to its Box and items; from then on their
 * events drive the camera, the judging of items, completion and ads. Hints work from a list that
 * CanShowHint fills and ShowHint reads, so the query has to come first. For the replay the boxes
 * fill two static tables, box 0 clearing them first, and the first routine to start turns them
 * into steps and empties them.
 */
#include "gameplay/unpacking/boxes/UnpackingBox.h"

#include <algorithm>
#include <cmath>

#include "app/AppHost.h"
#include "economy/Utils.h"
#include "economy/ViewTweens.h"
#include "framework/Random.h"
#include "game/camera/RoomCamera.h"
#include "game/input/UserInputController.h"
#include "game/level/EmojiManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/generators/Generator_Unpacking.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "services/ads/AdsService.h"
#include "services/haptics/HapticServiceExtensions.h"
#include "services/haptics/IHapticService.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// Vectors searched linearly rather than maps: entries stay in the order they were first met, which
// is also the order of the reveal.
UnpackingBox::VisibleStuffTable UnpackingBox::_visibleStuffTable;
std::vector<UnpackingBox::FurnitureReplayData> UnpackingBox::_insideFurnitureStuffTable;

namespace {

constexpr float BoxDropInterval = 0.25f;
constexpr float CameraZoom = 10.0f;
constexpr float CameraTime = 0.5f;
constexpr float EmojiInterval = 0.25f;
constexpr float RevealTime = 0.25f;
// Serves both as the doors' opening time and as the routine's wait after it, so the next step
// starts when the door has finished moving.
constexpr float DoorReplayTime = 0.1f;

// Keeps the order of the handles and drops those that no longer resolve to a T. The raw pointers
// are meant for use at once; what runs later keeps handles instead.
template <class T = Stuff>
std::vector<T*> Alive(const std::vector<Platform::ObjectRef<Platform::Component>>& refs) {
    std::vector<T*> items;
    for (const auto& ref : refs)
        if (T* item = ref.As<T>()) items.push_back(item);
    return items;
}

// Null without an AppHost, so callers have to check the result.
Wendax::IHapticService* Haptics() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IHapticService>::Instance() : nullptr;
}

/// The item and every item standing on it.
std::vector<Stuff*> ItemAndItemsOnIt(Stuff& stuff) { return stuff.GetGameObject().GetComponentsInChildren<Stuff>(true); }

/// The first T among the transform's parents (itself included), inactive ones too.
template <class T>
T* InParents(Platform::Transform* t) {
    for (; t; t = t->Parent())
        if (auto* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

/// A routine of steps: each runs once, then the routine waits its frames or seconds of game time.
class StepRoutine {
public:
    // Tested in the order frame, seconds, action, so a step does just one of the three. A wait of
    // 0 seconds falls through to an empty action and costs no frame.
    struct Step {
        std::function<void()> action;
        float seconds = 0.0f;
        bool frame = false;
    };
    void Then(std::function<void()> action) { _steps.push_back({std::move(action), 0.0f, false}); }
    void WaitFrame() { _steps.push_back({{}, 0.0f, true}); }
    void Wait(float seconds) { _steps.push_back({{}, seconds, false}); }
    /// True while it still runs.
    bool operator()() {
        // Actions run back to back within one call until a step has to wait.
        while (_next < _steps.size()) {
            auto& step = _steps[_next];
            if (step.frame) {
                // Moved on before returning, so the next call resumes behind the wait.
                ++_next;
                return true;
            }
            if (step.seconds > 0.0f) {
                // The call that reaches the wait already counts its own frame. Wait(0.1) at 0.04 s
                // a frame adds up to 0.04, 0.08 and 0.12, so it ends on the third call; the
                // surplus 0.02 is dropped, not carried into the next wait.
                _waited += Platform::FrameLoop::Instance().DeltaTime();
                if (_waited < step.seconds) return true;
                _waited = 0.0f;
                ++_next;
                continue;
            }
            ++_next;
            if (step.action) step.action();
        }
        return false;
    }

private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
    float _waited = 0.0f;
};

/// Activates the item and scales it up from zero to its scale.
void Reveal(Stuff& stuff) {
    auto& object = stuff.GetGameObject();
    object.SetActive(true);
    // Read before the scale is zeroed, since it is the tween's target. Revealing an item again in
    // mid-tween would take the half-grown scale as its full one.
    const Vector3 scale = object.GetTransform().LocalScale();
    object.GetTransform().SetLocalScale(Vector3::zero);
    ViewTweens::ScaleTo(object, scale, RevealTime).SetEase(Ease::OutBack).SetId(&object.GetTransform());
}

}  // namespace

// Copies just the number and the authored flag. The handlers capture the box they were made for,
// so subscriptions stay behind, and the clone looks up its own Box and starts unactivated with
// empty lists.
UnpackingBox::UnpackingBox(const UnpackingBox& other) : AbstractRenovationObject(other), BoxIndex(other.BoxIndex), _predefinedBox(other._predefinedBox) {}

// The handlers capture this, so they must not stay subscribed to a Box or item once the component
// is gone.
void UnpackingBox::OnDestroy() { _subscriptions.clear(); }

Box* UnpackingBox::GetBox() const {
    // Looked up on first use and again whenever the handle no longer resolves, hence the mutable
    // member in a const method.
    if (!_box.As<Box>()) _box = GetComponent<Box>();
    return _box.As<Box>();
}

void UnpackingBox::InitPredefinedBox() {
    if (auto* box = GetBox()) box->InitBox();
    // Set even when there is no Box; FindPlaceForTheBoxAndShowIt reads it to choose the arguments
    // of its snap search.
    _predefinedBox = true;
}

std::vector<Stuff*> UnpackingBox::InitialStuff() const {
    auto* box = GetBox();
    return box ? box->InitialStuff() : std::vector<Stuff*>{};
}

std::int32_t UnpackingBox::StuffInsideCount() const {
    auto* box = GetBox();
    return box ? box->CurrentStuffCount() : 0;
}

bool UnpackingBox::IsCompleted() const {
    auto* box = GetBox();
    // A missing Box counts as completed too, so Activate hides the object instead of looking for a
    // place.
    if (!box || box->InitialStuffCount() == 0) return true;
    return box->FullyUnpacked();
}

std::vector<UnpackingBox*> UnpackingBox::StageBoxes() const {
    auto* stage = Stage();
    // Without a stage the box is its own only neighbour, so the checks over all boxes still give
    // an answer.
    if (!stage) return {const_cast<UnpackingBox*>(this)};
    return stage->GetLevelObjects<UnpackingBox>();
}

// Hides the box and its content separately; Activate switches both on again.
void UnpackingBox::OnRunRenovationStage() {
    GetGameObject().SetActive(false);
    if (auto* box = GetBox())
        if (auto* content = box->contentContainer.Get()) content->SetActive(false);
}

void UnpackingBox::RequestInterstitial(const char* placement) const {
    if (!Vornis::AppHost::Instance()) return;
    if (auto* ads = Wendax::AdsService::Instance()) ads->ShowInterstitial(placement, {});
}

// --- activation and the box's place ---

void UnpackingBox::Activate() {
    auto* level = Level::Current();
    // Box 0 does the work for the whole stage. Generation has to come before InitBox and
    // InitialStuff below, which read the generated items.
    if (BoxIndex == 0) {
        if (auto* input = level ? level->UserInput() : nullptr) input->SetEnableInvalidStuffMode(true);
        if (auto* stage = Stage()) stage->EnableAllDoorsTaps();
        GenerateAllStuffIfNeeded();
        RequestInterstitial("ad_interstitial_start_unpacking");
    }
    _activated = true;
    auto* box = GetBox();
    if (box)
        if (auto* content = box->contentContainer.Get()) content->SetActive(true);
    GetGameObject().SetActive(true);
    if (box) box->InitBox();
    // Without this a second activation would handle each event twice.
    _subscriptions.clear();
    // Asked after InitBox, because the answer depends on the items the Box has taken.
    if (IsCompleted()) {
        GetGameObject().SetActive(false);
    } else if (box) {
        FindPlaceForTheBoxAndShowIt();
        _subscriptions.push_back(box->Unpacked.Subscribe([this](Box& b) { OnBox_Unpacked(b); }));
        _subscriptions.push_back(box->StuffShown.Subscribe([this](Box& b, Stuff& s) { BoxOnStuffShown(b, s); }));
        _subscriptions.push_back(box->StuffUnpacked.Subscribe([this](Box&, Stuff& s) { StuffUnpacked.Raise(s); }));
        _subscriptions.push_back(box->Clicked.Subscribe([this](Box&) { RequestInterstitial("ad_interstitial_box_click"); }));
    }
    _stuff.clear();
    // Runs for a completed box as well: its items are already out, but they can still be moved and
    // have to be judged.
    for (auto* stuff : InitialStuff()) {
        _stuff.emplace_back(stuff);
        _subscriptions.push_back(stuff->Snapped.Subscribe([this](Stuff& s, bool feedbacks) { OnStuffSnapped(s, feedbacks); }));
    }
    // Needs the list filled just above. It matters when no box is busy any more at activation, as
    // then no unpacking would trigger the first judgement.
    HighlightInvalidStuffIfNeeded();
    RaiseActivated();
}

void UnpackingBox::GenerateAllStuffIfNeeded() {
    auto* stage = Stage();
    if (!stage) return;
    if (auto* generator = stage->GetGenerator<Generator_Unpacking>(); generator && generator->NeedToGenerateStuff()) {
        // The generator starts with shelves taken by the furniture alone. They are freed again
        // after it, and the call below the branch marks the furniture once more, whether or not
        // anything was generated.
        stage->FreeAllShelfs();
        stage->OccupyShelfsByFurniture();
        generator->GenerateStuff();
        stage->FreeAllShelfs();
    }
    stage->OccupyShelfsByFurniture();
}

UnpackingBox::BoxStatistics UnpackingBox::CollectBoxStatistics() const {
    BoxStatistics statistics;
    std::vector<Box*> candidates;
    for (auto* other : StageBoxes()) {
        if (!other || other == this || other->BoxIndex >= BoxIndex || other->IsCompleted()) continue;
        auto* box = other->GetBox();
        if (!box) continue;
        if (box->HasBottomBox())
            ++statistics.Stacked;
        else
            ++statistics.Floor;
        // A box that itself stands on another qualifies as long as its own top is free, so a stack
        // can grow higher than two.
        if (!box->HasTopBox()) candidates.push_back(box);
    }
    // Shuffles from the end: with three candidates, slot 2 swaps with one of 0 to 2, then slot 1
    // with 0 or 1. It relies on Range leaving out its upper bound.
    for (std::size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(i)))]);
    for (auto* candidate : candidates)
        if (!candidate->IsOpened()) {
            statistics.Candidate = candidate;
            break;
        }
    // Reached with candidates only when all of them are opened; any will do then, and the list is
    // already shuffled.
    if (!statistics.Candidate && !candidates.empty()) statistics.Candidate = candidates.front();
    return statistics;
}

// Two boxes go on the floor before any stacking, then the counts are kept level. Floor 1 gives the
// floor, 2 against 1 stacked gives stacking, 2 against 2 asks the coin and 2 against 3 gives the
// floor again. The coin is a callback, so it is flipped on a tie only.
bool UnpackingBox::PreferStacking(std::int32_t floorCount, std::int32_t stackedCount, const std::function<bool()>& coinFlip) {
    if (floorCount < 2) return false;
    if (stackedCount < floorCount) return true;
    if (stackedCount == floorCount) return coinFlip();
    return false;
}

void UnpackingBox::FindPlaceForTheBoxAndShowIt() {
    auto* box = GetBox();
    if (!box) return;
    const BoxStatistics statistics = CollectBoxStatistics();
    const bool stack = PreferStacking(statistics.Floor, statistics.Stacked, [] { return Utils::Probability(50); });
    // An opened box is not put on top of another by preference; it tries the snap search first.
    if (stack && statistics.Candidate && !box->IsOpened()) {
        box->PlaceBoxOnTopOfOtherBox(*statistics.Candidate);
    } else {
        const bool placed = _predefinedBox ? box->TryToPlaceBoxToClosestValidSnap(0, 0) : box->TryToPlaceBoxToClosestValidSnap(0, 3);
        // Stacking is also the fallback when the search finds no place, whatever PreferStacking
        // said. With no candidate either, the box is still shown.
        if (!placed && statistics.Candidate) box->PlaceBoxOnTopOfOtherBox(*statistics.Candidate);
    }
    // Follows the placing, since the area to mark depends on where the box ended up.
    box->OccupyShelfArea();
    // Box 0 drops at once, box 3 after 0.75 s.
    box->ShowBoxWithAnimation(static_cast<float>(BoxIndex) * BoxDropInterval, {});
}

void UnpackingBox::BoxOnStuffShown(Box& box, Stuff& /*stuff*/) {
    // Only the first item shown turns the camera. The count goes up even when there is no camera,
    // so a later item does not make up for it.
    if (_stuffShown >= 1) return;
    ++_stuffShown;
    auto* level = Level::Current();
    auto* camera = level ? level->GetRoomCamera() : nullptr;
    if (!camera) return;
    const Platform::Bounds bounds = box.Bounds();
    camera->LookAtAndZoomWithAnimation(bounds.center + box.GetTransform().Up() * 5.0f, CameraZoom, CameraTime);
}

// --- completion and the items' judgement ---

void UnpackingBox::OnBox_Unpacked(Box& /*box*/) {
    // No item was just snapped here, so null is passed and an item that is part of another gets no
    // emoji of its own.
    if (IsAllBoxesFullyUnpacked()) ShowInvalidStuffAndEmojies(nullptr);
    RequestInterstitial("ad_interstitial_open_box");
    RaiseOnCompleted();
}

void UnpackingBox::OnStuffSnapped(Stuff& stuff, bool playFeedbacks) {
    // Items standing on the moved one changed place with it. The verdict is refreshed before
    // IsOnValidPlace is read below, and it is refreshed while boxes are still busy too, when
    // nothing is shown yet.
    for (auto* item : ItemAndItemsOnIt(stuff)) item->CalculateIsOnValidPlace();
    if (IsAllBoxesFullyUnpacked()) {
        ShowInvalidStuffAndEmojies(&stuff);
        if (playFeedbacks) {
            if (!stuff.IsOnValidPlace())
                if (auto* haptics = Haptics()) Wendax::HapticServiceExtensions::DoFailure(*haptics);
            PlayUnpackingFeedback(&FeedbacksLibrary::StuffSnaps);
        }
    } else if (playFeedbacks) {
        PlayUnpackingFeedback(&FeedbacksLibrary::StuffSnaps);
    }
    if (auto* level = Level::Current())
        if (auto* hud = level->Hud()) hud->UpdateBoosterButtons();
    // AutoComplete compares this count before and after a snap to learn whether the item has
    // reported itself, so it has to rise with each report made here.
    ++_snapReports;
    StuffSnapped.Raise(stuff);
    RequestInterstitial("ad_interstitial_stuff_snap");
}

bool UnpackingBox::IsAllBoxesFullyUnpacked() const {
    for (auto* other : StageBoxes()) {
        auto* box = other ? other->GetBox() : nullptr;
        if (!box) continue;
        const bool done = box->FullyUnpackedAndHidden();
        // An ordinary box blocks until it is done; a premium one blocks only between being opened
        // and being done. A stage without boxes gives true.
        if (box->PremiumBox ? (box->IsOpened() && !done) : !done) return false;
    }
    return true;
}

void UnpackingBox::HighlightInvalidStuffIfNeeded() {
    if (!IsAllBoxesFullyUnpacked()) return;
    // The display below only reads the stored verdicts, so they are worked out first.
    for (auto* stuff : Alive(_stuff)) stuff->CalculateIsOnValidPlace();
    ShowInvalidStuffAndEmojies(nullptr);
}

bool UnpackingBox::ShowInvalidStuffAndEmojies(Stuff* snappedStuff) {
    bool allValid = true;
    int delayed = 0;
    for (auto* stuff : Alive(_stuff)) {
        // Inactive items are passed over entirely and do not affect the result.
        if (!stuff->GetGameObject().ActiveInHierarchy()) continue;
        // An item that is part of another gets no emoji of its own, unless it is the one just
        // snapped.
        const bool counted = stuff == snappedStuff || !stuff->PartOfOtherStuff();
        if (stuff->IsOnValidPlace()) {
            // The good emoji marks a change from invalid to valid, so the old state has to be read
            // before ShowAsValid. An item that was right all along gets none.
            if (stuff->ShownAsInvalid() && counted) ShowEmojiForStuff(*stuff, true, 0.0f);
            stuff->ShowAsValid();
            continue;
        }
        allValid = false;
        if (counted && !stuff->ShownAsInvalid()) {
            // Sad emojis appear one after another: the first at once, the second after 0.25 s, the
            // third after 0.5 s. Items already shown as invalid take no turn.
            const float delay = static_cast<float>(delayed++) * EmojiInterval;
            ShowEmojiForStuff(*stuff, false, delay);
            if (delay <= 0.0f) {
                stuff->ShowAsInvalid();
            } else {
                Platform::ObjectRef<Stuff> later(stuff);
                Tweens::DelayedCall(delay, [later] {
                    // The item may have been destroyed or moved to a valid place during the delay,
                    // so both are checked again.
                    if (Stuff* item = later.Get(); item && !item->IsOnValidPlace()) item->ShowAsInvalid();
                }).SetId(&stuff->GetTransform());
            }
        } else {
            stuff->ShowAsInvalid();
        }
    }
    return allValid;
}

void UnpackingBox::ShowEmojiForStuff(Stuff& stuff, bool good, float delay) {
    const auto* settings = GameSettings::NullableInstance();
    // Missing settings leave the emojis on.
    if (settings && !settings->UseEmoji()) return;
    auto* manager = Platform::SceneManager::FindFirstObjectByType<EmojiManager>();
    auto* emoji = manager ? (good ? manager->GetGoodEmoji() : manager->GetSadEmoji()) : nullptr;
    if (!emoji) return;
    auto* level = Level::Current();
    const Platform::Bounds bounds = stuff.GetVisibleBounds();
    const Vector3 cameraDirection = level ? level->CameraDirection() : Vector3::forward;
    auto& t = emoji->GetTransform();
    // Half a unit above the top of the item, then 10 units back against the view direction, which
    // brings it nearer to the camera.
    t.SetPosition(bounds.center + Vector3::up * (bounds.extents.y + 0.5f) - cameraDirection * 10.0f);
    // A delayed emoji starts at zero scale so that it stays unseen until its turn; the delayed
    // call below then gives it the starting half size.
    t.SetLocalScale(delay > 0.0f ? Vector3::zero : Vector3::one * 0.5f);
    auto& object = emoji->GetGameObject();
    if (delay > 0.0f) {
        Platform::ObjectRef<Platform::GameObject> shown(&object);
        Tweens::DelayedCall(delay, [shown] {
            if (shown) shown->GetTransform().SetLocalScale(Vector3::one * 0.5f);
        }).SetId(&t);
    }
    ViewTweens::ScaleTo(object, Vector3::one, 2.0f).SetEase(Ease::OutElastic).SetDelay(delay).SetId(&t);
    Platform::ObjectRef<EmojiManager> owner(manager);
    Platform::ObjectRef<Platform::SpriteRenderer> held(emoji);
    // With a delay of 0.25 s the shrinking starts at 1.25 s and the emoji goes back to its manager
    // at 1.35 s. Both are held by handle, as either may be gone by then.
    ViewTweens::ScaleTo(object, Vector3::zero, 0.1f).SetEase(Ease::InQuad).SetDelay(delay + 1.0f).SetId(&t).OnComplete([owner, held] {
        if (owner && held) owner->FreeEmoji(held.Get());
    });
}

// --- hints ---

bool UnpackingBox::CanShowHint() const {
    // Rebuilt on each call and kept for ShowHint, which does not search by itself.
    _possibleHints.clear();
    for (auto* stuff : Alive(_stuff)) {
        if (stuff->IsOnValidPlace() || stuff->HintIsShownRightNow) continue;
        const auto& snap = stuff->CurrentSnap();
        // Only items already placed on a shelf with a target place qualify; one still without a
        // snap gets no hint.
        if (!snap || !snap->shelf) continue;
        if (!snap->shelf->Transform().GetGameObject().GetComponent<AbstractTargetPlace>()) continue;
        _possibleHints.emplace_back(stuff);
    }
    return !_possibleHints.empty();
}

void UnpackingBox::ShowHint(bool /*autohint*/) {
    // Filtered again, since items may have gone after CanShowHint listed them.
    auto candidates = Alive(_possibleHints);
    if (candidates.empty()) return;
    // The most recently snapped item comes first: with a at 12.0 and b at 10.0 the value is -200,
    // so a goes ahead. Equal times keep the order of the list.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Stuff* a, const Stuff* b) {
        return std::nearbyint(100.0 * (b->LastSnapTime() - a->LastSnapTime())) < 0.0;
    });
    ShowHintForStuff(*candidates.front());
}

void UnpackingBox::ShowHintForStuff(Stuff& stuff) {
    const auto snap = stuff.TargetPlaces().FindValidSnap(stuff, true, true);
    AbstractTargetPlace* place = nullptr;
    // The random shelf is a fallback for finding no snap at all. A snap whose shelf is null or has
    // no target place ends without a hint.
    if (snap && snap->shelf)
        place = snap->shelf->Transform().GetGameObject().GetComponent<AbstractTargetPlace>();
    else if (!snap)
        place = stuff.TargetPlaces().GetRandomValidSuitableShelf(stuff);
    if (!place) return;
    auto* level = Level::Current();
    if (level) level->MakeStuffVisibleOnCamera(stuff.GetTransform());
    // The hint receives a pointer to the local snap, which is valid only during this call.
    if (auto* hint = StuffHint::InstantiateHint(level ? &level->GetTransform() : nullptr))
        hint->ShowHint(stuff, place->GetTransform(), snap ? &*snap : nullptr);
}

// --- the developer console's completion ---

void UnpackingBox::AutoComplete(Platform::KeyCode /*key*/) {
    auto* box = GetBox();
    if (!box || box->PremiumBox) return;
    auto* stage = Stage();
    auto* generator = stage ? stage->GetGenerator<Generator_Unpacking>() : nullptr;
    if (auto* chooser = generator ? generator->StuffGenerator() : nullptr; chooser && chooser->ContainsSnaps()) {
        // Where the generator planned them: the special groups' items first, the rest on the next call.
        box->OpenWithoutAnimation();
        std::vector<Stuff*> special, others;
        for (auto* stuff : box->GetStuff()) (chooser->IsSpecialGroupStuff(*stuff) ? special : others).push_back(stuff);
        auto& batch = special.empty() ? others : special;
        // Copied because the chooser is handed the batch itself, while the check below must cover
        // each item offered.
        const auto offered = batch;
        chooser->SnapStuffToGeneratedPosition(batch);
        const auto* content = box->contentContainer.Get();
        // An item still under the content container was not placed. Without a container nothing
        // counts as inside, so all offered items leave the box.
        auto inside = [content](const Stuff& stuff) {
            for (auto* t = stuff.GetTransform().Parent(); t && content; t = t->Parent())
                if (&t->GetGameObject() == content) return true;
            return false;
        };
        // Only placed items leave the box; the others stay in it for a later call.
        for (auto* stuff : offered)
            if (!inside(*stuff)) box->RemoveStuff(*stuff);
        return;
    }
    auto places = stage ? AbstractTargetPlace::CollectTargetPlacesForStuff(*stage) : std::vector<AbstractTargetPlace*>{};
    box->OpenWithoutAnimation();
    // A copy, so that RemoveStuff in the loop does not disturb the iteration.
    auto inside = box->GetStuff();
    for (auto* stuff : inside) stuff->GetGameObject().SetActive(true);
    for (auto* stuff : inside) {
        // A snap reports itself through the item's Snapped event; only an item left unplaced is
        // reported here, so each is reported once.
        const std::int32_t reported = _snapReports;
        // A valid place is tried first, then a random shelf, so an item may end up somewhere it
        // does not belong.
        if (stuff->Debug_TrySnapToAnyValidPlace(&places) || AbstractTargetPlace::TryToSnapToRandomShelf(*stuff, places))
            box->RemoveStuff(*stuff);
        else
            stuff->GetGameObject().SetActive(false);
        if (_snapReports == reported) StuffSnapped.Raise(*stuff);
    }
}

// --- the end-of-level replay ---

UnpackingBox::FurnitureReplayData& UnpackingBox::ReplayDataFor(Game::Furniture& furniture) {
    // Finds the furniture's entry or appends one. Appending may move the table, so the returned
    // reference holds only until the next call.
    for (auto& data : _insideFurnitureStuffTable)
        if (data.Furniture.As<Game::Furniture>() == &furniture) return data;
    auto& data = _insideFurnitureStuffTable.emplace_back();
    data.Furniture = &furniture;
    for (auto* door : furniture.GetGameObject().GetComponentsInChildren<Door>(true))
        if (door->IsDoor()) data.Doors.emplace_back(door);
    return data;
}

void UnpackingBox::PrepareForReplay() {
    // Box 0 has to prepare first, or it would wipe what the other boxes have entered.
    if (BoxIndex == 0) {
        _visibleStuffTable.clear();
        _insideFurnitureStuffTable.clear();
    }
    for (auto* stuff : InitialStuff()) {
        const auto& snap = stuff->CurrentSnap();
        if (!snap || !snap->shelf) continue;
        auto* shelfTransform = &snap->shelf->Transform();
        auto* furniture = InParents<Game::Furniture>(shelfTransform);
        auto* grid = shelfTransform->GetGameObject().GetComponent<GridShelf>();
        // In view are items outside any furniture and those on a grid shelf that belongs to
        // neither a door nor a drawer. A shelf in furniture without a GridShelf counts as inside.
        if (!furniture || (grid && !grid->IsDoorShelf() && !grid->IsDrawerShelf())) {
            auto entry = std::find_if(_visibleStuffTable.begin(), _visibleStuffTable.end(), [&](const auto& e) { return e.first == snap->shelf; });
            if (entry == _visibleStuffTable.end()) entry = _visibleStuffTable.insert(_visibleStuffTable.end(), {snap->shelf, {}});
            entry->second.emplace_back(stuff);
            continue;
        }
        auto& data = ReplayDataFor(*furniture);
        Door* drawer = nullptr;
        // The nearest drawer wins, starting from the shelf's own object.
        for (auto* t = shelfTransform; t; t = t->Parent())
            if (auto* door = t->GetGameObject().GetComponent<Door>(); door && door->IsDrawer()) {
                drawer = door;
                break;
            }
        if (drawer) {
            auto entry = std::find_if(data.DrawerStuff.begin(), data.DrawerStuff.end(), [&](const auto& e) { return e.first.template As<Door>() == drawer; });
            if (entry == data.DrawerStuff.end()) entry = data.DrawerStuff.insert(data.DrawerStuff.end(), {Ref(drawer), {}});
            entry->second.emplace_back(stuff);
        } else {
            data.ShelfsStuff.emplace_back(stuff);
        }
    }
    // Hidden so that the routine can bring them back one by one through Reveal.
    for (auto* stuff : InitialStuff()) stuff->GetGameObject().SetActive(false);
}

namespace {

/// Reveals an item, then waits a frame.
void RevealStep(StepRoutine& routine, Stuff* stuff) {
    // Holds a handle, not the pointer: the step runs frames after it is built, and the item may be
    // gone.
    routine.Then([ref = Platform::ObjectRef<Platform::Component>(stuff)] {
        if (auto* item = ref.As<Stuff>()) Reveal(*item);
    });
    routine.WaitFrame();
}

}  // namespace

// Lays out all steps in advance: items in view first, then for each piece of furniture its doors
// open, its shelf items appear, its drawers are shown one at a time and the doors close. Returned
// as void because StepRoutine is known only in this source file; Replay casts it back.
std::shared_ptr<void> UnpackingBox::BuildReplayRoutine() {
    auto shown = std::make_shared<StepRoutine>();
    for (const auto& [shelf, items] : _visibleStuffTable)
        for (auto* stuff : Alive(items)) RevealStep(*shown, stuff);
    for (const auto& data : _insideFurnitureStuffTable) {
        if (!Alive<Door>(data.Doors).empty()) {
            // The handles are copied into the step, since the tables are emptied before the
            // routine runs.
            shown->Then([refs = data.Doors] {
                for (auto* door : Alive<Door>(refs)) {
                    door->SetOpenCloseTime(DoorReplayTime);
                    door->OpenWithAnimation();
                }
            });
            shown->Wait(DoorReplayTime);
        }
        for (auto* stuff : Alive(data.ShelfsStuff)) RevealStep(*shown, stuff);
        shown->Wait(0.2f);
        for (const auto& [drawerRef, items] : data.DrawerStuff) {
            // A drawer without items, or one that is gone, is not opened at all.
            if (items.empty() || !drawerRef.As<Door>()) continue;
            shown->Then([drawerRef] {
                if (auto* drawer = drawerRef.As<Door>()) {
                    drawer->SetOpenCloseTime(DoorReplayTime);
                    drawer->OpenWithAnimation();
                }
            });
            shown->Wait(DoorReplayTime);
            for (auto* stuff : Alive(items)) RevealStep(*shown, stuff);
            shown->Then([drawerRef] {
                if (auto* drawer = drawerRef.As<Door>()) drawer->CloseWithAnimation();
            });
            shown->Wait(DoorReplayTime);
        }
        shown->Then([refs = data.Doors] {
            for (auto* door : Alive<Door>(refs)) door->CloseWithAnimation();
        });
        shown->Wait(DoorReplayTime);
    }
    // A routine built after this has no steps and ends on its first call.
    _visibleStuffTable.clear();
    _insideFurnitureStuffTable.clear();
    return shown;
}

std::function<bool()> UnpackingBox::Replay() {
    // The tables are read when the routine starts: a later box, a frame behind, finds them emptied.
    bool waitFrame = BoxIndex != 0;
    std::shared_ptr<StepRoutine> routine;
    // Captures no this, as BuildReplayRoutine is static, so the routine does not depend on the box
    // staying alive. The mutable copies carry its state from call to call.
    return [waitFrame, routine]() mutable {
        if (waitFrame) {
            waitFrame = false;
            return true;
        }
        // Built on the first call past the wait, not in Replay itself, so the boxes must have
        // prepared by then.
        if (!routine) routine = std::static_pointer_cast<StepRoutine>(BuildReplayRoutine());
        return (*routine)();
    };
}

UnpackingBox* UnpackingBox::GetAlreadyPlacedBox() const {
    auto boxes = StageBoxes();
    // Shuffled first, so that returning the first match gives a random one.
    for (std::size_t i = boxes.size(); i > 1; --i)
        std::swap(boxes[i - 1], boxes[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(i)))]);
    for (auto* other : boxes) {
        auto* box = other ? other->GetBox() : nullptr;
        if (box && other->BoxIndex < BoxIndex && !box->HasTopBox() && !other->IsCompleted()) return other;
    }
    return nullptr;
}

}  // namespace Game
