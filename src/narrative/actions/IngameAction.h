#pragma once
// The base of every action of the in-game action queue: its priority, the places it may run,
// how many open screens it tolerates, and its completion.
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace Wendax {
class IUIScreen;
}

namespace Game {

class IngameActionsScheduler;

/// Created by a feature, queued with IngameActionsScheduler::AddAction (which shares it), executed
/// once when its turn comes and completed by its own trigger through SetCompleted. Main thread.
class IngameAction {
public:
    explicit IngameAction(IngameLocationType supportedLocation) : _supportedLocation(supportedLocation) {}
    virtual ~IngameAction() = default;
    IngameAction(const IngameAction&) = delete;
    IngameAction& operator=(const IngameAction&) = delete;

    /// (action), raised by every SetCompleted.
    Platform::Event<IngameAction&>& Completed() { return _completed; }
    /// The queue that took the action, or null; kinds tag their delay tweens with it, so that the
    /// queue can kill them.
    IngameActionsScheduler* Scheduler() const { return _scheduler; }
    /// The locations the action may run in.
    IngameLocationType SupportedLocation() const { return _supportedLocation; }

    virtual std::int32_t Priority() const { return static_cast<std::int32_t>(IngameActionPriority::Default); }
    /// A unique action is refused while an equal one is queued.
    virtual bool IsUnique() const { return true; }
    /// How many open screens, not counting the ignored ones, the action tolerates.
    virtual std::int32_t RequiredScreensCount() const { return 1; }
    /// The queue stops after this action until the next AddAction or location change.
    virtual bool IsFinalActionInSequence() const { return false; }
    /// Classes of open screens that are not counted.
    virtual const std::vector<const Platform::Type*>& IgnoredScreens() const;
    /// An open screen that is not counted (default: its class is among IgnoredScreens).
    virtual bool IgnoresScreen(const Wendax::IUIScreen& screen) const;
    /// Whether leaving the location may complete the action.
    virtual bool IsForceCompleteAvailable() const { return true; }
    virtual void Execute() = 0;
    /// Marks the action completed and raises Completed; kinds clean up first. A second call raises
    /// Completed again.
    virtual void SetCompleted();
    /// The queue forgot the action without completing it (its Deinit): kinds undo what their
    /// Execute began, such as switching input off.
    virtual void Dropped() {}
    /// Equality of actions for IsUnique: identity unless the kind says otherwise.
    virtual bool Equals(const IngameAction& other) const { return this == &other; }
    /// The narrative's action says so; the map screen skips its refresh while one runs.
    virtual bool IsNarrativeAction() const { return false; }
    /// For the log: the kind's name.
    virtual std::string Name() const = 0;

    /// SetCompleted when IsForceCompleteAvailable.
    void ForceComplete();
    bool IsCompleted() const { return _isCompleted; }

private:
    friend class IngameActionsScheduler;

    IngameLocationType _supportedLocation;
    IngameActionsScheduler* _scheduler = nullptr;
    bool _isCompleted = false;
    Platform::Event<IngameAction&> _completed;
};

/// The action a request names when its kind is not built: logged and completed at once when its
/// turn comes (the request's Completed runs). Equal to another of the same name, argument and
/// target.
class RequestedIngameAction final : public IngameAction {
public:
    explicit RequestedIngameAction(IngameActionRequest request);

    std::int32_t Priority() const override { return _request.Priority; }
    void Execute() override;
    bool Equals(const IngameAction& other) const override;
    std::string Name() const override { return _request.Name; }

    const IngameActionRequest& Request() const { return _request; }

private:
    IngameActionRequest _request;
};

}  // namespace Game
