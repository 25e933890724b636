#pragma once
// The contract of every object of a renovation level the player has to deal with: the stage
// orders these into phases and the tasks count them.
//
// Sections: identity and state, the stage's hooks, events, work, catalogue and price, replay,
// hints and skip, steps.
#include <cstdint>
#include <functional>

#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"

namespace Platform {
class Transform;
}

namespace Game {

class LibraryObject;
class RenovationStage;
class IRenovationObject;

/// One of the object's events; each handler receives the object.
using RenovationObjectEvent = Platform::RecordEvent<IRenovationObject&>;

/// A renovation object. The stage drives it: Stage set and InitBeforeGeneration → generators →
/// InitAfterGeneration → (saved objects load) → OnRunRenovationStage and EnableEdit(false, false)
/// → Activate and EnableEdit(true, true) when its phase opens → editing → OnCompleted → for
/// objects that need it UserConfirmed and OnUserConfirmed → replay. Main thread.
class IRenovationObject {
public:
    virtual ~IRenovationObject() = default;

    // --- identity and state ---
    /// The scene transform; null for objects that are not scene components.
    virtual Platform::Transform* transform() const = 0;
    virtual RenovationStage* Stage() const = 0;
    virtual void SetStage(RenovationStage* stage) = 0;
    /// Under the player's control in this level; an object left false keeps its authored state
    /// and joins no phase.
    virtual bool AllowEdit() const = 0;
    virtual void SetAllowEdit(bool allow) = 0;
    virtual bool IsCompleted() const = 0;
    /// After completion the player still confirms the phase with Next or Complete.
    virtual bool NeedsUserConfirmation() const = 0;
    virtual bool HideTasksMenuWhileEdit() const = 0;
    virtual bool UserConfirmed() const = 0;
    virtual void SetUserConfirmed(bool confirmed) = 0;

    // --- the stage's hooks ---
    virtual void OnUserConfirmed() = 0;
    virtual void InitBeforeGeneration() = 0;
    virtual void InitAfterGeneration() = 0;
    virtual void OnRunRenovationStage() = 0;

    // --- events, in this order: completed, start and end of editing, activated, a useful
    // player action, progress ---
    virtual RenovationObjectEvent& OnCompleted() = 0;
    virtual RenovationObjectEvent& OnStartEdit() = 0;
    virtual RenovationObjectEvent& OnEndEdit() = 0;
    virtual RenovationObjectEvent& OnActivated() = 0;
    virtual RenovationObjectEvent& OnAnyGoodUserAction() = 0;
    virtual RenovationObjectEvent& OnProgressChanged() = 0;

    // --- work ---
    /// Finishes the object at once; `key` is None when the game asks, a pressed key when the
    /// developer console does.
    virtual void AutoComplete(Platform::KeyCode key) = 0;
    /// The object's phase became current.
    virtual void Activate() = 0;
    virtual void EnableEdit(bool enableEdit, bool showEditPin) = 0;
    /// Leaves editing at once.
    virtual void ForceExit() = 0;

    // --- catalogue and price ---
    /// The catalogue object applied to it, or null.
    virtual const LibraryObject* AppliedLibraryObject() const = 0;
    /// Price of the applied object in bucks.
    virtual std::int32_t Price() const = 0;
    virtual void ShowPrice(bool show) = 0;

    // --- replay ---
    virtual void MemorizeForReplay() = 0;
    virtual void PrepareForReplay() = 0;
    /// A routine animating the object from the recorded state to its final one; empty for none
    /// (the replay then waits one frame). The routine returns true while it still runs.
    virtual std::function<bool()> Replay() = 0;
    virtual void ReplayFinished() = 0;

    // --- hints and skip ---
    virtual bool AllowAutohint() const = 0;
    virtual bool CanShowHint() const = 0;
    virtual bool CanSkip() const = 0;
    virtual bool IsHintShown() const = 0;
    /// `autohint` is true when the stage shows it by itself.
    virtual void ShowHint(bool autohint) = 0;
    virtual void Skip() = 0;

    // --- steps (progress of house rooms) ---
    virtual std::int32_t StepsCount() const = 0;
    virtual std::int32_t CompletedStepsCount() const = 0;
    /// Keeps a state authored in the scene: not the player's work.
    virtual bool HasPredefinedState() const = 0;
};

}  // namespace Game
