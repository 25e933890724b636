#pragma once
// The level's own screen-space HUD: the pulsing Next and Complete buttons, the catalogue and exit
// buttons, the hint and skip boosters, the key pin over a locked door, and the holders of the
// panels stages and level objects show and hide.
//
// Sections: the template's parts, the panels, the buttons that call back, boosters, the key pin,
// other panels' operations, scene hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/input/InputLinks.h"
#include "game/level/CurrenciesFXController.h"
#include "game/level/LevelHudPanels.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Currency.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Which booster buttons a level may show at all.
struct BoosterPermissions {
    bool Hint = true;
    bool Skip = true;
    friend bool operator==(const BoosterPermissions&, const BoosterPermissions&) = default;
};

/// One per level scene (an object of the scene, or a copy of the "level_ui/LevelCanvas"
/// template). Every reference is optional: a missing element is skipped. The buttons call back
/// whoever showed them last. Main thread.
class LevelUI : public Platform::Component {
public:
    static constexpr float KeyPinShowTime = 0.5f;
    static constexpr float KeyPinHideDelay = 2.0f;
    static constexpr float KeyPinHideTime = 0.5f;
    /// How far below a button the tutorial's hand taps.
    static constexpr float ClickTutorialHandOffset = 60.0f;
    static constexpr const char* HintPlacement = "ad_rewarded_hint";
    static constexpr const char* SkipPlacement = "ad_rewarded_skip_depacking_level";
    static constexpr const char* UsedInLevelPlacement = "used_in_level";
    static constexpr const char* MissionSourcePrefix = "office_";

    LevelUI() = default;
    /// A copy takes the parts, not the callbacks, the level or the subscriptions.
    LevelUI(const LevelUI& other);

    static void SetHandlers(LevelUIHandlers handlers);
    static const LevelUIHandlers& InstalledHandlers();
    /// The skip button is kept off the first two mission levels, the hint button off the first
    /// three; a scene that is no mission level (-1) and a house level allow both.
    static BoosterPermissions AllowedBoosters(std::int32_t missionIndex, bool isHouseLevel);

    // --- the template's parts ---
    struct Parts {
        Platform::Canvas* LevelCanvas = nullptr;
        Platform::Component* RoomStarsProgress = nullptr;
        Platform::Component* RenovationTasks = nullptr;
        Platform::Component* RenovationTaskItemsList = nullptr;
        Platform::Component* SelectorFrom3 = nullptr;
        Wendax::UI::PulsingButton* NextButton = nullptr;
        Wendax::UI::PulsingButton* CompleteButton = nullptr;
        Wendax::UI::WenButton* OpenRedecorCatalogButton = nullptr;
        Wendax::UI::WenButton* ExitButton = nullptr;
        Platform::Component* TapAndHoldIndicator = nullptr;
        Platform::Component* PinManager = nullptr;
        Game::CurrenciesFXController* CurrenciesFXController = nullptr;
        Platform::Image* KeyPin = nullptr;
        Platform::RectTransform* BoostersContainer = nullptr;
        Wendax::UI::ButtonWithCounter* FreeHintButton = nullptr;
        Wendax::UI::ButtonWithCounter* FreeSkipButton = nullptr;
        Wendax::UI::ComplexButton* HintComplexButton = nullptr;
        Wendax::UI::ComplexButton* SkipComplexButton = nullptr;
        Platform::Component* InvalidStuffBadge = nullptr;
        Platform::Component* HomeControls = nullptr;
        Platform::Component* DecorationControls = nullptr;
        Platform::Component* MoveControls = nullptr;
        Platform::Component* HouseRoomProgress = nullptr;
        Platform::Component* InboxPopup = nullptr;
        Platform::Component* MissionViews = nullptr;
    };
    /// Build the object inactive, set the parts, then activate it.
    void SetParts(const Parts& parts);

    /// The running level (a scene component), or null when it stops running; the booster
    /// permissions follow its mission index and kind. Held by handle.
    void SetLevel(ILevelUIHost* level);
    ILevelUIHost* GetLevel() const { return _level.As<ILevelUIHost>(); }

