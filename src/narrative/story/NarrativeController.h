#pragma once
// The story: chooses which narrative action comes next, queues it, records the completed ones in
// the player save and keeps the step progress of one unfinished action so that it resumes after a
// restart.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "economy/IMissions.h"
#include "game/GameFlowLinks.h"
#include "narrative/story/NarrativeAction.h"
#include "state/NarrativeData.h"
#include "state/NarrativeSettings.h"

namespace Game {

class GameSaveData;
class IngameActionsScheduler;

/// One per game layer, over the save's record and the hub's block (both outlive it). Main thread.
class NarrativeStory {
public:
    /// `scheduler` takes the actions; null queues nothing (logged once per choice).
    NarrativeStory(NarrativeData& data, const NarrativeSettings& settings, IngameActionsScheduler* scheduler);
    ~NarrativeStory();
    NarrativeStory(const NarrativeStory&) = delete;
    NarrativeStory& operator=(const NarrativeStory&) = delete;

    /// Queues at most one action: the saved one first, else the best new one.
    void AddNarrativeActionsIfNeeded();
    bool IsNarrativeActionCompleted(const std::string& id) const { return _data.CompletedActions.Contains(id); }
    bool IsNarrativeActionCompletedInSession(const std::string& id) const { return _sessionCompletedActions.contains(id); }
    bool IsNextActionLocked = false;

    /// The ids queued by this story and not completed.
    const std::set<std::string>& QueuedActions() const { return _actions; }

private:
    const NarrativeActionSettings* FindSettings(const std::string& id) const;
    void Queue(const NarrativeActionSettings& settings, std::shared_ptr<NarrativeActionData> record, bool validateCondition);
    void OnCompleted(const std::string& id);

    NarrativeData& _data;
    const NarrativeSettings& _settings;
    IngameActionsScheduler* _scheduler;
    std::set<std::string> _actions;
    std::set<std::string> _sessionCompletedActions;
    /// Kept alive while they may still run a step, also after the queue dropped them.
    std::map<std::string, std::shared_ptr<NarrativeAction>> _queued;
    std::shared_ptr<NarrativeAction> _lastCompleted;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The narrative link of the economy and the game controller: the story of the running game layer.
class NarrativeController final : public INarrative, public INarrativeFlow {
public:
    bool IsNarrativeActionCompleted(const std::string& id) const override;
    bool IsNarrativeActionCompletedInSession(const std::string& id) const override;
    /// Builds the story over the current save and settings (a new one each time).
    void AddNarrativeController() override;
    void AddNarrativeActionsIfNeeded() override;
    bool IsNextActionLocked() const override { return _story && _story->IsNextActionLocked; }
    void SetNextActionLocked(bool locked) override {
        if (_story) _story->IsNextActionLocked = locked;
    }
    /// The dialogs screen over a step of the settings, without blurred background or skip button.
    void ShowDialog(const NarrativeActionStepSettings& step, std::function<void()> onClosed) override;
    /// Drops the story (the game layer's tear-down).
    void Deinit() { _story.reset(); }
    NarrativeStory* Story() const { return _story.get(); }

private:
    std::unique_ptr<NarrativeStory> _story;
};

}  // namespace Game
