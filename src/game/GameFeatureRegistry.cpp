/*
 * Keeps the features in an append-only list and records the built ones as indices into it, in
 * build order. The init methods go through BuildAt, which adds an index only once the feature's
 * task has completed, and the tear-downs remove it only after Deinit returns. That one index list
 * answers the built queries and drives the reverse tear-down and the default resume order. Because
 * features are never removed or reordered, an index stays valid across awaits.
 */
#include "game/GameFeatureRegistry.h"

#include <algorithm>
#include <string>

#include "app/IBootstrapLogger.h"
#include "framework/BootstrapLogger.h"
#include "platform/core/Errors.h"

namespace Game {

namespace {

// The largest size_t, which no real position reaches; callers compare with it before they index
// the list.
constexpr std::size_t None = static_cast<std::size_t>(-1);

}  // namespace

void GameFeatureRegistry::Add(std::shared_ptr<IGameFeature> feature) {
    if (!feature) throw Platform::ArgumentNullException("feature");
    // Names must be unique because IndexOf returns the first match, so a second feature of the
    // same name could not be reached by name.
    if (IndexOf(feature->Name()) != None)
        throw Platform::ArgumentException("A feature named " + feature->Name() + " is already added.", "feature");
    _features.push_back(std::move(feature));
}

void GameFeatureRegistry::SetResumeOrder(std::vector<std::shared_ptr<IGameFeature>> features) {
    // The whole list is checked before anything is stored, so a throw leaves the previous order in
    // force. Features are matched by pointer, not by name.
    for (const auto& feature : features)
        if (std::find(_features.begin(), _features.end(), feature) == _features.end())
            throw Platform::ArgumentException("Every feature of the resume order must be added first.", "features");
    _resumeOrder = std::move(features);
    // A separate flag lets an empty order count as set, in which case a resume tells no feature; a
    // built feature left out of the order is not told either.
    _hasResumeOrder = true;
}

std::size_t GameFeatureRegistry::IndexOf(std::string_view name) const {
    for (std::size_t index = 0; index < _features.size(); ++index)
        if (_features[index]->Name() == name) return index;
    return None;
}

bool GameFeatureRegistry::IsBuiltAt(std::size_t index) const {
    return std::find(_buildOrder.begin(), _buildOrder.end(), index) != _buildOrder.end();
}

IGameFeature* GameFeatureRegistry::Find(std::string_view name) const {
    const auto index = IndexOf(name);
    return index == None ? nullptr : _features[index].get();
}

bool GameFeatureRegistry::IsBuilt(std::string_view name) const {
    const auto index = IndexOf(name);
    return index != None && IsBuiltAt(index);
}

Wendax::ITimedController* GameFeatureRegistry::TimedController(std::string_view name) const {
    const auto index = IndexOf(name);
    return index != None && IsBuiltAt(index) ? _features[index]->TimedController() : nullptr;
}

// The context is taken by value so that it lives in this coroutine's frame, as the feature
// receives it by reference and may use it across its own suspensions.
Platform::Task<void> GameFeatureRegistry::BuildAt(std::size_t index, GameFeatureContext context,
                                                  Platform::CancellationToken token) {
    // Held for the whole build: a tear-down during it must not free the feature under the task.
    const auto feature = _features[index];
    auto init = feature->InitAsync(context, token);
    co_await init;
    // Not reached when the init throws, so a failed feature does not count as built and Deinit
    // passes it over.
    _buildOrder.push_back(index);
}

Platform::Task<void> GameFeatureRegistry::InitAsync(GameFeatureContext context,
                                                    Platform::CancellationToken cancellationToken) {
    if (!_buildOrder.empty()) throw Platform::InvalidOperationException("The game features are already built.");
    co_await InitRemainingAsync(context, cancellationToken);
}

Platform::Task<bool> GameFeatureRegistry::InitOneAsync(std::string name, GameFeatureContext context,
                                                       Platform::CancellationToken cancellationToken) {
    const auto index = IndexOf(name);
    if (index == None || IsBuiltAt(index)) co_return false;
    co_await BuildAt(index, context, cancellationToken);
    co_return true;
}

Platform::Task<void> GameFeatureRegistry::InitRemainingAsync(GameFeatureContext context,
                                                             Platform::CancellationToken cancellationToken) {
    for (std::size_t index = 0; index < _features.size(); ++index) {
        // Skips what InitOneAsync built earlier. With A, B and C added and B built first, this
        // builds A and C, so the build order is 1, 0, 2 and Deinit runs C, A, B.
        if (IsBuiltAt(index)) continue;
        if (auto logger = Wendax::Loggers::BootstrapLogger::Current(); logger && _features[index]->HasStartupLine())
            Vornis::BootstrapLoggerExtensions::Log(*logger, " - Init " + _features[index]->Name());
        co_await BuildAt(index, context, cancellationToken);
    }
}

void GameFeatureRegistry::DeinitOne(std::string_view name) {
    const auto index = IndexOf(name);
    if (index == None || !IsBuiltAt(index)) return;
    const auto feature = _features[index];
    feature->Deinit();
    // Erased after Deinit returns, so a feature whose tear-down throws still counts as built. It
    // is searched for because it may stand anywhere in the build order.
    _buildOrder.erase(std::find(_buildOrder.begin(), _buildOrder.end(), index));
}

void GameFeatureRegistry::Deinit() {
    // One at a time, so a feature whose tear-down throws leaves the ones before it built.
    while (!_buildOrder.empty()) {
        const auto feature = _features[_buildOrder.back()];
        feature->Deinit();
        _buildOrder.pop_back();
    }
}

void GameFeatureRegistry::OnApplicationResume() {
    if (!_hasResumeOrder) {
        // An empty list names no feature to go first, which leaves the plain build order.
        OnApplicationResume({});
        return;
    }
    // Loops over a copy, so a feature that sets a new resume order while being told does not
    // disturb this pass.
    const auto order = _resumeOrder;
    for (const auto& feature : order) {
        // The search succeeds because SetResumeOrder accepts only added features and none is ever
        // removed.
        const auto index = static_cast<std::size_t>(std::find(_features.begin(), _features.end(), feature) - _features.begin());
        // Checked at each turn, so a feature torn down by an earlier one's handler is skipped.
        if (IsBuiltAt(index)) feature->OnApplicationResume();
    }
}

void GameFeatureRegistry::OnApplicationResume(const std::vector<std::string>& first) {
    std::vector<std::shared_ptr<IGameFeature>> order;
    for (const auto& name : first) {
        const auto index = IndexOf(name);
        if (index != None && IsBuiltAt(index)) order.push_back(_features[index]);
    }
    // Appends the built features not yet listed. With A, B and C built in that order and C named
    // in `first`, the order becomes C, A, B.
    for (const auto index : _buildOrder)
        if (std::find(order.begin(), order.end(), _features[index]) == order.end()) order.push_back(_features[index]);
    for (const auto& feature : order) feature->OnApplicationResume();
}

}  // namespace Game
