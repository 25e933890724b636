/*
 * Implements the lessons that AbstractTutorial's Update starts: each step tests level state or a
 * saved flag, points an arc or an overlay hand at its object, and listens to that object's events
 * to know when the player has done it. Lessons shown once per save clear their flag in
 * TutorialsData, which also orders them, since the skip-button steps wait for the zoom flag to be
 * cleared. The sorting steps form a chain in which a finished step calls Show on the next. The
 * steps share one overlay, so a step hides old hints before the next one shows its own.
 */
#include "narrative/tutorials/LevelTutorials.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelHudPanels.h"
#include "game/level/LevelNeighbours.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "economy/PrefabTemplates.h"
#include "narrative/TutorialController.h"
#include "narrative/story/NarrativeActionStep.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "narrative/tutorials/SortingTutorialScreen.h"
#include "narrative/tutorials/TutorialAnalytics.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/TutorialsData.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/WenButton.h"

namespace Game {

using Platform::Vector3;

// Null without a save. FlagSet then answers false and ClearFlag does nothing, so the steps that
// need a set flag do not start.
TutorialsData* TutorialFlags() {
    auto* save = GameSaveData::Instance();
    return save ? &save->Tutorials() : nullptr;
}

namespace {

LevelTutorialDialogs::Opener& DialogsOpener() {
    static LevelTutorialDialogs::Opener opener;
    static Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { opener = nullptr; });
    return opener;
}

/// The stage of the running level, or (`fromParents`) the one above `step`.
RenovationStage* StageFor(const Platform::Component& step, bool fromParents) {
    if (fromParents) return step.GetGameObject().GetComponentInParent<RenovationStage>(true);
    auto* level = Level::Current();
    return level ? level->GetStage<RenovationStage>() : nullptr;
}

/// Items packed into the stage's trash boxes.
std::int32_t PackedTrash(const RenovationStage& stage) {
    std::int32_t packed = 0;
    // Stage objects of other types fail the cast and add nothing to the count.
    for (auto* object : stage.TrashStage())
        if (auto* trash = dynamic_cast<TrashBox*>(object)) packed += trash->PackedStuffCount();
    return packed;
}

// Without a model the hint falls back to the transform's position, which may lie away from the
// visual middle.
Vector3 Centre(RedecorModel* model, const Platform::Transform& fallback) {
    return model ? model->Bounds().center : fallback.Position();
}

// Builds the names that Update logs: step "Tutorial_Box" and field "box" give "Tutorial_Box.box".
void Missing(std::vector<std::string>& out, const char* step, const char* field, bool missing) {
    if (missing) out.push_back(std::string(step) + "." + field);
}

bool FlagSet(bool TutorialsData::*flag) {
    auto* flags = TutorialFlags();
    return flags && flags->*flag;
}

void ClearFlag(bool TutorialsData::*flag) {
    if (auto* flags = TutorialFlags()) flags->*flag = false;
}

/// An arc from the template under `parent`, from `item` to `target`.
StuffHint* ShowArc(Platform::Transform& parent, Stuff& item, Platform::Transform& target, const SnapResult* snapping,
                   const char* templateName = StuffHint::TemplateName) {
    StuffHint* hint = nullptr;
    // The names are compared as text, not as pointers. The default template has its own factory;
    // other names go through the prefab templates, which may be absent, and then no arc is made
    // and null is returned.
    if (std::string(templateName) == StuffHint::TemplateName) {
        hint = StuffHint::InstantiateHint(&parent);
    } else if (auto* templates = PrefabTemplates::Instance()) {
        if (auto* object = templates->InstantiatePrefab(templateName, &parent)) {
            hint = object->GetComponent<StuffHint>();
            // A prefab without the hint component is of no use here and would otherwise stay under
            // the parent.
            if (!hint) Platform::Object::Destroy(object);
        }
    }
    if (hint) hint->ShowHint(item, target, snapping);
    return hint;
}

// Tells whether the arc is visible right now, so the hand can appear and vanish with it. A hint
// without a line counts as drawn; a missing or inactive one does not.
bool ArcDrawn(StuffHint* hint) {
    if (!hint || !hint->GetGameObject().ActiveInHierarchy()) return false;
    auto* line = hint->Line();
    return !line || line->Enabled();
}

}  // namespace

void LevelTutorialDialogs::SetOpener(Opener opener) { DialogsOpener() = std::move(opener); }

