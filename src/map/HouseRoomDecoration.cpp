/*
 * Runs the decorating phase of a house room: boxes are picked in the catalogue, set on the floor
 * and unpacked, and their state decides which HUD buttons show. The progress and button formulas
 * are static functions over plain BoxCounts values, so they need no scene; the instance methods
 * collect those values from _boxes and the settings. Activate gathers the boxes and takes the
 * HUD's clicks, while EnableEdit connects or drops the box events. A click opens the catalogue,
 * its selection callback adds a box, and closing it recomputes the buttons. Delayed calls carry
 * this object as their id, which is how OnDestroy cancels them.
 */
#include "map/HouseRoomDecoration.h"

#include <algorithm>
#include <cmath>

#include "catalogue/DecorationBoxExtraRewardScreen.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "decor/StuffLibrary.h"
#include "economy/Utils.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/generators/Generator_HouseUnpacking.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "map/HomeRoom.h"
#include "platform/core/Console.h"
#include "framework/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/BoxData.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"
#include "state/LevelData.h"

namespace Game {

// --- the formulas ---

float HouseRoomDecoration::DecorationProgressOf(const std::vector<BoxCounts>& boxes, std::int32_t boxSlots) {
    // The guard also keeps the division below away from zero slots. With 10 base slots, 7 unpacked
    // items give 0.7, and 14 give 1.4, which is clamped to 1.
    if (boxes.empty() || boxSlots <= 0) return 0.0f;
    return std::clamp(static_cast<float>(boxes.front().Unpacked) / static_cast<float>(boxSlots), 0.0f, 1.0f);
}

float HouseRoomDecoration::DecorationExtraProgressOf(const std::vector<BoxCounts>& boxes, std::int32_t boxSlots,
                                                     std::int32_t extraBoxSlots, bool allowExtra) {
    if (!allowExtra || boxes.empty()) return 0.0f;
    // With 10 base and 10 extra slots a box needs at least 20 slots to count; one of 15 is passed
    // over even if it is fully unpacked.
    const std::int32_t threshold = boxSlots + extraBoxSlots;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& box = boxes[i];
        if (box.Slots < threshold) continue;
        float value = 0.0f;
        // The first box's base slots already feed DecorationProgressOf, so only the items past
        // them count here. With 10 base slots, 20 items and 15 unpacked, the value is (15 - 10) /
        // (20 - 10) = 0.5.
        if (i == 0) {
            // A first box holding no more items than the base slots has no extra part.
            const std::int32_t extraItems = box.Total - boxSlots;
            if (extraItems <= 0) continue;
            value = static_cast<float>(box.Unpacked - boxSlots) / static_cast<float>(extraItems);
        } else {
            if (box.Total <= 0) continue;
            value = static_cast<float>(box.Unpacked) / static_cast<float>(box.Total);
        }
        // A first box still working through its base slots comes out negative, for example (8 -
        // 10) / 10 = -0.2, and the search moves on to the next box.
        if (std::isnan(value) || value < 0.0f) continue;
        // An exact 0 does not end the loop either, so a later box that has been started can still
        // supply the value.
        if (value > 0.0f) return std::min(value, 1.0f);
    }
    return 0.0f;
}

HouseRoomDecoration::Buttons HouseRoomDecoration::ChooseButtons(const ButtonsInput& input) {
    Buttons buttons;
    const auto n = input.Boxes.size();
    std::int32_t usedSlots = 0;
    // Starts false without boxes, so an empty room is never offered the finish or extra button.
    bool allUnpacked = n > 0;
    for (const auto& box : input.Boxes) {
        usedSlots += box.Slots;
        allUnpacked = allUnpacked && box.Completed;
    }
    // Asks whether one more base-size box still fits. With a limit of 30 and 10 base slots, 20
    // used slots leave room and 21 do not.
    const bool roomForAnother = usedSlots <= input.MaxSlotsInRoom - input.BoxSlots;
    // An office has no finish or extra step: its decoration button depends on the free slots
    // alone, even when boxes are already there.
    if (input.IsOffice) {
        buttons.Decoration = roomForAnother;
        return buttons;
    }
    if (!input.HouseEditable) return buttons;
    buttons.Decoration = n == 0;
    buttons.Finish = allUnpacked && !input.RoomCompleted;
    // A pending finish tutorial holds the extra button back, so the tutorial's hand does not
    // compete with a second choice. In a completed room this button can show without the finish
    // button, and then it has no delay.
    buttons.Extra = allUnpacked && roomForAnother && input.AllowExtraDecor && !input.FinishTutorialPending;
    if (buttons.Finish) {
        buttons.ExtraDelay = ExtraButtonDelay;
        buttons.FinishTutorial = input.FinishTutorialPending;
    }
    return buttons;
}

