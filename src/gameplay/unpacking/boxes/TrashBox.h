#pragma once
// The trash box: the renovation object over one labelled packing box of the trash phase. The
// player drags every trash item into the box, taps the taped box and it slides away; the trash
// box turns that into progress per packed item, its completion once the box is gone, good-action
// signals for the auto-hint timer, hints, the skip booster and the end-of-level replay in which
// the trash vanishes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/renovation/stage/ObjectReplayState.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

class PackBox;
class Stuff;

/// Scene component beside a PackBox; main thread.
class TrashBox : public AbstractRenovationObject {
public:
    static constexpr float SkipStepTime = 0.1f;
    static constexpr float ReplayScaleTime = 0.2f;
    static constexpr float ReplayMaxDelay = 0.2f;
    static constexpr float ReplayEndWait = 0.1f;

    TrashBox() = default;
    TrashBox(const TrashBox& other) : AbstractRenovationObject(other) {}

    /// The player started dragging one of the box's items.
    RenovationObjectEvent TrashStuffDragged;
    /// One item went into this box.
    RenovationObjectEvent OneStuffPacked;

    /// The object's path, hashed; made on first use.
    const HashedString& SaveID() const;
    /// The packing box on the same object.
    Game::PackBox* PackBox() const;
    std::int32_t PackedStuffCount() const;

    // The renovation contract.
    void InitAfterGeneration() override;
    void Activate() override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    bool NeedsUserConfirmation() const override { return false; }
    /// The packing box is packed and removed.
    bool IsCompleted() const override;
    /// Packs every item left and slides the box away; a box whose items are all in waits for its tap.
    void AutoComplete(Platform::KeyCode key) override;
    void MemorizeForReplay() override;
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;
    bool CanSkip() const override;
    void Skip() override;
    bool AllowAutohint() const override { return true; }
    bool IsHintShown() const override;
    bool CanShowHint() const override;
    void ShowHint(bool autohint) override;
    std::int32_t StepsCount() const override;
    std::int32_t CompletedStepsCount() const override;

    /// An item of the box was placed somewhere (with the player's feedback when `playFeedbacks`).
    void OnPackBoxStuff_Snapped(Stuff& stuff, bool playFeedbacks);
    void ShowHintForStuff(Stuff& stuff, bool moveCameraToStuff);
    Stuff* ShownHintStuff() const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<TrashBox>(*this); }
    void OnDestroy() override { _subscriptions.clear(); }

private:
    void OnPackedAndRemoved();
    std::vector<Stuff*> NotPackedStuff() const;

    mutable std::optional<HashedString> _saveID;
    mutable Platform::ObjectRef<Platform::Component> _packBox;
    std::vector<ObjectReplayState> _stuffReplayStates;
    bool _skipInProgress = false;
    mutable std::vector<Platform::ObjectRef<Platform::Component>> _possibleHints;
    mutable Platform::ObjectRef<Platform::Component> _shownHintStuff;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