void LevelTutorialDialogs::Open(const NarrativeActionStepSettings& dialogs, std::function<void()> closed) {
    // An opener that has been set takes over the whole request, including the duty to call
    // `closed`; the dialog screen below is then not used.
    if (auto& opener = DialogsOpener()) return opener(dialogs, std::move(closed));
    NarrativeDialogsScreenInput input;
    input.ActionDialogsStep = std::make_shared<NarrativeActionDialogsStep>(&dialogs, nullptr);
    input.UseBlurBackground = false;
    input.ShowSkipButton = false;
    NarrativeDialogsScreen::Show(std::move(input), [closed = std::move(closed)](const NarrativeDialogsScreenOutput&) {
        // Callers may pass an empty callback, as the ticket dialog does, and calling an empty
        // std::function would throw.
        if (closed) closed();
    });
}

// --- Tutorial_Box ---

bool Tutorial_Box::IsTimeToShow() {
    auto* b = box.Get();
    return b && b->GetGameObject().ActiveInHierarchy() && b->BoxIsInPlace;
}

void Tutorial_Box::Show() {
    auto* b = box.Get();
    if (!b || b->IsOpened()) return;
    HideAllHints();
    if (auto* overlay = Overlay(); overlay && overlay->Click()) overlay->Click()->ShowBindedToWorldPosition(b->GetTransform().Position());
    TrackTutorialStep("040_tap_unpacking");
    // The first item to come out of the box ends the step, whichever item it is.
    Listen(b->StuffShown.Subscribe([this](Box&, Stuff&) {
        UnsubscribeAll();
        Hide();
    }));
}

std::vector<std::string> Tutorial_Box::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_Box", "box", !box.Get());
    return out;
}

// --- Tutorial_Stuff ---

void Tutorial_Stuff::Start() {
    // Listening begins in Start, before the step is shown, so the item coming out early is not
    // missed. Other items from the same box are told apart by address.
    if (auto* b = box.Get())
        Listen(b->StuffShown.Subscribe([this](Box&, Stuff& shown) {
            if (&shown == stuff.Get()) _stuffShown = true;
        }));
}

void Tutorial_Stuff::Show() {
    UnsubscribeAll();
    HideAllHints();
    auto* item = stuff.Get();
    auto* targetObject = stuffTarget.Get();
    auto* target = targetObject ? &targetObject->GetTransform() : nullptr;
    // With either end missing, _hint stays null and UpdateVisibleTutorial returns at once.
    if (!item || !target) return;
    _hint = ShowArc(GetTransform(), *item, *target, nullptr);
    if (auto* overlay = Overlay(); overlay && overlay->Slide())
        overlay->Slide()->ShowBindedToObjectPair(&item->GetTransform(), HandOffset, target, HandOffset);
    TrackTutorialStep("050_first_object");
}

void Tutorial_Stuff::UpdateVisibleTutorial() {
    auto* item = stuff.Get();
    auto* hint = _hint.Get();
    if (!hint) return;
    // Runs every frame because the arc's line can be switched on and off while the step is
    // running.
    if (auto* overlay = Overlay(); overlay && overlay->Slide()) overlay->Slide()->SetHandVisibility(ArcDrawn(hint));
    // The item judges its own place here; the step does not compare it with stuffTarget, so the
    // arc's end is a suggestion and not a condition.
    if (item && item->CalculateIsOnValidPlace()) {
        HideAllHints();
        GetGameObject().SetActive(false);
    }
}

std::vector<std::string> Tutorial_Stuff::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_Stuff", "box", !box.Get());
    Missing(out, "Tutorial_Stuff", "stuff", !stuff.Get());
    Missing(out, "Tutorial_Stuff", "stuffTarget", !stuffTarget.Get());
    return out;
}

// --- Tutorial_Hint ---

void Tutorial_Hint::Show() {
    auto* b = box.Get();
    auto* item = tutorialStuff.Get();
    if (!b || !item) return;
    // Shown already when the chain reaches it: the arc at once.
    if (b->IsOpened() && item->GetGameObject().ActiveInHierarchy()) return ShowArc();
    Listen(b->StuffShown.Subscribe([this](Box&, Stuff& shown) {
        // The box may bring out other items first; the subscription stays until the tutorial's own
        // item appears.
        if (&shown != tutorialStuff.Get()) return;
        UnsubscribeAll();
        ShowArc();
    }));
}