// Copies only the scene reference, which RemapReferences then redirects. Boxes, subscriptions and
// running flags stay at their defaults, so the copy has to be activated itself.
std::unique_ptr<Platform::Component> HouseRoomDecoration::Clone() const {
    auto copy = std::make_unique<HouseRoomDecoration>();
    copy->_boxPosition = _boxPosition;
    return copy;
}

// --- queries ---

Game::HomeRoom* HouseRoomDecoration::HomeRoom() const {
    // The parent search is repeated on each call while nothing has been found, and stops once a
    // room is held.
    if (!_homeRoomInternal) _homeRoomInternal = GetGameObject().GetComponentInParent<Game::HomeRoom>(true);
    return _homeRoomInternal.Get();
}

bool HouseRoomDecoration::IsRoomCompleted() const {
    const auto* room = HomeRoom();
    return room && room->IsRoomCompleted();
}

// The room's own answer wins when there is one. Without a room, extras are refused only in a
// tutorial live-ops level; with no level at all they are allowed.
bool HouseRoomDecoration::AllowExtraDecor() const {
    if (const auto* room = HomeRoom()) return room->AllowExtraDecor();
    const auto* level = Level::Current();
    return !(level && level->IsTutorialLiveOpsLevel());
}

// The progress formulas, the button choice and the catalogue's capacity all read this one value,
// so they agree on where a box's base part ends.
std::int32_t HouseRoomDecoration::BoxSlots() const {
    const auto* room = HomeRoom();
    const bool minimum = room && room->MinimumDecorItems();
    if (const auto* settings = GameSettings::NullableInstance()) return settings->HouseDecorationSettings().GetDecorationBoxSlots(minimum);
    return minimum ? 5 : 10;
}

void HouseRoomDecoration::AddBox(DecorationBox& box) { _boxes.emplace_back(&box); }

// Takes a fresh snapshot on each call and skips references whose box is gone. Index 0 is therefore
// the first live box, and positions can differ from those in _boxes.
std::vector<HouseRoomDecoration::BoxCounts> HouseRoomDecoration::BoxesCounts() const {
    std::vector<BoxCounts> counts;
    for (const auto& ref : _boxes)
        if (const auto* box = ref.Get())
            counts.push_back({box->DecorSlotsCount, box->UnpackedStuffCount(), box->TotalStuffCount(), box->IsCompleted()});
    return counts;
}

std::int32_t HouseRoomDecoration::GetCompletedBoxesCount() const {
    std::int32_t count = 0;
    for (const auto& box : BoxesCounts()) count += box.Completed ? 1 : 0;
    return count;
}

// An index outside the live boxes, negative ones included, yields 0 rather than an error.
std::int32_t HouseRoomDecoration::BoxItemsCount(std::int32_t index) const {
    const auto counts = BoxesCounts();
    return index >= 0 && index < static_cast<std::int32_t>(counts.size()) ? counts[static_cast<std::size_t>(index)].Total : 0;
}

float HouseRoomDecoration::DecorationProgress() const { return DecorationProgressOf(BoxesCounts(), BoxSlots()); }

float HouseRoomDecoration::DecorationExtraProgress() const {
    const auto* settings = GameSettings::NullableInstance();
    const std::int32_t extraSlots = settings ? settings->HouseDecorationSettings().DecorationExtraBoxSlots() : 10;
    return DecorationExtraProgressOf(BoxesCounts(), BoxSlots(), extraSlots, AllowExtraDecor());
}

// The comparison is strict, so a box of exactly the base size is not an extra one. It is also
// looser than the extra progress threshold: with 10 base and 10 extra slots, a box of 15 counts
// here but adds no extra progress.
bool HouseRoomDecoration::DoWeHaveBoxWithExtraSlots() const {
    const auto slots = BoxSlots();
    for (const auto& box : BoxesCounts())
        if (box.Slots > slots) return true;
    return false;
}

DecorationBox* HouseRoomDecoration::GetUncompletedBox() const {
    for (const auto& ref : _boxes)
        if (auto* box = ref.Get(); box && !box->IsCompleted()) return box;
    return nullptr;
}

// --- the room's buttons ---

