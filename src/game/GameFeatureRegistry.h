#pragma once
// The feature controllers of the game layer, in the order the game builds them.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/IGameFeature.h"

namespace Game {

/// Filled by the composition root before the game launches; the game controller builds, resumes
/// and tears down the features through it. Main thread.
class GameFeatureRegistry {
public:
    /// Appends a feature to the build order. ArgumentNullException("feature") for null.
    void Add(std::shared_ptr<IGameFeature> feature);
    /// The order in which the features are told of a resume, when it is not the build order.
    /// ArgumentException("features") when one of them was not added.
    void SetResumeOrder(std::vector<std::shared_ptr<IGameFeature>> features);

    /// Builds the features one after another in the order they were added, each after the
    /// previous one's task completed, logging " - Init <Name>" first. A failing feature ends the
    /// build with its error: the features built before it stay built, the later ones are not built.
    /// InvalidOperationException while any feature is built (tear them down first).
    Platform::Task<void> InitAsync(GameFeatureContext context, Platform::CancellationToken cancellationToken);
    /// Tears the built features down, the last built first. Nothing when none is built.
    void Deinit();
    /// Tells the built features of a resume, in the resume order.
    void OnApplicationResume();

    bool IsEmpty() const { return _features.empty(); }
    /// How many features, from the first, are built.
    std::size_t BuiltCount() const { return _built; }

private:
    std::vector<std::shared_ptr<IGameFeature>> _features;
    std::vector<std::shared_ptr<IGameFeature>> _resumeOrder;
    bool _hasResumeOrder = false;
    std::size_t _built = 0;
};

}  // namespace Game
