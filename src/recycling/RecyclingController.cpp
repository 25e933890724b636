#include "recycling/RecyclingController.h"

#include <algorithm>
#include <utility>

#include "economy/EconomyLinks.h"
#include "economy/IMissions.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "recycling/RecyclingScreenView.h"
#include "recycling/UIRecyclingController.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/RecyclingData.h"
#include "state/RecyclingSettings.h"

namespace Game {

RecyclingController::~RecyclingController() {
    if (auto* view = _view.Get()) view->Close();
}

RecyclingScreenView* RecyclingController::View() const { return _view.Get(); }

std::int32_t RecyclingController::CompletedOrdersCount() const { return 0; }
std::int32_t RecyclingController::CompletedPredefinedOrdersCount() const { return 0; }
std::int32_t RecyclingController::GetPredefinedRecyclingOrdersCount() const { return 0; }

std::int32_t RecyclingController::GetRecyclingObjectsCount(RecyclingObjectState state, const StateComparison& comparison) const {
    return static_cast<std::int32_t>(std::count_if(_objects.begin(), _objects.end(), [&](const RecyclingObjectInfo& object) {
        return comparison ? comparison(state, object.State) : object.State == state;
    }));
}

void RecyclingController::UnlockRecyclingObject(const std::string& objectId) {
    for (auto& object : _objects)
        if (object.Id == objectId && object.State == RecyclingObjectState::Locked) PrepareOrder(object, true);
}

const RecyclingObjectInfo* RecyclingController::GetFirstOrDefaultUnlockedRecyclingObject() const {
    for (const auto& object : _objects)
        if (object.State != RecyclingObjectState::None && object.State != RecyclingObjectState::Locked) return &object;
    return nullptr;
}

const RecyclingObjectInfo* RecyclingController::GetFirstOrDefaultRecyclingObject(RecyclingObjectState state) const {
    for (const auto& object : _objects)
        if (object.State == state) return &object;
    return nullptr;
}

const RecyclingObjectInfo* RecyclingController::GetRecyclingObject(const std::string& objectId) const {
    for (const auto& object : _objects)
        if (object.Id == objectId) return &object;
    return nullptr;
}

bool RecyclingController::IsRecyclingUnlocked() const {
    return std::any_of(_objects.begin(), _objects.end(),
                       [](const RecyclingObjectInfo& object) { return object.State != RecyclingObjectState::Locked; });
}

void RecyclingController::ForcePrepareRecyclingObject(const std::string& objectId) {
    for (auto& object : _objects)
        if (object.Id == objectId) PrepareOrder(object, false);
}

void RecyclingController::SetOrder(std::vector<RecyclingSlot> targets, std::vector<Currency> tools) {
    _orderTargets = std::move(targets);
    _orderTools = std::move(tools);
}

void RecyclingController::PrepareOrder(RecyclingObjectInfo& object, bool predefined) {
    object.IsPredefined = predefined;
    object.TargetResources = _orderTargets;
    object.LoadedResources = _orderTargets;
    for (auto& loaded : object.LoadedResources) loaded.Count = 0;
    object.Tools = _orderTools;
    object.ClaimedTools.clear();
    SetState(object, RecyclingObjectState::Loading);
}

void RecyclingController::SetState(RecyclingObjectInfo& object, RecyclingObjectState state) {
    object.State = state;
    RaiseStateChanged(object.Id, state);
}

RecyclingObjectInfo* RecyclingController::ObjectAt(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _objects.size()) return nullptr;
    return &_objects[static_cast<std::size_t>(index)];
}

void RecyclingController::Report(std::function<void(bool)>& pending, bool result) {
    auto callback = std::exchange(pending, nullptr);
    if (!callback) return;
    if (std::exchange(_highlighted, false)) {
        if (auto* view = _view.Get()) Platform::Tweening::Tweens::Kill(view);
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    }
    callback(result);
}