void Tutorial_Hint::ShowArc() {
    auto* item = tutorialStuff.Get();
    auto* targetObject = tutorialTarget.Get();
    auto* target = targetObject ? &targetObject->GetTransform() : nullptr;
    // The qualifier is needed: inside the class the member ShowArc hides the free function of the
    // same name.
    if (item && target) Game::ShowArc(GetTransform(), *item, *target, nullptr);
}

std::vector<std::string> Tutorial_Hint::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_Hint", "box", !box.Get());
    Missing(out, "Tutorial_Hint", "tutorialStuff", !tutorialStuff.Get());
    Missing(out, "Tutorial_Hint", "tutorialTarget", !tutorialTarget.Get());
    return out;
}

// --- Tutorial_PackBox ---

void Tutorial_PackBox::Awake() {
    auto* b = box.Get();
    auto* content = b ? b->contentContainer.Get() : nullptr;
    if (!content) return;
    // Gathered once at Awake, so items that enter the container later get no hint from this step.
    // References are kept, not pointers, because an item may be destroyed before its turn.
    for (auto* item : content->GetComponentsInChildren<Stuff>(false)) _hintStuff.emplace_back(item);
}

bool Tutorial_PackBox::IsTimeToShow() {
    if (auto* b = box.Get()) return b->GetGameObject().ActiveInHierarchy();
    // A box reference that carries a generation but yields no object keeps the step from starting.
    // Only with generation 0 can recycle furniture alone start it.
    if (box.Generation() != 0) return false;
    auto* level = RunningLevel();
    if (!level) return false;
    auto& root = level->GetGameObject();
    return !root.GetComponentsInChildren<RecycleFurniture>(false).empty() ||
           !root.GetComponentsInChildren<AnimatedRecycleFurniture>(false).empty();
}

void Tutorial_PackBox::Show() {
    _renovationStage = StageFor(*this, true);
    if (auto* level = RunningLevel()) {
        auto& root = level->GetGameObject();
        for (auto* furniture : root.GetComponentsInChildren<RecycleFurniture>(false)) {
            _recycleFurnitures.emplace_back(furniture);
            // Both furniture types report to the same handler; the generic lambda accepts whatever
            // arguments their events pass.
            Listen(furniture->StartRecyclingStep().Subscribe([this](auto&&...) { OnFurnitureStep(); }));
        }
        for (auto* furniture : root.GetComponentsInChildren<AnimatedRecycleFurniture>(false)) {
            _animatedRecycleFurnitures.emplace_back(furniture);
            Listen(furniture->StartRecyclingStep().Subscribe([this](auto&&...) { OnFurnitureStep(); }));
        }
    }
    for (const auto& ref : _hintStuff) {
        auto* item = ref.Get();
        if (!item) continue;
        // Picking an item up puts the next hint off by delayPerTutorial. It does not hide a hint
        // already showing, as the time is read only while _tutorialShown is false.
        Listen(item->DragStarted.Subscribe([this](Stuff&) { _showNextTutorialTime = GameTime() + delayPerTutorial; }));
        Listen(item->Snapped.Subscribe([this](Stuff& snapped, bool) {
            const auto& snap = snapped.CurrentSnap();
            auto* b = box.Get();
            // Only a snap into this box counts; an item put elsewhere leaves the hint up. The cast
            // brings both pointers to the same base type before they are compared.
            if (b && snap && snap->shelf == static_cast<IShelf*>(b) && GetGameObject().ActiveInHierarchy()) ClearCurrentHint();
        }));
    }
    // Kept apart from the other subscriptions so that OnObjectCompleted can drop it alone.
    if (auto* stage = _renovationStage.Get()) _stageListener = stage->OnObjectCompleted().Subscribe([this] { OnObjectCompleted(); });
    // A time already past, so the first hint comes without the delay.
    _showNextTutorialTime = -1.0;
}

void Tutorial_PackBox::UpdateVisibleTutorial() {
    if (!_tutorialShown && GameTime() >= _showNextTutorialTime) ShowNextHint();
}