    // --- the panels (null when missing) ---
    IRoomStarsProgress* RoomStarsProgress() const { return _roomStarsProgress.As<IRoomStarsProgress>(); }
    Platform::Component* RenovationTasks() const { return _renovationTasks.Get(); }
    Platform::Component* RenovationTaskItemsList() const { return _renovationTaskItemsList.Get(); }
    Platform::Component* SelectorFrom3() const { return _selectorFrom3.Get(); }
    /// The variant panel the composition root puts in the template.
    void SetSelectorFrom3(Platform::Component* selector) { _selectorFrom3 = selector; }
    Wendax::UI::WenButton* OpenRedecorCatalogButton() const { return _openRedecorCatalogButton.Get(); }
    Platform::Component* HomeControls() const { return _homeControls.Get(); }
    Platform::Component* DecorationControls() const { return _decorationControls.Get(); }
    Platform::Component* HouseRoomProgress() const { return _houseRoomProgress.Get(); }
    IHouseRoomProgress* HouseRoomProgressPanel() const { return _houseRoomProgress.As<IHouseRoomProgress>(); }
    Platform::Component* MoveControls() const { return _moveControls.Get(); }
    Platform::Canvas* Canvas() const { return _levelCanvas.Get(); }
    ITapAndHoldIndicator* TapAndHoldIndicator() const { return _tapAndHoldIndicator.As<ITapAndHoldIndicator>(); }
    /// An ITapAndHoldIndicator component the composition root puts in the template.
    void SetTapAndHoldIndicator(Platform::Component* indicator) { _tapAndHoldIndicator = indicator; }
    /// The renovation panels the composition root finds in the template (each may be null: the
    /// part is left unset).
    void SetRenovationPanels(Platform::Component* tasks, Platform::Component* taskItemsList, Platform::Component* missionViews) {
        _renovationTasks = tasks;
        _renovationTaskItemsList = taskItemsList;
        _missionViews = missionViews;
    }
    /// The room panels of the same document (each may be null: the part is left unset).
    void SetRoomPanels(Platform::Component* starsProgress, Platform::Component* invalidStuffBadge, Platform::Component* decorationControls,
                       Platform::Component* moveControls, Platform::Component* houseRoomProgress) {
        _roomStarsProgress = starsProgress;
        _invalidStuffBadge = invalidStuffBadge;
        _decorationControls = decorationControls;
        _moveControls = moveControls;
        _houseRoomProgress = houseRoomProgress;
    }
    /// The house panel the composition root puts on the canvas.
    void SetHomeControls(Platform::Component* controls) { _homeControls = controls; }
    /// The inbox over the level (an IInboxPopup), or null.
    void SetInboxPopup(Platform::Component* popup) { _inboxPopup = popup; }
    Platform::Component* PinManager() const { return _pinManager.Get(); }
    /// The pin manager component the composition root puts in the template.
    void SetPinManager(Platform::Component* manager) { _pinManager = manager; }
    Game::CurrenciesFXController* CurrenciesFXController() const { return _currenciesFXController.Get(); }
    Wendax::UI::ButtonWithCounter* FreeHintButton() const { return _freeHintButton.Get(); }
    Wendax::UI::ButtonWithCounter* FreeSkipButton() const { return _freeSkipButton.Get(); }

    // --- the buttons that call back ---
    // Show stores the callback (replacing the last one) and shows the element; a click hides it,
    // then runs the stored callback, if any.
    void ShowCompleteButton(std::function<void()> onClick);
    void HideCompleteButton();
    void ShowNextButton(std::function<void()> onClick);
    void HideNextButton();
    /// The two buttons, or null (for finding them on the screen).
    Wendax::UI::PulsingButton* NextButton() const { return _nextButton.Get(); }
    Wendax::UI::PulsingButton* CompleteButton() const { return _completeButton.Get(); }
    void ShowOpenRedecorCatalogButton(std::function<void()> onClick);
    void HideOpenRedecorCatalogButton();
    bool OpenRedecorCatalogButtonIsVisible() const;
    void ShowExitButton(std::function<void()> onClick);
    void HideExitButton();