void RecyclingController::Highlight(Platform::RectTransform* element) {
    auto* view = _view.Get();
    if (!view || !element) return;
    _highlighted = true;
    const Platform::ObjectRef<Platform::GameObject> held(&element->GetGameObject());
    Platform::Tweening::Tweens::DelayedCall(HighlightDelay, [held] {
        auto* object = held.Get();
        auto* tutorials = GameFlowLinks::Tutorials();
        if (object && tutorials) tutorials->ShowShadeOver(&object->GetTransform(), {});
        InputsHelper::SetInputsEnabled(InputType::UI, true);
    }).SetId(view);
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->ShowClickHandAtUiObject(&element->GetTransform(), {0, -30, 0}, HighlightDelay);
}

void RecyclingController::ShowState() {
    if (auto* view = _view.Get(); view && !_objects.empty()) view->Show(_objects.front(), SkipPrice);
}

void RecyclingController::ShowOpenRecyclingScreenTutorial(std::function<void()> opened) {
    Platform::Console::Log("Recycling: the recycling button is highlighted");
    if (_screenOpen) {
        if (opened) opened();
        return;
    }
    _opened = std::move(opened);
    auto* hud = GameHudManager::Instance();
    if (auto* button = hud ? dynamic_cast<UIRecyclingController*>(hud->UIRecyclingController()) : nullptr)
        button->ShowOpenRecyclingScreenTutorial();
}

void RecyclingController::ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> done) {
    auto* object = ObjectAt(objectIndex);
    if (!_screenOpen || !object || object->State != RecyclingObjectState::Loading || slotIndex < 0 ||
        !object->IsSlotBelowTarget(static_cast<std::size_t>(slotIndex))) {
        if (done) done(false);
        return;
    }
    Platform::Console::Log("Recycling: slot " + std::to_string(slotIndex) + " is highlighted");
    _loadSlot = slotIndex;
    _loadDone = std::move(done);
    Highlight(View() ? View()->LoadSlot(slotIndex) : nullptr);
}

void RecyclingController::ShowProcessingSkipTutorial(std::function<void(std::int32_t)> grant, std::function<void(bool)> done) {
    auto* object = ObjectAt(0);
    if (!_screenOpen || !object || object->State != RecyclingObjectState::Processing) {
        if (done) done(false);
        return;
    }
    if (grant) grant(SkipPrice);
    Platform::Console::Log("Recycling: the processing skip is highlighted");
    _skipDone = std::move(done);
    Highlight(View() ? View()->Skip() : nullptr);
}

void RecyclingController::ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> done) {
    auto* object = ObjectAt(objectIndex);
    if (!_screenOpen || !object || object->State != RecyclingObjectState::ReadyToClaim || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object->Tools.size() || object->IsToolClaimed(slotIndex)) {
        if (done) done(false);
        return;
    }
    Platform::Console::Log("Recycling: tool " + std::to_string(slotIndex) + " is highlighted");
    _claimSlot = slotIndex;
    _claimDone = std::move(done);
    Highlight(View() ? View()->Tool(slotIndex) : nullptr);
}

void RecyclingController::ForceCloseRecyclingScreen() { CloseScreen(); }

bool RecyclingController::OpenScreen() {
    if (_screenOpen) return false;
    _screenOpen = true;
    Platform::Console::Log("Recycling: the recycling screen is open");
    _view = RecyclingScreenView::Open({.Load = [this](std::int32_t slot) { (void)LoadSlot(0, slot); },
                                       .Skip = [this] { (void)SkipProcessing(0); },
                                       .Claim = [this](std::int32_t slot) { (void)ClaimTool(0, slot); },
                                       .Close = [this] { CloseScreen(); }});
    ShowState();
    if (auto opened = std::exchange(_opened, nullptr)) opened();
    return true;
}

void RecyclingController::CloseScreen() {
    if (!_screenOpen) return;
    _screenOpen = false;
    _opened = nullptr;
    Report(_loadDone, false);
    Report(_skipDone, false);
    Report(_claimDone, false);
    if (auto* view = _view.Get()) view->Close();
    _view = nullptr;
    Platform::Console::Log("Recycling: the recycling screen is closed");
}