void Tutorial_PackBox::ShowNextHint() {
    auto* overlay = Overlay();
    // Waits for the zoom lesson to leave the overlay. _tutorialShown stays false, so the next
    // frame tries again.
    if (overlay && overlay->Zoom() && overlay->Zoom()->IsVisible()) return;
    // Items for the box come before furniture. When neither is left, the step clears its hands and
    // deactivates, which ends it.
    if (TryShowStuffHint() || TryShowFurnitureHint()) {
        _tutorialShown = true;
        return;
    }
    if (overlay) {
        if (auto* click = overlay->Click()) click->Hide();
        if (auto* slide = overlay->Slide()) slide->Hide();
    }
    GetGameObject().SetActive(false);
}

bool Tutorial_PackBox::TryShowStuffHint() {
    // The remembered item still exists and ClearCurrentHint has not run, so a second arc is not
    // made for it.
    if (_shownStuffHint.Get()) return true;
    auto* b = box.Get();
    if (!b) return false;
    for (const auto& ref : _hintStuff) {
        auto* item = ref.Get();
        if (!item || !item->GetGameObject().ActiveInHierarchy()) continue;
        // The box may find no place for the item; the arc then gets null in place of a snap
        // result.
        auto snapping = b->FindHintSnapping(*item, false, true);
        ShowArc(GetTransform(), *item, b->GetTransform(), snapping ? &*snapping : nullptr);
        // The arc is drawn either way; ShownHand decides only whether the sliding hand goes with
        // it.
        if (auto* overlay = Overlay(); ShownHand && overlay && overlay->Slide()) {
            overlay->Slide()->Hide();
            overlay->Slide()->ShowBindedToObjectPair(&item->GetTransform(), handOffset, &b->GetTransform(), boxHandOffset);
        }
        _shownStuffHint = item;
        return true;
    }
    return false;
}

bool Tutorial_PackBox::TryShowFurnitureHint() {
    Platform::Transform* at = nullptr;
    RedecorModel* model = nullptr;
    bool animated = false;
    // Takes the first piece not yet completed, plain furniture before animated, so one hand shows
    // at a time.
    for (const auto& ref : _recycleFurnitures)
        if (auto* furniture = ref.Get(); furniture && !furniture->IsCompleted()) {
            at = &furniture->GetTransform();
            model = furniture->RedecorModel();
            break;
        }
    if (!at)
        for (const auto& ref : _animatedRecycleFurnitures)
            if (auto* furniture = ref.Get(); furniture && !furniture->IsCompleted()) {
                at = &furniture->GetTransform();
                model = furniture->RedecorModel();
                animated = true;
                break;
            }
    if (!at) return false;
    if (auto* overlay = Overlay(); overlay && overlay->Click()) {
        overlay->Click()->Hide();
        overlay->Click()->ShowBindedToWorldPosition(Centre(model, *at));
    }
    // Reported for the animated kind only, each time a hint is put on such a piece.
    if (animated) TrackTutorialStep("100_2lvl_trash_start");
    return true;
}

void Tutorial_PackBox::ClearCurrentHint() {
    // Restarts the wait from now: with a delay of 3 s, a hint cleared at 20 s is followed by the
    // next one at 23 s at the earliest.
    _showNextTutorialTime = GameTime() + delayPerTutorial;
    if (auto* overlay = Overlay()) {
        if (auto* click = overlay->Click()) click->Hide();
        if (auto* slide = overlay->Slide()) slide->Hide();
    }
    // Both marks must go together. With _shownStuffHint left set, TryShowStuffHint would report a
    // hint as showing when none is.
    _shownStuffHint = nullptr;
    _tutorialShown = false;
}

void Tutorial_PackBox::OnFurnitureStep() {
    // The step can deactivate while its subscriptions remain, so events that arrive afterwards are
    // ignored.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (!FlagSet(&TutorialsData::ShowRecycleResourcesDialog)) return ClearCurrentHint();
    // Cleared before the delay, so another furniture step within that second does not open the
    // dialog a second time.
    ClearFlag(&TutorialsData::ShowRecycleResourcesDialog);
    if (auto* overlay = Overlay(); overlay && overlay->Click()) overlay->Click()->Hide();
    // If a hint was up, _tutorialShown stays true through the delay and the dialog, which holds
    // the next hint back until ClearCurrentHint runs.
    Later(1.0f, [this] {
        auto* settings = GameSettings::NullableInstance();
        if (!settings) return ClearCurrentHint();
        // The screen can close after the step is destroyed, hence the WhileAlive wrapper around
        // the callback.
        LevelTutorialDialogs::Open(settings->NarrativeSettings().RecycleTutorial, WhileAlive([this] { ClearCurrentHint(); }));
    });
}

