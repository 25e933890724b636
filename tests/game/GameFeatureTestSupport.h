#pragma once
// A feature controller that records what the game controller asks of it.
#include <string>
#include <vector>

#include "game/IGameFeature.h"

namespace GameTests {

using Journal = std::vector<std::string>;

/// Writes "<name>.<hook>" into the journal for each hook; its build may take frames or fail with
/// an InvalidOperationException carrying `failure`.
class RecordingFeature : public Game::IGameFeature {
public:
    RecordingFeature(std::string name, Journal& journal, int buildFrames = 0, std::string failure = {});

    std::string Name() const override { return _name; }
    Platform::Task<void> InitAsync(const Game::GameFeatureContext& context, Platform::CancellationToken) override;
    void Deinit() override { _journal.push_back(_name + ".deinit"); }
    void OnApplicationResume() override { _journal.push_back(_name + ".resume"); }

    /// The error the next builds fail with; empty for none.
    void SetFailure(std::string failure) { _failure = std::move(failure); }

    /// What the last build was given.
    const Game::GameSaveData* builtFromSave = nullptr;
    const Game::GameSettings* builtFromSettings = nullptr;

private:
    std::string _name;
    Journal& _journal;
    int _buildFrames;
    std::string _failure;
};

}  // namespace GameTests