const HouseRoomDecoration::Buttons& HouseRoomDecoration::ShowNeededDecorationButtons(bool withAnimation) {
    ButtonsInput input;
    const auto* level = Level::Current();
    input.IsOffice = level && level->IsUserOfficeLevel();
    // Only a house level that forbids editing turns this off; other levels, or no running level,
    // leave the room editable.
    input.HouseEditable = !(level && level->IsHouseLevel() && !level->AllowHouseEdit);
    input.RoomCompleted = IsRoomCompleted();
    input.AllowExtraDecor = AllowExtraDecor();
    if (auto* save = GameSaveData::Instance()) input.FinishTutorialPending = save->Tutorials().ShowFinishRoomButtonTutorial;
    input.BoxSlots = BoxSlots();
    if (const auto* settings = GameSettings::NullableInstance())
        input.MaxSlotsInRoom = settings->HouseDecorationSettings().MaxDecorationSlotsInRoom();
    input.Boxes = BoxesCounts();
    // The result is stored before the HUD is looked up, so ShownButtons stays current even when
    // the level has no decoration row.
    _buttons = ChooseButtons(input);
    if (auto* controls = Controls()) {
        controls->HideAllButtons();
        controls->ShowDecorationButton(_buttons.Decoration, withAnimation, 0.0f);
        controls->ShowFinishRoomButton(_buttons.Finish, withAnimation, 0.0f);
        controls->ShowAddDecorButton(_buttons.Extra, withAnimation, _buttons.ExtraDelay);
        if (_buttons.FinishTutorial && !input.IsOffice) controls->ShowFinishRoomButtonTutorial();
    }
    return _buttons;
}

DecorationControls* HouseRoomDecoration::Controls() {
    auto* level = Level::Current();
    auto* hud = level ? level->Hud() : nullptr;
    // The cast gives null both for a missing row and for one of another type, so callers need a
    // single null check.
    return hud ? dynamic_cast<DecorationControls*>(hud->DecorationControls()) : nullptr;
}

void HouseRoomDecoration::BindControls(DecorationControls* controls) {
    // Dropping the old subscriptions first keeps a repeated bind from answering one click twice. A
    // null row leaves the room unbound.
    _controlsSubscriptions.clear();
    if (!controls) return;
    controls->SetVisible(true);
    controls->HideAllButtons();
    // The handlers hold an object reference instead of a bare pointer and look it up at each
    // click, so a click after this component is gone does nothing.
    const Platform::ObjectRef<HouseRoomDecoration> self(this);
    _controlsSubscriptions.push_back(controls->OnAddDecorClick.Subscribe([self] {
        if (auto* decoration = self.Get()) decoration->AddDecorButtonClicked();
    }));
    _controlsSubscriptions.push_back(controls->OnAddExtraDecorClick.Subscribe([self] {
        if (auto* decoration = self.Get()) decoration->AddExtraDecorButtonClicked();
    }));
    _controlsSubscriptions.push_back(controls->OnFinishRoomClick.Subscribe([self] {
        if (auto* decoration = self.Get()) decoration->OnFinishRoomClick();
    }));
}

void HouseRoomDecoration::Activate() {
    // The list is rebuilt from the child objects, so their order in the hierarchy decides which
    // box is the first one for the progress formulas. Event handlers are not attached here;
    // EnableEdit does that.
    _boxes.clear();
    for (auto* box : GetGameObject().GetComponentsInChildren<DecorationBox>(true)) {
        auto* cardboard = box->Box();
        // A box that is already empty, or has no cardboard part, is hidden but stays in the list,
        // so it still counts towards the used slots and the completed boxes.
        box->GetGameObject().SetActive(cardboard && !cardboard->IsEmpty());
        _boxes.emplace_back(box);
        if (!cardboard || box->IsCompleted()) continue;
        // The area is released before the place search and taken again on both paths: 0.6 seconds
        // after a snap is started, or at once when no place is found. A new path here must take it
        // again too.
        cardboard->FreeShelfArea();
        if (auto place = FindRealBoxPlace(*cardboard)) {
            cardboard->PlaceBoxToSnap(place, true);
            Platform::Tweening::Tweens::DelayedCall(0.6f, [ref = Platform::ObjectRef<Game::Box>(cardboard)] {
                if (auto* placed = ref.Get()) placed->OccupyShelfArea();
            }).SetId(this);
        } else {
            cardboard->OccupyShelfArea();
        }
    }
    _activated = true;
    // Binding hides all the buttons, so the needed ones have to be shown after it, not before.
    BindControls();
    ShowNeededDecorationButtons();
    if (auto* stage = GetGameObject().GetComponentInParent<RenovationStage>(true)) stage->EnableAllDoorsTaps();
}

