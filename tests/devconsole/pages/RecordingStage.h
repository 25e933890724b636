/*
 * A stage whose lifecycle hooks do nothing and which offers no hint or skip, leaving auto-complete
 * requests as its one observable effect. They are kept in call order in a public list that tests
 * read directly.
 */
#pragma once
// A level stage that records what the console asks it to complete.
#include <string>
#include <vector>

#include "game/level/AbstractStage.h"

namespace ConsoleTests {

class RecordingStage final : public Game::AbstractStage {
public:
    std::string StageName() const override { return "test"; }
    Game::StageKind Kind() const override { return Game::StageKind::Renovation; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }
    void ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) override {
        // Key "k" is stored as "k", or as "k almost" when almostComplete is set, so one string
        // comparison checks both arguments.
        requests.push_back(key + (almostComplete ? " almost" : ""));
    }
    std::vector<std::string> requests;

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnWasLoadedFromSave(bool) override {}
    void OnRunStage() override {}
    void OnCleanUpAfterComplete() override {}
};

}  // namespace ConsoleTests
