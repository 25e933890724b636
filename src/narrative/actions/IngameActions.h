#pragma once
// The in-game action kinds features queue: information and tutorial popups, game-event screens,
// hints that wait for a tap on a control, map-camera moves of changed objects, the house-auction and
// bundle-offer screens and the contest panels' handshake.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/HomeRoom.h"
#include "narrative/actions/IngameAction.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/IUIScreen.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Game {

class IngameActionsScheduler;

/// Opens one screen through the environment and completes when it closes; without the screen it
/// logs and completes at once. `Opener` gets the closing callback.
class ScreenIngameAction : public IngameAction {
public:
    using Opener = std::function<bool(std::function<void()> closed)>;
    ScreenIngameAction(std::string name, IngameLocationType locations, std::int32_t priority, Opener open)
        : IngameAction(locations), _name(std::move(name)), _priority(priority), _open(std::move(open)) {}

    std::int32_t Priority() const override { return _priority; }
    void Execute() override;
    std::string Name() const override { return _name; }

protected:
    /// Runs when the screen has closed, before the completion.
    virtual void OnClosed() {}

private:
    std::string _name;
    std::int32_t _priority;
    Opener _open;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Equal to another of the same kind (and key, when the kind has one).
template <class Kind>
bool SameKind(const IngameAction& other, const std::string* key = nullptr, const std::string* otherKey = nullptr) {
    return dynamic_cast<const Kind*>(&other) && (!key || (otherKey && *key == *otherKey));
}

class AdsInformationTutorialAction final : public ScreenIngameAction {
public:
    explicit AdsInformationTutorialAction(std::int32_t targetLevel);
    bool Equals(const IngameAction& other) const override { return SameKind<AdsInformationTutorialAction>(other); }

protected:
    void OnClosed() override;

private:
    std::int32_t _targetLevel;
};

class EnergyTutorialAction final : public ScreenIngameAction {
public:
    explicit EnergyTutorialAction(std::int32_t unlimitedMinutes);
    bool Equals(const IngameAction& other) const override { return SameKind<EnergyTutorialAction>(other); }
    void Execute() override;

protected:
    void OnClosed() override;
};

/// Start (0) or complete (1) screen of an event.
class GameEventScreenAction final : public ScreenIngameAction {
public:
    GameEventScreenAction(std::int32_t screen, std::string eventId);
    const std::string& EventId() const { return _eventId; }
    bool Equals(const IngameAction& other) const override;

private:
    std::int32_t _screen;
    std::string _eventId;
};

class IngameHousePutUpOnAuctionAction final : public ScreenIngameAction {
public:
    explicit IngameHousePutUpOnAuctionAction(std::string houseId);
    const std::string& HouseId() const { return _houseId; }

private:
    std::string _houseId;
};

class StoreBundleOfferAction final : public ScreenIngameAction {
public:
    StoreBundleOfferAction(std::string offerId, IngameLocationType supportedLocation, std::int32_t priority = 16);
    const std::string& OfferId() const { return _offerId; }
    bool Equals(const IngameAction& other) const override;

private:
    std::string _offerId;
};

/// A kind that switches all input off while it runs and waits on a real-time delay: completing it
/// or dropping it from the queue kills the delay and switches input back on.
class InputHoldingAction : public IngameAction {
public:
    using IngameAction::IngameAction;
    void SetCompleted() override;
    void Dropped() override;

protected:
    void SwitchInputOff();
    void RestoreInput();
    /// A delay tagged with the action's queue, so that the queue's Deinit kills it too.
    void Delay(float seconds, std::function<void()> done);

private:
    bool _inputOff = false;
    Platform::Tweening::Tween _delay;
};

/// All input off; after 0.5 s of real time the event's screen, input back on.
class GameEventPassScreenAction final : public InputHoldingAction {
public:
    GameEventPassScreenAction(std::string eventId, IngameLocationType supportedLocation);
    std::int32_t Priority() const override { return 32; }
    void Execute() override;
    bool Equals(const IngameAction& other) const override;
    std::string Name() const override { return "GameEventPassScreenAction"; }
    const std::string& EventId() const { return _eventId; }

private:
    std::string _eventId;
};

/// Points the tapping hand (over the shade's hole, when asked) at a control and completes when
/// the player uses it: the base of the kinds that wait for a tap on one control. A kind binds its
/// control's click through Listen; the hand stands on a UI rectangle through the HUD camera,
/// on any other transform through the game camera.
class ButtonTutorialAction : public IngameAction {
public:
    struct Options {
        std::string Name;
        IngameLocationType Locations = IngameLocationType::Map;
        std::int32_t Priority = 0;
        std::int32_t RequiredScreens = 1;
        /// The hand's offset from the target.
        Platform::Vector3 Offset{0.0f, -40.0f, 0.0f};
        bool Shade = true;
        std::string AnalyticsEventName;
        /// Every hint is hidden when the action completes.
        bool HideOnComplete = false;
        /// With its target gone the action stays active until the queue leaves the location;
        /// otherwise it completes at once.
        bool WaitWhenTargetGone = false;
    };
    /// A button's click completes the action.
    ButtonTutorialAction(Wendax::UI::WenButton* button, Options options);
    std::int32_t Priority() const override { return _options.Priority; }
    std::int32_t RequiredScreensCount() const override { return _options.RequiredScreens; }
    void Execute() override;
    void SetCompleted() override;
    std::string Name() const override { return _options.Name; }
    const Options& Settings() const { return _options; }

protected:
    /// For kinds whose control is not a button: they call Listen themselves.
    ButtonTutorialAction(Platform::GameObject* target, Options options);
    void Listen(Platform::Subscription click) { _click = std::move(click); }
    /// Where the hand and the shade go when the action executes; null when the control is gone.
    virtual Platform::GameObject* Target() const { return _target.Get(); }

private:
    Platform::ObjectRef<Platform::GameObject> _target;
    Options _options;
    Platform::Subscription _click;
};

/// The shade and the hand on the house's exterior button; its click completes the action.
class HouseOutfitTutorialAction final : public ButtonTutorialAction {
public:
    static constexpr const char* TutorialStep = "340_push_button_roof";
    HouseOutfitTutorialAction(Wendax::UI::WenButton* exteriorButton, IngameLocationType supportedLocation, std::int32_t priority = 0);
};

/// The hand on a house room's pin (30 units below it); the pin's click completes the action.
class HouseRoomPinClickTutorialAction final : public ButtonTutorialAction {
public:
    HouseRoomPinClickTutorialAction(HomeRoom* homeRoom, std::string analyticsEventName, IngameLocationType supportedLocation);
    HomeRoom* Room() const { return _room.Get(); }

protected:
    /// The room pin's object: the root of the pin the level canvas draws.
    Platform::GameObject* Target() const override;

private:
    Platform::ObjectRef<HomeRoom> _room;
};

/// The shade and the hand on a running event's HUD button; its click hides them and completes.
class OpenEventPassScreenTutorialAction final : public ButtonTutorialAction {
public:
    OpenEventPassScreenTutorialAction(Wendax::UI::WenButton* eventButton, IngameLocationType supportedLocation);
};

/// The map camera moves to a changed object, its new state shows, the queue waits.
class IngameChangeObjectStateAction final : public InputHoldingAction {
public:
    /// Unlock and AddMission are the dormant kinds (input stays on).
    enum class Mode { ChangeState, Unlock, AddMission };
    IngameChangeObjectStateAction(std::string objectId, Mode mode = Mode::ChangeState);
    std::int32_t Priority() const override { return _mode == Mode::ChangeState ? 32 : 0; }
    void Execute() override;
    std::string Name() const override;
    const std::string& ObjectId() const { return _objectId; }

private:
    std::string _objectId;
    Mode _mode;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Waits for the contests' tutorial report: check-results (0) turns map input off, shows the shade
/// over the panel of `slot` after 1 s and the hand on it, half its width to the right, after 1.1 s,
/// and on the report clears its flag, hides them and turns input on; the contest tutorial (1)
/// starts it through `started` and is final in its sequence.
class LiveOpsTutorialAction final : public IngameAction {
public:
    static constexpr float ShadeDelay = 1.0f;
    static constexpr float HandDelay = 1.1f;
    LiveOpsTutorialAction(std::int32_t tutorial, std::function<void()> started, std::int32_t slot = -1);
    std::int32_t Priority() const override { return 16; }
    bool IsFinalActionInSequence() const override { return _tutorial == 1; }
    void Execute() override;
    bool Equals(const IngameAction& other) const override;
    std::string Name() const override { return _tutorial == 1 ? "LiveOpsTutorialAction" : "LiveOpsCheckResultsAction"; }

private:
    void Done();
    std::int32_t _tutorial;
    std::function<void()> _started;
    std::int32_t _slot;
    std::shared_ptr<void> _subscription;
};

/// What the contests' screenshot preview popup is besides a screen: the handshake does not count
/// a screen of this kind.
class IContestsScreenshotPreviewScreen {
public:
    virtual ~IContestsScreenshotPreviewScreen() = default;
};

class LiveOpsSlotsStateUpdateAction final : public IngameAction {
public:
    LiveOpsSlotsStateUpdateAction() : IngameAction(IngameLocationType::Map) {}
    std::int32_t Priority() const override { return static_cast<std::int32_t>(IngameActionPriority::Max); }
    bool IsUnique() const override { return false; }
    bool IgnoresScreen(const Wendax::IUIScreen& screen) const override {
        return dynamic_cast<const IContestsScreenshotPreviewScreen*>(&screen) != nullptr;
    }
    void Execute() override { _isExecutionStarted = true; }
    bool IsExecutionStarted() const { return _isExecutionStarted; }
    void Complete() { SetCompleted(); }
    bool Equals(const IngameAction& other) const override { return SameKind<LiveOpsSlotsStateUpdateAction>(other); }
    std::string Name() const override { return "LiveOpsSlotsStateUpdateAction"; }

private:
    bool _isExecutionStarted = false;
};

class VoteVariantsTutorialAction final : public IngameAction {
public:
    VoteVariantsTutorialAction() : IngameAction(IngameLocationType::Map) {}
    std::int32_t Priority() const override { return 32; }
    void Execute() override;
    bool Equals(const IngameAction& other) const override { return SameKind<VoteVariantsTutorialAction>(other); }
    std::string Name() const override { return "VoteVariantsTutorialAction"; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Registers the request names the game and the map queue under these kinds.
void RegisterIngameActionKinds(IngameActionsScheduler& scheduler);

}  // namespace Game
