#include "game/GameFeatureRegistry.h"

#include <algorithm>
#include <string>

#include "app/IBootstrapLogger.h"
#include "framework/BootstrapLogger.h"
#include "platform/core/Errors.h"

namespace Game {

void GameFeatureRegistry::Add(std::shared_ptr<IGameFeature> feature) {
    if (!feature) throw Platform::ArgumentNullException("feature");
    _features.push_back(std::move(feature));
}

void GameFeatureRegistry::SetResumeOrder(std::vector<std::shared_ptr<IGameFeature>> features) {
    for (const auto& feature : features)
        if (std::find(_features.begin(), _features.end(), feature) == _features.end())
            throw Platform::ArgumentException("Every feature of the resume order must be added first.", "features");
    _resumeOrder = std::move(features);
    _hasResumeOrder = true;
}

Platform::Task<void> GameFeatureRegistry::InitAsync(GameFeatureContext context,
                                                    Platform::CancellationToken cancellationToken) {
    if (_built > 0) throw Platform::InvalidOperationException("The game features are already built.");
    for (std::size_t index = 0; index < _features.size(); ++index) {
        const auto feature = _features[index];
        if (auto logger = Wendax::Loggers::BootstrapLogger::Current())
            Vornis::BootstrapLoggerExtensions::Log(*logger, " - Init " + feature->Name());
        auto init = feature->InitAsync(context, cancellationToken);
        co_await init;
        _built = index + 1;
    }
}

void GameFeatureRegistry::Deinit() {
    // One at a time, so a feature whose tear-down throws leaves the ones before it built.
    while (_built > 0) {
        _features[_built - 1]->Deinit();
        --_built;
    }
}

void GameFeatureRegistry::OnApplicationResume() {
    const auto built = std::vector<std::shared_ptr<IGameFeature>>(_features.begin(), _features.begin() + _built);
    for (const auto& feature : _hasResumeOrder ? _resumeOrder : built)
        if (std::find(built.begin(), built.end(), feature) != built.end()) feature->OnApplicationResume();
}

}  // namespace Game