void Tutorial_PackBox::OnObjectCompleted() {
    auto* stage = _renovationStage.Get();
    if (!stage || !stage->IsAllTrashAndFurnitureObjectsCompleted()) return;
    // Stops listening once trash and furniture are all done, whether or not the dialog is still
    // owed.
    _stageListener = {};
    if (!FlagSet(&TutorialsData::ShowBonusTicketsDialog)) return;
    ClearFlag(&TutorialsData::ShowBonusTicketsDialog);
    if (auto* settings = GameSettings::NullableInstance()) LevelTutorialDialogs::Open(settings->NarrativeSettings().TicketsBonusTutorial, {});
}

// --- Tutorial_Hidden ---

bool Tutorial_Hidden::IsTimeToShow() {
    auto* b = box.Get();
    if (!b || !b->GetGameObject().ActiveInHierarchy()) return false;
    // One target item already in this box means the player knows what to do, and the step does not
    // start. An empty target list counts as nothing packed.
    for (auto* item : b->TargetStuff())
        if (item && b->StuffPackedToThisBox(*item)) return false;
    return true;
}

void Tutorial_Hidden::Show() {
    auto* b = box.Get();
    if (!b) return;
    for (auto* item : b->TargetStuff()) {
        if (!item) continue;
        _hintStuff.emplace_back(item);
        Listen(item->Snapped.Subscribe([this](Stuff& snapped, bool) {
            const auto& snap = snapped.CurrentSnap();
            auto* hidden = box.Get();
            // Snaps onto other shelves are ignored; the step goes on until one of the target items
            // lands in the hidden box.
            if (!hidden || !snap || snap->shelf != static_cast<IShelf*>(hidden)) return;
            HideAllHints();
            _shown = nullptr;
            // The step's object stays active, so this mark is what stops UpdateVisibleTutorial
            // from putting a hint on the next item.
            _done = true;
            UnsubscribeAll();
        }));
    }
}

void Tutorial_Hidden::UpdateVisibleTutorial() {
    auto* b = box.Get();
    // One hint at a time: while the item it was given for still exists, no other is chosen.
    if (_done || _shown.Get() || !b) return;
    for (const auto& ref : _hintStuff) {
        auto* item = ref.Get();
        if (!item || !item->GetGameObject().ActiveInHierarchy()) continue;
        auto snapping = b->FindHintSnapping(*item, false, true);
        ShowArc(GetTransform(), *item, b->GetTransform(), snapping ? &*snapping : nullptr);
        if (auto* overlay = Overlay(); ShownHand && overlay && overlay->Slide()) {
            HideAllHints();
            overlay->Slide()->ShowBindedToObjectPair(&item->GetTransform(), handOffset, &b->GetTransform(), boxHandOffset);
        }
        _shown = item;
        return;
    }
}

std::vector<std::string> Tutorial_Hidden::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_Hidden", "box", !box.Get());
    return out;
}

// --- Tutorial_Drawer ---

void Tutorial_Drawer::Show() {
    auto* level = RunningLevel();
    if (!level) return;
    for (auto* door : level->GetGameObject().GetComponentsInChildren<Door>(false)) {
        // The two values must be equal: with onlyForDrawers false the step listens to doors that
        // are not drawers, not to both kinds.
        if (door->IsDrawer() != onlyForDrawers) continue;
        // Any matching door that changes state ends the step, even before the item has appeared;
        // the player has then found it alone.
        Listen(door->OnStateChanged.Subscribe([this](Door&) {
            UnsubscribeAll();
            _shouldShowTutorial = false;
            Hide();
        }));
    }
    if (auto* item = tutorialStuff.Get())
        Listen(item->ShownFromBox.Subscribe([this](Stuff&) {
            if (!_shouldShowTutorial) return;
            HideAllHints();
            // The hand points at the step's own transform, not at the item or a door, so where the
            // step is placed in the scene matters.
            if (auto* overlay = Overlay(); overlay && overlay->Click()) overlay->Click()->ShowBindedToWorldPosition(GetTransform().Position());
            if (!_analyticsEvent.empty()) TrackTutorialStep(_analyticsEvent);
        }));
}

std::vector<std::string> Tutorial_Drawer::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_Drawer", "tutorialStuff", !tutorialStuff.Get());
    return out;
}

// --- the skip-button steps ---

