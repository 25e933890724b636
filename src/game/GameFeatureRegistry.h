#pragma once
// The feature controllers of the game layer, built at their places in the game's build order.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/IGameFeature.h"

namespace Game {

/// Filled by the composition root before the game launches; the game controller builds, resumes
/// and tears down the features through it, each at its own step when the controller has one for
/// its name and the rest after them. Main thread.
class GameFeatureRegistry {
public:
    /// Appends a feature. ArgumentNullException("feature") for null; ArgumentException("feature")
    /// for a name already added.
    void Add(std::shared_ptr<IGameFeature> feature);
    /// The order in which the features are told of a resume, when it is not the build order.
    /// ArgumentException("features") when one of them was not added.
    void SetResumeOrder(std::vector<std::shared_ptr<IGameFeature>> features);

    /// Builds every feature, one after another in the order they were added, each after the
    /// previous one's task completed, logging " - Init <Name>" first (unless the feature has no
    /// start-up line). A failing feature ends the
    /// build with its error: the features built before it stay built, the later ones are not built.
    /// InvalidOperationException while any feature is built (tear them down first).
    Platform::Task<void> InitAsync(GameFeatureContext context, Platform::CancellationToken cancellationToken);
    /// Builds the feature added under `name` when it is not built yet (no log line: the caller's
    /// step writes it); false when no feature has that name or it is built.
    Platform::Task<bool> InitOneAsync(std::string name, GameFeatureContext context,
                                      Platform::CancellationToken cancellationToken);
    /// Builds the features not built yet, in the order they were added, as InitAsync does.
    Platform::Task<void> InitRemainingAsync(GameFeatureContext context, Platform::CancellationToken cancellationToken);
    /// Tears down the built feature of that name; nothing when there is none.
    void DeinitOne(std::string_view name);
    /// Tears the built features down, the last built first. Nothing when none is built.
    void Deinit();
    /// Tells the built features of a resume, in the resume order (the build order without one).
    void OnApplicationResume();
    /// Tells the built features named in `first` of a resume in that order, then every other
    /// built one in the build order.
    void OnApplicationResume(const std::vector<std::string>& first);

    bool IsEmpty() const { return _features.empty(); }
    /// How many features are built.
    std::size_t BuiltCount() const { return _buildOrder.size(); }
    /// The feature added under `name`, built or not; null when none.
    IGameFeature* Find(std::string_view name) const;
    bool IsBuilt(std::string_view name) const;
    /// The timed controller of the built feature of that name; null when it is not built or has none.
    Wendax::ITimedController* TimedController(std::string_view name) const;

private:
    std::size_t IndexOf(std::string_view name) const;
    bool IsBuiltAt(std::size_t index) const;
    Platform::Task<void> BuildAt(std::size_t index, GameFeatureContext context, Platform::CancellationToken token);

    std::vector<std::shared_ptr<IGameFeature>> _features;
    std::vector<std::shared_ptr<IGameFeature>> _resumeOrder;
    bool _hasResumeOrder = false;
    /// Indices into _features, in the order they were built.
    std::vector<std::size_t> _buildOrder;
};

}  // namespace Game