bool RecyclingController::LoadSlot(std::int32_t objectIndex, std::int32_t slotIndex) {
    auto* object = ObjectAt(objectIndex);
    auto* save = GameSaveData::Instance();
    if (!_screenOpen || !object || !save || object->State != RecyclingObjectState::Loading || slotIndex < 0 ||
        !object->IsSlotBelowTarget(static_cast<std::size_t>(slotIndex)))
        return false;
    const auto slot = static_cast<std::size_t>(slotIndex);
    const auto target = object->TargetResources[slot];
    const auto missing = target.Count - object->LoadedResources[slot].Count;
    if (save->GetCurrency(target.Resource) < missing) return false;
    save->ChangeCurrency(target.Resource, -missing, "recycling_load");
    object->LoadedResources[slot] = target;
    bool full = true;
    for (std::size_t i = 0; i < object->TargetResources.size(); ++i) full = full && !object->IsSlotBelowTarget(i);
    if (full) SetState(*object, RecyclingObjectState::Processing);
    ShowState();
    if (_loadSlot == slotIndex) Report(_loadDone, true);
    return true;
}

bool RecyclingController::SkipProcessing(std::int32_t objectIndex) {
    auto* object = ObjectAt(objectIndex);
    auto* save = GameSaveData::Instance();
    if (!_screenOpen || !object || !save || object->State != RecyclingObjectState::Processing) return false;
    if (save->GetCurrency(Currency::Gems) < SkipPrice) return false;
    save->ChangeCurrency(Currency::Gems, -SkipPrice, "recycling_skip");
    SetState(*object, RecyclingObjectState::ReadyToClaim);
    ShowState();
    Report(_skipDone, true);
    return true;
}

bool RecyclingController::ClaimTool(std::int32_t objectIndex, std::int32_t slotIndex) {
    auto* object = ObjectAt(objectIndex);
    auto* save = GameSaveData::Instance();
    if (!_screenOpen || !object || !save || object->State != RecyclingObjectState::ReadyToClaim || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object->Tools.size() || object->IsToolClaimed(slotIndex))
        return false;
    save->ChangeCurrency(object->Tools[static_cast<std::size_t>(slotIndex)], 1, "recycling_claim");
    object->ClaimedTools.push_back(slotIndex);
    if (object->ClaimedTools.size() == object->Tools.size()) {
        if (_data) ++_data->CompletedOrders;
        SetState(*object, RecyclingObjectState::None);
    }
    ShowState();
    if (_claimSlot == slotIndex) Report(_claimDone, true);
    return true;
}
void RecyclingController::Sync(bool) {}

std::int32_t RecyclingController::AvailableObjectsCount(const RecyclingSettings& settings, std::int32_t completedMissions) {
    const auto& levels = settings.RecyclingLevelsSettings();
    if (levels.empty()) return 0;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].MissionsCount() > completedMissions) return levels[i].ObjectsCount();
    return levels.back().ObjectsCount();
}

std::int32_t RecyclingController::GetAvailableRecyclingObjectsCount() const {
    if (!_settings) return 0;
    auto* missions = EconomyLinks::Missions();
    return AvailableObjectsCount(*_settings, missions ? missions->CompletedMissionsCount() : 0);
}

void RecyclingController::AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                                               const std::string& placement) {
    if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(currency, diff, placement);
    _resourceAdded.Raise(currency, diff);
    _resourceAddedFromWorld.Raise(currency, diff, screenPosition);
}

bool RecyclingController::IsFreeGemRewardClaimed() const { return _data && _data->IsFreeGemRewardClaimed; }

void RecyclingController::SetFreeGemRewardClaimed() {
    if (_data) _data->IsFreeGemRewardClaimed = true;
}

void RecyclingController::TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                                           const std::string& placement) {
    if (!_settings) return;
    const auto& recyclable = _settings->RecyclableResources();
    auto* save = GameSaveData::Instance();
    for (const auto& [currency, collected] : collectedResources) {
        if (std::find(recyclable.begin(), recyclable.end(), currency) == recyclable.end()) continue;
        const auto holding = save ? save->GetCurrency(static_cast<std::int32_t>(currency)) : 0;
        Wendax::Analytics::AnalyticsHelper::OnResourceChanged(static_cast<std::int32_t>(currency), holding, collected, placement);
    }
}

}  // namespace Game