Platform::Transform* SkipButtonTutorialBase::SkipButton() {
    auto* level = RunningLevel();
    auto* hud = level ? level->Hud() : nullptr;
    auto* button = hud ? hud->FreeSkipButton() : nullptr;
    // A hidden button counts as none, so the conditions that ask for it keep waiting until the HUD
    // shows it.
    return button && button->GetGameObject().ActiveInHierarchy() ? &button->GetTransform() : nullptr;
}

void SkipButtonTutorialBase::Show() {
    auto* at = SkipButton();
    auto* button = at ? at->GetGameObject().GetComponent<Wendax::UI::WenButton>() : nullptr;
    if (!button) return;
    HideAllHints();
    if (auto* overlay = Overlay()) {
        overlay->ShowShadeOver(at, {});
        overlay->ShowClickHandAtUiObject(at, Vector3{0, -50, 0}, 0.0f);
    }
    Listen(button->OnClick().Subscribe([this] { Clicked(); }));
}

void SkipButtonTutorialBase::Clicked() {
    // Both skip-button steps read this flag, so finishing one keeps the other from starting.
    ClearFlag(&TutorialsData::ShowSkipTrashButtonTutorial);
    UnsubscribeAll();
    Hide();
}

bool Tutorial_SkipButton::IsTimeToShow() {
    // The zoom lesson goes first: while its flag is set this step waits, whatever has been packed.
    if (FlagSet(&TutorialsData::ShowZoomTutorial) || !FlagSet(&TutorialsData::ShowSkipTrashButtonTutorial)) return false;
    auto* stage = StageFor(*this, false);
    // Needs a third packed item, while Tutorial_Zoom needs a second: at 2 packed only the zoom
    // lesson can start.
    return stage && SkipButton() && PackedTrash(*stage) > 2;
}

bool Tutorial_HouseSkipButton::IsTimeToShow() {
    if (FlagSet(&TutorialsData::ShowZoomTutorial) || !FlagSet(&TutorialsData::ShowSkipTrashButtonTutorial)) return false;
    auto* stage = StageFor(*this, true);
    // The stage is the one above the step, not the level's, and must be the active one with some
    // progress made.
    return stage && stage->IsActiveStage && SkipButton() && stage->HomeRoomProgress() > 0.0f;
}

// --- the zoom steps ---

float ZoomTutorialBase::PlayerZoom() {
    auto* level = RunningLevel();
    auto* camera = level ? level->GetRoomCamera() : nullptr;
    return camera ? camera->PlayerZoomChange() : 0.0f;
}

bool ZoomTutorialBase::ZoomedSinceFirstSeen() {
    const float zoom = PlayerZoom();
    // The first call only records the starting zoom and answers false. Later calls compare with
    // that same value, not with the previous frame.
    if (!_zoomRemembered) {
        _rememberedZoom = zoom;
        _zoomRemembered = true;
        return false;
    }
    // The absolute value makes zooming out count as much as zooming in: from 0.5, both 0.8 and 0.2
    // are a change of 0.3.
    return std::abs(zoom - _rememberedZoom) > ZoomChange;
}

void ZoomTutorialBase::Show() {
    // Called for its side effect: it records the starting zoom if the condition has not done so,
    // and changes nothing otherwise.
    ZoomedSinceFirstSeen();
    if (auto* overlay = Overlay(); overlay && overlay->Zoom()) overlay->Zoom()->Show();
}

void ZoomTutorialBase::UpdateVisibleTutorial() {
    if (!ZoomedSinceFirstSeen()) return;
    ClearFlag(&TutorialsData::ShowZoomTutorial);
    if (auto* overlay = Overlay(); overlay && overlay->Zoom()) overlay->Zoom()->Hide();
    GetGameObject().SetActive(false);
}

bool Tutorial_Zoom::IsTimeToShow() {
    // A player who zoomed alone before the lesson came has learnt it.
    if (ZoomedSinceFirstSeen()) ClearFlag(&TutorialsData::ShowZoomTutorial);
    auto* stage = StageFor(*this, false);
    // The flag is read after the line above may have cleared it, so a player who has already
    // zoomed gets no lesson.
    return stage && PackedTrash(*stage) > 1 && FlagSet(&TutorialsData::ShowZoomTutorial);
}

