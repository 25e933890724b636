#include "map/HouseRoomDecoration.h"

#include <algorithm>
#include <cmath>

#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "map/HomeRoom.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

// --- the formulas ---

float HouseRoomDecoration::DecorationProgressOf(const std::vector<BoxCounts>& boxes, std::int32_t boxSlots) {
    if (boxes.empty() || boxSlots <= 0) return 0.0f;
    return std::clamp(static_cast<float>(boxes.front().Unpacked) / static_cast<float>(boxSlots), 0.0f, 1.0f);
}

float HouseRoomDecoration::DecorationExtraProgressOf(const std::vector<BoxCounts>& boxes, std::int32_t boxSlots,
                                                     std::int32_t extraBoxSlots, bool allowExtra) {
    if (!allowExtra || boxes.empty()) return 0.0f;
    const std::int32_t threshold = boxSlots + extraBoxSlots;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& box = boxes[i];
        if (box.Slots < threshold) continue;
        float value = 0.0f;
        if (i == 0) {
            // A first box holding no more items than the base slots has no extra part.
            const std::int32_t extraItems = box.Total - boxSlots;
            if (extraItems <= 0) continue;
            value = static_cast<float>(box.Unpacked - boxSlots) / static_cast<float>(extraItems);
        } else {
            if (box.Total <= 0) continue;
            value = static_cast<float>(box.Unpacked) / static_cast<float>(box.Total);
        }
        if (std::isnan(value) || value < 0.0f) continue;
        if (value > 0.0f) return std::min(value, 1.0f);
    }
    return 0.0f;
}

HouseRoomDecoration::Buttons HouseRoomDecoration::ChooseButtons(const ButtonsInput& input) {
    Buttons buttons;
    const auto n = input.Boxes.size();
    std::int32_t usedSlots = 0;
    bool allUnpacked = n > 0;
    for (const auto& box : input.Boxes) {
        usedSlots += box.Slots;
        allUnpacked = allUnpacked && box.Completed;
    }
    const bool roomForAnother = usedSlots <= input.MaxSlotsInRoom - input.BoxSlots;
    if (input.IsOffice) {
        buttons.Decoration = roomForAnother;
        return buttons;
    }
    if (!input.HouseEditable) return buttons;
    buttons.Decoration = n == 0;
    buttons.Finish = allUnpacked && !input.RoomCompleted;
    buttons.Extra = allUnpacked && roomForAnother && input.AllowExtraDecor && !input.FinishTutorialPending;
    if (buttons.Finish) {
        buttons.ExtraDelay = ExtraButtonDelay;
        buttons.FinishTutorial = input.FinishTutorialPending;
    }
    return buttons;
}

// --- queries ---

Game::HomeRoom* HouseRoomDecoration::HomeRoom() const {
    if (!_homeRoomInternal) _homeRoomInternal = GetGameObject().GetComponentInParent<Game::HomeRoom>(true);
    return _homeRoomInternal.Get();
}

bool HouseRoomDecoration::IsRoomCompleted() const {
    const auto* room = HomeRoom();
    return room && room->IsRoomCompleted();
}

bool HouseRoomDecoration::AllowExtraDecor() const {
    if (const auto* room = HomeRoom()) return room->AllowExtraDecor();
    const auto* level = Level::Current();
    return !(level && level->IsTutorialLiveOpsLevel());
}

std::int32_t HouseRoomDecoration::BoxSlots() const {
    const auto* room = HomeRoom();
    const bool minimum = room && room->MinimumDecorItems();
    if (const auto* settings = GameSettings::NullableInstance()) return settings->HouseDecorationSettings().GetDecorationBoxSlots(minimum);
    return minimum ? 5 : 10;
}

void HouseRoomDecoration::AddBox(DecorationBox& box) { _boxes.emplace_back(&box); }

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

const HouseRoomDecoration::Buttons& HouseRoomDecoration::ShowNeededDecorationButtons() {
    ButtonsInput input;
    const auto* level = Level::Current();
    input.IsOffice = level && level->IsUserOfficeLevel();
    input.HouseEditable = !(level && level->IsHouseLevel() && !level->AllowHouseEdit);
    input.RoomCompleted = IsRoomCompleted();
    input.AllowExtraDecor = AllowExtraDecor();
    if (auto* save = GameSaveData::Instance()) input.FinishTutorialPending = save->Tutorials().ShowFinishRoomButtonTutorial;
    input.BoxSlots = BoxSlots();
    if (const auto* settings = GameSettings::NullableInstance())
        input.MaxSlotsInRoom = settings->HouseDecorationSettings().MaxDecorationSlotsInRoom();
    input.Boxes = BoxesCounts();
    _buttons = ChooseButtons(input);
    return _buttons;
}

void HouseRoomDecoration::Activate() {
    _boxes.clear();
    for (auto* box : GetGameObject().GetComponentsInChildren<DecorationBox>(true)) {
        auto* cardboard = box->Box();
        box->GetGameObject().SetActive(cardboard && !cardboard->IsEmpty());
        _boxes.emplace_back(box);
    }
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::EnableEdit(bool enableEdit, bool /*showEditPin*/) {
    _editing = enableEdit;
    _boxSubscriptions.clear();
    if (!enableEdit) {
        _buttons = {};
        return;
    }
    for (const auto& ref : _boxes) {
        auto* box = ref.Get();
        auto* cardboard = box ? box->Box() : nullptr;
        if (!cardboard) continue;
        _boxSubscriptions.push_back(cardboard->Unpacked.Subscribe([this](Box&) { OnBoxChanged(); }));
        _boxSubscriptions.push_back(cardboard->StuffUnpacked.Subscribe([this](Box&, Stuff&) {
            RaiseGoodUserActionEvent();
            RaiseOnProgressChangedEvent();
        }));
    }
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::OnBoxChanged() {
    RaiseGoodUserActionEvent();
    RaiseOnProgressChangedEvent();
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::AddDecorButtonClicked() { OpenDecorationCatalog(false); }
void HouseRoomDecoration::AddExtraDecorButtonClicked() { OpenDecorationCatalog(true); }

void HouseRoomDecoration::OpenDecorationCatalog(bool extraBox) {
    // The catalogue that fills a box is not part of the game yet.
    Platform::Console::LogWarning(std::string("HouseRoomDecoration: no decoration catalogue to fill ") +
                                  (extraBox ? "an extra" : "a") + " box of " + std::to_string(BoxSlots()) + " slots");
    ShowNeededDecorationButtons();
}

void HouseRoomDecoration::AutoComplete(Platform::KeyCode /*key*/) {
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
    if (_finishRunning) return;
    _finishRunning = true;
    _buttons = {};
    auto* level = Level::Current();
    if (level) level->DisableUserInput();
    auto* stage = GetGameObject().GetComponentInParent<RenovationStage>(true);
    if (stage) stage->CallUserPressFinishRoomCallback();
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
    Platform::Tweening::Tweens::Kill(this);
    _boxSubscriptions.clear();
}

}  // namespace Game