void HouseRoomDecoration::EnableEdit(bool enableEdit, bool /*showEditPin*/) {
    _editing = enableEdit;
    // Cleared on both paths, so switching the edit on twice does not leave two handlers on one
    // box.
    _boxSubscriptions.clear();
    if (!enableEdit) {
        // A room left or finished no longer answers the row, which the next room takes over.
        _controlsSubscriptions.clear();
        _buttons = {};
        if (auto* controls = Controls()) controls->HideAllButtons();
        return;
    }
    // Rebinds only after Activate has run and only when no clicks are held, as after a switch-off
    // or when the HUD row was missing during activation.
    if (_activated && _controlsSubscriptions.empty()) BindControls();
    for (const auto& ref : _boxes)
        if (auto* box = ref.Get()) SubscribeBox(*box);
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::SubscribeBox(DecorationBox& box) {
    auto* cardboard = box.Box();
    if (!cardboard) return;
    _boxSubscriptions.push_back(cardboard->Unpacked.Subscribe([this](Box&) { OnBoxChanged(); }));
    // A single item only reports progress. The buttons depend on whole boxes being completed, so
    // they are recomputed in OnBoxChanged when the box itself reports that it is unpacked.
    _boxSubscriptions.push_back(cardboard->StuffUnpacked.Subscribe([this](Box&, Stuff&) {
        RaiseGoodUserActionEvent();
        RaiseOnProgressChangedEvent();
    }));
}

void HouseRoomDecoration::OnBoxChanged() {
    RaiseGoodUserActionEvent();
    RaiseOnProgressChangedEvent();
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::AddDecorButtonClicked() { OpenDecorationCatalog(false); }
void HouseRoomDecoration::AddExtraDecorButtonClicked() { OpenDecorationCatalog(true); }

void HouseRoomDecoration::OpenDecorationCatalog(bool extraBox) {
    // The flag stays set until the close callback runs. It stops a second click from opening
    // another catalogue and also blocks AutoComplete meanwhile.
    if (_decorScreenOpened) return;
    if (const auto& hide = LevelUI::InstalledHandlers().HideAllTutorials) hide();
    _decorScreenOpened = true;
    const auto* room = HomeRoom();
    Platform::Console::Log("HouseRoomDecoration: the decoration catalogue of " + (room ? room->GetGameObject().Name() : GetGameObject().Name()) +
                           " opens for " +
                           (extraBox ? "an extra" : "a") + " box of " + std::to_string(BoxSlots()) + " slots");
    DecorationCatalogScreen::Input input;
    if (auto* room = HomeRoom()) input.RoomType = room->RoomType();
    input.BoxCapacity = BoxSlots();
    // The gift is offered only while no box exceeds the base size, the same condition under which
    // AddNewBoxToLevel later opens the reward screen.
    input.ShowGiftForExtraDecor = !DoWeHaveBoxWithExtraSlots();
    input.AllowExtraItems = AllowExtraDecor();
    const Platform::ObjectRef<HouseRoomDecoration> self(this);
    input.OnBoxSelected = [self](DecorationUICatalogBox& box) {
        if (auto* decoration = self.Get()) decoration->AddNewBoxToLevel(box);
    };
    input.OnClose = [self] {
        auto* decoration = self.Get();
        if (!decoration) return;
        decoration->ShowNeededDecorationButtons();
        decoration->_decorScreenOpened = false;
    };
    if (auto* stage = GetGameObject().GetComponentInParent<RenovationStage>(true)) {
        input.Location = stage->GetLocationForAnalytics(DecorationCatalogScreen::AnalyticsSuffix);
        input.ChunkState = static_cast<std::int32_t>(stage->GetHouseRoomChunkState());
        input.RoomId = stage->GetGameObject().Name();
    }
    // Reads the chunk state filled in just above, so it must stay after the stage block; without a
    // stage it works from the field's default.
    input.RoomStage = Wendax::Analytics::AnalyticsHelper::GetHouseRoomStageName(input.ChunkState);
    if (const auto* level = Level::Current()) input.HouseId = level->LevelSceneName();
    for (const auto& box : BoxesCounts()) input.Boxes.push_back(box.Slots);
    DecorationCatalogScreen::Open(std::move(input));
}

// Searches outward from the box's current position, so the caller must put the box near its
// intended spot first. An empty result leaves the choice to the caller.
std::optional<SnapResult> HouseRoomDecoration::FindRealBoxPlace(Box& box) const {
    const auto settings = Box::FloorPlaceSettings(0.0f, true);
    auto& t = box.GetTransform();
    return GridShelf::LookForClosestValidSnapInRadius(t, t.Position(), box.Bounds().size(), settings.SearchRadius, ShelfOrientation::Floor,
                                                      settings);
}

std::vector<GeneratedStuffData> HouseRoomDecoration::GenerateStuffForTheBox(const DecorationUICatalogBox& catalogBox, DecorationBox& box) {
    std::vector<GeneratedStuffData> made;
    auto* library = StuffLibrary::Instance();
    auto* parts = box.Box();
    auto* content = parts ? parts->contentContainer.Get() : nullptr;
    auto* stage = GetGameObject().GetComponentInParent<RenovationStage>(true);
    if (!library || !content || !stage) return made;
    // Counts created items across all slots, not per slot, which keeps names within one box
    // distinct even when the same guid appears twice. With BoxIndex 1 the second item's name
    // contains "_1_2_" before its guid.
    std::int32_t k = 1;
    for (const auto& slot : catalogBox.Slots()) {
        for (const auto& info : slot->StuffInfos()) {
            const auto name = stage->GetGameObject().Name() + "_" + std::to_string(box.BoxIndex) + "_" + std::to_string(k) + "_" + info.StuffGuid();
            auto* item = library->CreateStuffObject(info.StuffGuid(), name, &content->GetTransform());
            // A failed item uses up no number and leaves no record, so the returned records match
            // the created objects one to one and in order.
            if (!item) continue;  // logged by the library
            ++k;
            item->GetTransform().SetLocalPosition({});
            GeneratedStuffData record;
            record.SetGuid(info.StuffGuid());
            made.push_back(std::move(record));
        }
    }
    return made;
}

void HouseRoomDecoration::AddNewBoxToLevel(DecorationUICatalogBox& catalogBox) {
    auto* level = Level::Current();
    auto* save = level ? level->GetLevelSaveData() : nullptr;
    // Read before the new box joins the list; read later, it would already include that box and
    // the reward below would never open.
    const bool hadExtra = DoWeHaveBoxWithExtraSlots();
    Platform::Vector3 position;
    if (auto* at = _boxPosition.Get()) {
        position = at->GetTransform().Position();
    } else if (auto* room = HomeRoom()) {
        const auto bounds = room->Bounds;
        // Puts the box at the middle of the bounds' bottom face: a centre height of 1.5 with a
        // half height of 1.5 gives 0. The level's room bounds are used the same way when there is
        // no enclosing room.
        position = {bounds.center.x, bounds.center.y - bounds.extents.y, bounds.center.z};
    } else if (auto* roomBounds = level ? level->GetRoomBounds() : nullptr) {
        const auto bounds = roomBounds->Bounds();
        position = {bounds.center.x, bounds.center.y - bounds.extents.y, bounds.center.z};
    }
    BoxData data;
    // Taken before the append, so the first box gets index 0 and the name "dbox_0".
    data.Index = static_cast<std::int32_t>(_boxes.size());
    data.DecorSlotsCount = static_cast<std::int32_t>(catalogBox.Slots().size());
    data.BoxNode.SetParentPath(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    data.BoxNode.SetName("dbox_" + std::to_string(data.Index));
    data.BoxNode.Placement().Set(position, Platform::Quaternion::identity,
                                 {Tovik::Random::Range(0.7f, 1.0f), Tovik::Random::Range(0.7f, 1.0f), Tovik::Random::Range(0.7f, 1.0f)});
    auto* box = Generator_HouseUnpacking::CreateBox(data, GetGameObject());
    auto* parts = box ? box->Box() : nullptr;
    if (!box || !parts) return;  // logged by the generator
    // Appended only once the box and its cardboard exist, so a failed creation leaves neither a
    // list entry nor a save record.
    _boxes.emplace_back(box);
    data.Stuff = GenerateStuffForTheBox(catalogBox, *box);
    if (auto* content = parts->contentContainer.Get()) content->SetActive(true);
    box->GetGameObject().SetActive(true);
    parts->InitBox();
    if (auto place = FindRealBoxPlace(*parts)) parts->PlaceBoxToSnap(place, false);
    // The placement recorded earlier was the spawn point. It is replaced by where the box stands
    // after the snap attempt, keeping the random scale, and this must happen before the data is
    // copied into the save.
    data.BoxNode.Placement().Set(parts->GetTransform().Position(), Platform::Quaternion::identity, data.BoxNode.Placement().Scale());
    // Keyed by the hash of the node's name, so writing the same name again replaces the earlier
    // record instead of adding one.
    if (save) save->GenerationData.DecorationBoxes[HashedString::Compute(data.BoxNode.Name())] = data;
    parts->OccupyShelfArea();
    parts->ShowBoxWithAnimation(0.0f, {});
    RaiseActivated();
    // Outside editing the box is left unsubscribed, because EnableEdit subscribes the whole list
    // when it is switched on.
    if (_editing) SubscribeBox(*box);
    // True only for the box that first takes the room past the base size. With 10 base slots, a
    // first box of 20 opens the reward and a second one does not.
    if (!hadExtra && DoWeHaveBoxWithExtraSlots()) {
        Platform::Tweening::Tweens::DelayedCall(1.0f, [] {
            if (const auto& hide = LevelUI::InstalledHandlers().HideAllTutorials) hide();
            DecorationBoxExtraRewardScreen::Input reward;
            if (const auto* settings = GameSettings::NullableInstance()) reward.Reward = settings->HouseDecorationSettings().GetRandomReward();
            DecorationBoxExtraRewardScreen::Open(reward, {});
        }).SetId(this);
    }
    Platform::Console::Log("HouseRoomDecoration: box " + data.BoxNode.Name() + " of " + std::to_string(data.DecorSlotsCount) + " slots, " +
                           std::to_string(data.Stuff.size()) + " items, placed in the room");
    RaiseGoodUserActionEvent();
    RaiseOnProgressChangedEvent();
}

void HouseRoomDecoration::AutoComplete(Platform::KeyCode /*key*/) {
    if (_decorScreenOpened) return;
    // In an empty room this call only adds a box; a further call finds it in the list and empties
    // it.
    if (_boxes.empty()) {
        // No box yet: one of ten random decorations of the room's kinds.
        auto* save = GameSaveData::Instance();
        if (!save) return;
        DecorationUICatalogBox box(save->Inventory);
        for (const auto& slot : DecorationCatalogScreen::RandomRoomSlots(HomeRoom() ? HomeRoom()->RoomType() : RoomType::Unknown, box.Capacity))
            box.AddSlot(slot);
        box.HandOver();
        if (!box.Slots().empty()) AddNewBoxToLevel(box);
        // Must follow AddNewBoxToLevel, which reads the slots to create the items and the save
        // record.
        box.Clear();
        return;
    }
    for (const auto& ref : _boxes)
        if (auto* box = ref.Get(); box && !box->IsCompleted())
            if (auto* cardboard = box->Box()) {
                cardboard->OpenWithoutAnimation();
                for (auto* stuff : cardboard->GetStuff()) cardboard->RemoveStuff(*stuff);
            }
    RaiseOnProgressChangedEvent();
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::OnFinishRoomClick() {
    // A second click during the wait is ignored; otherwise the stage callbacks would run twice.
    if (_finishRunning) return;
    _finishRunning = true;
    // Resets only the stored state, so ShownButtons reports nothing while the routine runs; the
    // HUD row itself is not touched here.
    _buttons = {};
    auto* level = Level::Current();
    if (level) level->DisableUserInput();
    auto* stage = GetGameObject().GetComponentInParent<RenovationStage>(true);
    if (stage) stage->CallUserPressFinishRoomCallback();
    // Level and stage are looked up again after the wait instead of being captured, since either
    // may have changed in those 1.75 seconds. The running flag is cleared and input restored
    // before the stage's finished callback, so that callback sees the routine as over.
    Platform::Tweening::Tweens::DelayedCall(FinishWait, [self = Platform::ObjectRef<HouseRoomDecoration>(this)] {
        auto* decoration = self.Get();
        if (!decoration) return;
        decoration->_finishRunning = false;
        if (auto* running = Level::Current()) running->EnableUserInput();
        if (auto* roomStage = decoration->GetGameObject().GetComponentInParent<RenovationStage>(true))
            roomStage->CallUserPressFinishRoomAndRoomFxFinished();
    }).SetId(this);
}

void HouseRoomDecoration::OnDestroy() {
    // Cancels the delayed calls tagged with this object: the shelf area, the reward screen and the
    // finish routine.
    Platform::Tweening::Tweens::Kill(this);
    // The box handlers capture a bare this, unlike the HUD ones, so they must not outlive the
    // component.
    _boxSubscriptions.clear();
}

}  // namespace Game
