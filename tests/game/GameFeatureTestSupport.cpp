/*
 * Implements a fake feature's build: note the start, keep the context's addresses, wait the set
 * frames, then finish or fail.
 */
#include "game/GameFeatureTestSupport.h"

#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"

namespace GameTests {

RecordingFeature::RecordingFeature(std::string name, Journal& journal, int buildFrames, std::string failure)
    : _name(std::move(name)), _journal(journal), _buildFrames(buildFrames), _failure(std::move(failure)) {}

Platform::Task<void> RecordingFeature::InitAsync(const Game::GameFeatureContext& context, Platform::CancellationToken) {
    // Written before the wait and the throw, so a failing build leaves its entry too.
    _journal.push_back(_name + ".init");
    builtFromSave = &context.Save;
    builtFromSettings = &context.Settings;
    for (int frame = 0; frame < _buildFrames; ++frame) co_await Platform::NextFrame();
    if (!_failure.empty()) throw Platform::InvalidOperationException(_failure);
}

}  // namespace GameTests
