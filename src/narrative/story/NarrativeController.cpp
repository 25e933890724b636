/*
 * Picks the next narrative action, hands it to the scheduler and records its completion, which
 * triggers the next pick. An unfinished action saved with its progress is resumed first; otherwise
 * the action of highest priority whose conditions match is chosen. The story works directly on the
 * save's data. AddNarrativeController must have built it before the controller's other calls have
 * an effect, except ShowDialog, which needs no story.
 */
#include "narrative/story/NarrativeController.h"

#include <utility>

#include "economy/ConditionsHelper.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeActionStep.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "platform/core/Console.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

NarrativeStory::NarrativeStory(NarrativeData& data, const NarrativeSettings& settings, IngameActionsScheduler* scheduler)
    : _data(data), _settings(settings), _scheduler(scheduler) {}

NarrativeStory::~NarrativeStory() = default;

const NarrativeActionSettings* NarrativeStory::FindSettings(const std::string& id) const {
    for (const auto& action : _settings.Actions)
        if (action.Id == id) return &action;
    return nullptr;
}

void NarrativeStory::AddNarrativeActionsIfNeeded() {
    if (const auto& saved = _data.ActiveActionData) {
        const auto& id = saved->ActionId;
        // A resumed action is queued with condition checking off, since it was already chosen
        // once. If its settings are gone, the choice falls through to a new action.
        if (!_data.CompletedActions.Contains(id) && !_actions.contains(id))
            if (const auto* settings = FindSettings(id)) return Queue(*settings, saved, false);
    }
    const NarrativeActionSettings* best = nullptr;
    for (const auto& action : _settings.Actions) {
        if (_data.CompletedActions.Contains(action.Id) || _actions.contains(action.Id)) continue;
        // The comparison makes the earlier of equals win: priorities 5, 8, 8 pick the second
        // action. Testing priority first also spares the condition check for actions that cannot
        // win.
        if (best && action.Priority <= best->Priority) continue;
        if (!ConditionsHelper::Instance().IsMatchConditions(action.UnlockConditions)) continue;
        best = &action;
    }
    if (!best) return;
    std::shared_ptr<NarrativeActionData> record;
    if (_data.ActiveActionData && _data.ActiveActionData->ActionId == best->Id) {
        record = _data.ActiveActionData;
    } else if (best->SaveStepsProgress) {
        record = std::make_shared<NarrativeActionData>();
        record->ActionId = best->Id;
        _data.ActiveActionData = record;
    }
    Queue(*best, std::move(record), true);
}

void NarrativeStory::Queue(const NarrativeActionSettings& settings, std::shared_ptr<NarrativeActionData> record,
                           bool validateCondition) {
    // Leaves before the id enters _actions, so a later call can choose the same action again.
    if (!_scheduler) {
        Platform::Console::LogWarning("Narrative action " + settings.Id + ": there is no action queue; it waits.");
        return;
    }
    auto action = std::make_shared<NarrativeAction>(settings, std::move(record), validateCondition);
    const auto id = settings.Id;
    // The weak _alive guards the raw this: once the story is destroyed, a late completion does
    // nothing.
    action->Completed().SubscribeForever([this, alive = std::weak_ptr<bool>(_alive), id](IngameAction&) {
        if (!alive.expired()) OnCompleted(id);
    });
    _actions.insert(id);
    _queued[id] = action;
    Platform::Console::Log("Narrative action " + id + " queued");
    _scheduler->AddAction(action);
}

void NarrativeStory::OnCompleted(const std::string& id) {
    // Completion is recorded before the next choice, which could otherwise pick this action again.
    _data.CompletedActions.Add(id);
    if (_data.ActiveActionData && _data.ActiveActionData->ActionId == id) _data.ActiveActionData.reset();
    _actions.erase(id);
    _sessionCompletedActions.insert(id);
    // The action may be inside its own completion: it goes once the choice below is made.
    auto finished = _queued.extract(id);
    // Keeps one finished action alive until the next completion replaces it.
    if (!finished.empty()) _lastCompleted = std::move(finished.mapped());
    AddNarrativeActionsIfNeeded();
}

bool NarrativeController::IsNarrativeActionCompleted(const std::string& id) const {
    return _story && _story->IsNarrativeActionCompleted(id);
}

bool NarrativeController::IsNarrativeActionCompletedInSession(const std::string& id) const {
    return _story && _story->IsNarrativeActionCompletedInSession(id);
}

void NarrativeController::AddNarrativeController() {
    auto* save = GameSaveData::Instance();
    const auto* settings = GameSettings::Instance();
    if (!save || !settings) {
        Platform::Console::LogWarning("Narrative: no save or settings; there is no story.");
        _story.reset();
        return;
    }
    // A new story starts with empty queued and session sets, and keeps the scheduler found now,
    // even a null one.
    _story = std::make_unique<NarrativeStory>(save->NarrativeData, settings->NarrativeSettings(),
                                              NarrativeEnvironment::Current().GetScheduler());
}

void NarrativeController::AddNarrativeActionsIfNeeded() {
    if (_story) _story->AddNarrativeActionsIfNeeded();
}

void NarrativeController::ShowDialog(const NarrativeActionStepSettings& step, std::function<void()> onClosed) {
    NarrativeDialogsScreenInput input;
    // The step is shown outside an action, so it gets no record and no progress is kept.
    input.ActionDialogsStep = std::make_shared<NarrativeActionDialogsStep>(&step, nullptr);
    input.UseBlurBackground = false;
    input.ShowSkipButton = false;
    NarrativeDialogsScreen::Show(std::move(input), [closed = std::move(onClosed)](const NarrativeDialogsScreenOutput&) {
        if (closed) closed();
    });
}

}  // namespace Game