    // --- boosters ---
    /// Called by stages and boxes after each player action; nothing without a player save or a
    /// running level.
    void UpdateBoosterButtons();
    /// The free button with the player's hint boosters when the stage can show a hint and there
    /// are some, the rewarded one when the stage can and there are none; neither when hints are
    /// not allowed here.
    void UpdateHintButton();
    /// The same with the skip boosters; the stage skips only when it can and the settings hub's
    /// enableSkipTrashStage is on.
    void UpdateSkipButton();
    void SetVisibleBoosterButtons(bool visible);
    const BoosterPermissions& Boosters() const { return _boosters; }

    // --- the key pin ---
    /// The pin pops in at the world point, stays 2 s and shrinks away, following the point on
    /// screen meanwhile; a second call restarts it from zero.
    void ShowKeyPin(Platform::Vector3 worldPos);

    // --- other panels' operations ---
    /// The canvas on or off.
    void SetVisible(bool visible);
    void ShowInvalidStuffBadge(Platform::GameObject& item);
    void HideInvalidStuffBadge();
    /// Every tutorial overlay hidden, then the shade around the button and the hand just below it.
    void ShowClickOnButtonTutorial(Platform::RectTransform& button);
    void HideClickOnButtonTutorial();
    void ShowHintTutorialIfNeeded() {}
    /// The inbox rebuilt for the types; its messages (none without an inbox).
    std::vector<Platform::Component*> GetInboxMessages(const InboxMessageTypes& supportedTypes);
    void SetInboxPopupActive(bool active, const InboxMessageTypes& supportedTypes);
    /// The card of the mission's type, whose start button starts the mission from "office_" +
    /// `source` (unloading this HUD's scene) and then runs `callback`.
    void ShowMissionFullView(const Mission& mission, const std::string& source, std::function<void()> callback);
    IMissionFullView* GetMissionFullView(MissionType type) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LevelUI>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    /// The canvas renders with the UI camera at the game HUD's plane distance.
    void OnEnable() override;
    /// Keeps an active key pin over its world point.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SubscribeButtons();
    void InitBoosterButtons();
    /// One booster spent in the level, then `use`, then the tutorials hidden.
    void UseFreeBooster(Currency booster, void (LevelUI::*use)());
    void ShowHint();
    void SkipStage();
    void PlaceKeyPin();
    /// The running stage when there is a player save and a running level.
    AbstractStage* RunningStage(bool& running) const;

    Platform::ObjectRef<Platform::Canvas> _levelCanvas;
    Platform::ObjectRef<Platform::Component> _roomStarsProgress;
    Platform::ObjectRef<Platform::Component> _renovationTasks;
    Platform::ObjectRef<Platform::Component> _renovationTaskItemsList;
    Platform::ObjectRef<Platform::Component> _selectorFrom3;
    Platform::ObjectRef<Wendax::UI::PulsingButton> _nextButton;
    Platform::ObjectRef<Wendax::UI::PulsingButton> _completeButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _openRedecorCatalogButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _exitButton;
    Platform::ObjectRef<Platform::Component> _tapAndHoldIndicator;
    Platform::ObjectRef<Platform::Component> _pinManager;
    Platform::ObjectRef<Game::CurrenciesFXController> _currenciesFXController;
    Platform::ObjectRef<Platform::Image> _keyPin;
    Platform::ObjectRef<Platform::RectTransform> _boostersContainer;
    Platform::ObjectRef<Wendax::UI::ButtonWithCounter> _freeHintButton;
    Platform::ObjectRef<Wendax::UI::ButtonWithCounter> _freeSkipButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _hintComplexButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _skipComplexButton;
    Platform::ObjectRef<Platform::Component> _invalidStuffBadge;
    Platform::ObjectRef<Platform::Component> _homeControls;
    Platform::ObjectRef<Platform::Component> _decorationControls;
    Platform::ObjectRef<Platform::Component> _moveControls;
    Platform::ObjectRef<Platform::Component> _houseRoomProgress;
    Platform::ObjectRef<Platform::Component> _inboxPopup;
    Platform::ObjectRef<Platform::Component> _missionViews;

    std::function<void()> _onComplete;
    std::function<void()> _onNext;
    std::function<void()> _onOpenRedecorCatalog;
    std::function<void()> _onExit;
    BoosterPermissions _boosters;
    Platform::Vector3 _keyPos;
    Platform::ObjectRef<Platform::Component> _level;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