bool Tutorial_HouseZoom::IsTimeToShow() {
    auto* stage = StageFor(*this, true);
    // Unlike Tutorial_Zoom, this condition does not look at the zoom, so the change is measured
    // from Show on.
    return FlagSet(&TutorialsData::ShowZoomTutorial) && stage && stage->IsActiveStage;
}

// --- Tutorial_SellFurniture ---

bool Tutorial_SellFurniture::IsTimeToShow() {
    auto* p = placeholder.Get();
    return p && p->LoadedModel() && !p->WasSold && FlagSet(&TutorialsData::ShowSellFurnitureTutorial);
}

void Tutorial_SellFurniture::ShowHand(RedecorModel& model) {
    HideAllHints();
    if (auto* overlay = Overlay(); overlay && overlay->TapAndHold())
        overlay->TapAndHold()->ShowBindedToWorldPosition(model.Bounds().center, offset);
}

void Tutorial_SellFurniture::Show() {
    // The piece the condition saw: the loaded one, else the old piece the level places below the pin.
    auto* p = placeholder.Get();
    auto* piece = p ? p->LoadedModel() : nullptr;
    auto* model = piece ? piece->GetComponent<RedecorModel>() : nullptr;
    if (!model) return;
    ShowHand(*model);
    // The hand gives way while the player presses and returns if the hold is broken off. Only a
    // completed hold clears the flag and ends the step.
    Listen(model->StartTapAndHold.Subscribe([](RedecorModel&) { HideAllHints(); }));
    Listen(model->CancelTapAndHold.Subscribe([this](RedecorModel& m) { ShowHand(m); }));
    Listen(model->TapAndHold.Subscribe([this](RedecorModel&) {
        ClearFlag(&TutorialsData::ShowSellFurnitureTutorial);
        UnsubscribeAll();
        Hide();
    }));
    // Doors on the piece stop taking taps, inactive ones included, so that a press on the piece is
    // not also a tap on a door.
    for (auto* door : model->GetGameObject().GetComponentsInChildren<Door>(true)) door->DisableTaps();
}

std::vector<std::string> Tutorial_SellFurniture::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_SellFurniture", "placeholder", !placeholder.Get());
    return out;
}

// --- Tutorial_Stain ---

bool Tutorial_Stain::IsTimeToShow() {
    auto* s = stain.Get();
    // The stain must be clickable and the stage's stain task must be the current one; a stage
    // without such a task never starts the step.
    if (!s || !s->CanBeClicked()) return false;
    auto* stage = StageFor(*this, false);
    auto* task = stage ? stage->GetTask(RenovationTaskType::Stains) : nullptr;
    return task && task->IsCurrent();
}

void Tutorial_Stain::Show() {
    auto* s = stain.Get();
    if (!s) return;
    HideAllHints();
    if (auto* overlay = Overlay(); overlay && overlay->Click()) overlay->Click()->ShowBindedToWorldPosition(s->GetTransform().Position());
}

std::vector<std::string> Tutorial_Stain::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_Stain", "stain", !stain.Get());
    return out;
}

// --- the sorting chain ---

void Tutorial_SortingOpenDrawer::Show() {
    // A chained step is started by the one before it and not by Update. Without this mark Update
    // would go on asking the condition and could call Show again.
    _alreadyShown = true;
    auto* drawer = _drawer.Get();
    if (!drawer) return;
    HideAllHints();
    if (auto* overlay = Overlay(); overlay && overlay->Click())
        overlay->Click()->ShowBindedToWorldPosition(drawer->GetTransform().Position(), _pointerOffset);
    if (auto* level = RunningLevel())
        for (auto* door : level->GetGameObject().GetComponentsInChildren<Door>(false)) {
            // Leaves the lesson's drawer as the one door that takes taps. The others are
            // remembered so that exactly these are switched on again.
            if (door == drawer) continue;
            door->DisableTaps();
            _allDoors.emplace_back(door);
        }
    // Held apart from the state listener so it can be dropped at the first click: the emoji shows
    // once while the step still waits for the drawer to change state.
    _clicks = drawer->OnDoorClick.Subscribe([this] {
        _clicks = {};
        if (auto* d = _drawer.Get()) ShowEmoji(d->GetTransform().Position() + _pointerOffset);
    });
    Listen(drawer->OnStateChanged.Subscribe([this](Door&) {
        // The old hints go before the next step's Show; hiding them afterwards would remove the
        // hints that step has just put up.
        HideAllHints();
        for (const auto& ref : _allDoors)
            if (auto* door = ref.Get()) door->EnableTaps();
        _allDoors.clear();
        _clicks = {};
        UnsubscribeAll();
        GetGameObject().SetActive(false);
        if (auto* next = _nextTutorial.Get()) next->Show();
    }));
}

