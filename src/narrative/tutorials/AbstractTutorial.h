#pragma once
// The base of the in-level tutorial steps: a component of a level scene that starts itself on the
// first frame its condition holds (never before the level has run 1 s), shows its hints through
// the tutorial overlay and ends when the player does what it asks.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Game {

class Level;
class TutorialController;

/// Everything the step schedules (tweens, sequences, delayed calls) carries the step as its tween
/// target, and everything it listens to is held in its subscriptions: when the step is destroyed
/// both go, and a callback that still arrives (a screen closing later) finds the step gone and
/// does nothing. Main thread.
class AbstractTutorial : public Platform::Component {
public:
    /// The start condition, asked every frame until it first holds.
    virtual bool IsTimeToShow() = 0;
    /// Starts the step; also how a step before it in a chain starts it.
    virtual void Show() = 0;
    /// Per-frame work while the step runs.
    virtual void UpdateVisibleTutorial() = 0;

    /// Hides every overlay hint and deactivates the step's object.
    void Hide();
    /// The level's approval emoji at a world point.
    void ShowEmoji(Platform::Vector3 position);
    bool AlreadyShown() const { return _alreadyShown; }

    /// "<step>.<field>" for each object the step must be wired to and is not (none: it has what
    /// it needs).
    virtual std::vector<std::string> MissingReferences() const { return {}; }

    /// The overlay, when it is the game's controller; null otherwise.
    static TutorialController* Overlay();
    /// The running level, or null.
    static Level* RunningLevel();

protected:
    AbstractTutorial() = default;
    AbstractTutorial(const AbstractTutorial& other) : Component(other) {}

    /// The driver. On its first frame a step wired to a missing object logs each missing field
    /// as an error and deactivates: it never runs.
    void Update() override;
    void OnDestroy() override;

    /// `deed` after `seconds` of game time, while the step lives.
    Platform::Tweening::Tween Later(float seconds, std::function<void()> deed);
    /// A callback that runs `deed` only while the step lives.
    std::function<void()> WhileAlive(std::function<void()> deed);
    /// Keeps a subscription until the step is destroyed or Unsubscribe.
    void Listen(Platform::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void UnsubscribeAll() { _subscriptions.clear(); }
    static void HideAllHints();
    static double GameTime();

    bool _alreadyShown = false;

private:
    std::vector<Platform::Subscription> _subscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _referencesChecked = false;
};

}  // namespace Game