// _nextTutorial is not listed because the last step of a chain has none.
std::vector<std::string> Tutorial_SortingOpenDrawer::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_SortingOpenDrawer", "_drawer", !_drawer.Get());
    return out;
}

void Tutorial_SortingDragStuff::Show() {
    auto* item = _stuff.Get();
    auto* targetObject = _target.Get();
    if (!item || !targetObject) return;
    auto* target = &targetObject->GetTransform();
    auto* templates = PrefabTemplates::Instance();
    auto* object = templates ? templates->InstantiatePrefab(HintTemplate, &GetTransform()) : nullptr;
    auto* hint = object ? object->GetComponent<StuffHint>() : nullptr;
    if (!hint) {
        if (object) Platform::Object::Destroy(object);
        return;
    }
    // Marked only once the arc exists, so a chained Show that returned above leaves the step
    // unmarked.
    _alreadyShown = true;
    _hint = hint;
    Platform::Transform* destination = target;
    std::optional<SnapResult> snapping;
    // With a position marker, hand and arc aim at the marker while the shelf is still taken from
    // the target. The cast gives null if the target has no place component or it is no shelf.
    if (auto* positionObject = _targetPosition.Get()) {
        auto* position = &positionObject->GetTransform();
        destination = position;
        snapping = SnapResult{};
        snapping->positionForHint = position->Position();
        snapping->shelf = dynamic_cast<IShelf*>(target->GetGameObject().GetComponent<AbstractTargetPlace>());
    }
    if (auto* overlay = Overlay(); overlay && overlay->Slide())
        overlay->Slide()->ShowBindedToObjectPair(&item->GetTransform(), handOffset, destination, handOffsetDestination);
    hint->ShowHint(*item, *target, snapping ? &*snapping : nullptr);
}

void Tutorial_SortingDragStuff::UpdateVisibleTutorial() {
    auto* item = _stuff.Get();
    const bool drawn = ArcDrawn(_hint.Get());
    if (auto* overlay = Overlay(); overlay && overlay->Slide()) overlay->Slide()->SetHandVisibility(drawn);
    // The step ends only when the item is released, the arc is no longer drawn and the item
    // reports a valid place. Until then a misplaced item leaves the step running.
    if (!item || item->IsDragged() || drawn || !item->CalculateIsOnValidPlace()) return;
    HideAllHints();
    GetGameObject().SetActive(false);
    if (ShowEmojiOnComplete) ShowEmoji(item->GetVisibleBounds().center);
    if (auto* next = _nextTutorial.Get()) next->Show();
}

std::vector<std::string> Tutorial_SortingDragStuff::MissingReferences() const {
    std::vector<std::string> out;
    Missing(out, "Tutorial_SortingDragStuff", "_stuff", !_stuff.Get());
    Missing(out, "Tutorial_SortingDragStuff", "_target", !_target.Get());
    return out;
}

bool Tutorial_SortingUIScreen::IsTimeToShow() {
    auto* level = RunningLevel();
    auto* hud = level ? level->LevelUI() : nullptr;
    const auto stars = hud ? hud->StarsProgress() : std::nullopt;
    // Starts only before the first star progress: 0 or no HUD value passes, 0.5 does not.
    return !stars || *stars <= 0.0f;
}

void Tutorial_SortingUIScreen::Show() {
    // The callback only raises a flag, held weakly, so a screen that closes after the step is gone
    // changes nothing. UpdateVisibleTutorial reads the flag and moves the chain on.
    SortingTutorialScreen::Open(static_cast<SortingTutorialScreen::TutorialType>(_tutorialType),
                                [closed = std::weak_ptr<bool>(_closed)] {
                                    if (auto flag = closed.lock()) *flag = true;
                                });
}

void Tutorial_SortingUIScreen::UpdateVisibleTutorial() {
    if (!*_closed) return;
    if (auto* next = _nextTutorial.Get()) next->Show();
    // Deactivates directly instead of calling Hide, which would also clear the hints the next step
    // has just shown.
    GetGameObject().SetActive(false);
}

}  // namespace Game
