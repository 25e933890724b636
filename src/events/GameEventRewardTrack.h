#pragma once
// The pass screen's reward track: a scrolled list of rows, first the event's free slots, then one
// per progress level, each with a cell per reward type. A fill runs down the list to the middle of
// the last reached row; levels reached since the track was last shown grow the fill row by row
// while the list follows. A reached, unclaimed reward opens the preview screen, which grants it
// when it closes. The track also points the player once at the first free reward and once at the
// highest reached level reward to claim.
//
// Rows F + j are level j; T = the rewards record's Level + F is the track's position (F - 1
// before any level). Sections: the fill, the cell, the row, the section, the preview screen.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/Entities.h"
#include "events/GameEventScreens.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "state/GameEventsSettings.h"
#include "ui/kit/AnimatedElements.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class GameEventsController;

// ---- The fill

class GameEventRewardsProgressControl final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::RectTransform> _fill;

    void SetFillSizeImmediate(float fillSize);
    Platform::Tweening::Tween SetFillSize(float fillSize, float duration);
    void KillTweens();
    float FillSize() const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameEventRewardsProgressControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_fill); }
    void OnDestroy() override { KillTweens(); }

private:
    void SetHeight(float fillSize);
};

// ---- The cell

/// A cell's editor-set parts, copied with its template.
struct GameEventRewardParts {
    GameEventRewardType _rewardType = GameEventRewardType::Default;
    Platform::ObjectRef<Platform::GameObject> _view, _loader;
    Platform::ObjectRef<Platform::RectTransform> _lock, _counterRoot;
    Platform::ObjectRef<Platform::CanvasGroup> _claimed;
    Platform::ObjectRef<Platform::Image> _counterIcon, _rewardImage;
    Platform::ObjectRef<Platform::Text> _counterValue;
    Platform::ObjectRef<Wendax::UI::WenButton> _button, _claimButton;
    Platform::ObjectRef<Platform::RawImage> _rewardRawImage;
    Platform::ObjectRef<Wendax::UI::AnimatedElement> _bouncingAnimatedElement, _flareAnimatedElement;
    float _animationsDuration = 0.3f;
};

class GameEventReward final : public Platform::Component, public GameEventRewardParts {
public:
    enum class State : std::int32_t { None = 0, Locked = 1, TypeLocked = 2, ReadyToClaim = 3, Claimed = 4 };

    GameEventReward() = default;
    GameEventReward(const GameEventReward& other) : Component(other), GameEventRewardParts(other) {}

    void Initialize(const RewardSettings& rewardSettings, std::int32_t level, bool isFree, const std::string& eventId,
                    GameEventsController& controller);
    State GetState() const;
    State CurrentState() const { return _currentState; }
    void SetStateImmediate(State state);
    void SetState(State state);
    void SetIsUnlocked(bool value);
    void SetIsUnlockedImmediate(bool value);
    void SetIsTypeUnlocked(bool value);
    void SetIsTypeUnlockedImmediate(bool value);
    void ShowClaimRewardTutorial(std::function<void()> callback);
    /// The cell's or its claim button's press.
    void ClaimReward();

    GameEventRewardType RewardType() const { return _rewardType; }
    bool IsRewardAvailable() const { return _isRewardAvailable; }
    void SetIsRewardAvailable(bool value);
    const IEntity* Entity() const { return _entity.get(); }
    /// The bouncing element while ReadyToClaim, else none.
    Wendax::UI::AnimatedElement* BouncingAnimatedElement() const;
    Wendax::UI::AnimatedElement* FlareAnimatedElement() const { return _flareAnimatedElement.Get(); }
    bool CounterShown() const;
    bool ClaimButtonShown() const;
    bool HasTutorialCallback() const { return static_cast<bool>(_claimTutorialCallback); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameEventReward>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPicture();
    void ShowTransform(Platform::RectTransform* element, bool show, bool animated);
    void ShowCounter(bool show, bool animated);
    void ShowClaimed(bool show, bool animated);
    void ApplyState(State state, bool animated);
    GameEvent* Record() const;

    std::int32_t _level = 0;
    bool _isFree = false;
    std::string _eventId;
    GameEventsController* _controller = nullptr;
    std::shared_ptr<IEntity> _entity;
    bool _isUnlocked = false;
    bool _isTypeUnlocked = false;
    bool _isRewardAvailable = false;
    bool _previewOpen = false;
    State _currentState = State::None;
    std::function<void()> _claimTutorialCallback;
    Platform::Subscription _loaded, _press, _claimPress;
};

// ---- The row

struct GameEventLevelRewardParts {
    std::vector<Platform::ObjectRef<GameEventReward>> _rewards;
    Platform::ObjectRef<Platform::RectTransform> _notReachedLevel, _reachedLevel;
    Platform::ObjectRef<Platform::Text> _level;
};

class GameEventLevelReward final : public Platform::Component, public GameEventLevelRewardParts {
public:
    GameEventLevelReward() = default;
    GameEventLevelReward(const GameEventLevelReward& other) : Component(other), GameEventLevelRewardParts(other) {}

    void Initialize(const GameEventLevelRewardsSettings& settings, std::int32_t level, bool isFree, const std::string& eventId,
                    GameEventsController& controller);
    void SetIsReachedImmediate(bool isReached);
    Platform::Tweening::Sequence SetIsReached(bool isReached, float duration);
    void UpdateUnlockedStateImmediate();
    void UpdateUnlockedState();
    void ShowClaimRewardTutorial(GameEventRewardType rewardType, std::function<void()> callback);
    void UpdateActiveBouncingAnimatedElements(std::vector<Platform::ObjectRef<Wendax::UI::AnimatedElement>>& list) const;
    void UpdateFlareAnimatedElements(std::vector<Platform::ObjectRef<Wendax::UI::AnimatedElement>>& list) const;
    bool IsReached() const { return _isReached; }
    /// The first shown cell of that type, or null.
    GameEventReward* Cell(GameEventRewardType rewardType) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameEventLevelReward>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void ShowPlates(bool isReached);
    std::string _eventId;
    GameEventsController* _controller = nullptr;
    bool _isReached = false;
};

// ---- The section

class GameEventRewardsSection final : public GameEventSection {
public:
    GameEventRewardsSection() { _sectionType = GameEventSectionType::Rewards; }

    Platform::ObjectRef<Platform::ScrollRect> _itemsScroll;
    Platform::ObjectRef<Platform::RectTransform> _itemsRoot;
    Platform::ObjectRef<GameEventLevelReward> _levelRewardTemplate;
    Platform::ObjectRef<GameEventRewardsProgressControl> _progressControl;
    Platform::ObjectRef<Wendax::UI::AnimatedElementsController> _bouncingController, _flareController;
    float _animationDuration = 0.3f;
    /// Only the top and the bottom are used.
    float _paddingTop = 0.0f, _paddingBottom = 0.0f;
    float _itemHeight = 100.0f, _spacing = 0.0f;

    void Initialize(GameEvent& gameEvent, GameEventsController& controller) override;
    void KillTweens() override;
    void Sync() override;
    void SetActive(bool active) override;

    void SetLevelImmediate(std::int32_t level);
    void SetLevel(std::int32_t fromLevel, std::int32_t toLevel, std::function<void()> callback);
    void ShowTutorialsIfNeeded();
    void ShowClaimFreeRewardTutorialIfNeeded();
    void ShowClaimRewardTutorialIfNeeded();
    float GetLevelRewardsProgressFillSize(std::int32_t level) const;
    /// The content's position that puts the end of `offset` at the screen centre, kept within
    /// 0 … max(0, content height − viewport height).
    Platform::Vector2 GetLevelRewardPosition(std::int32_t level, float offset) const;
    Platform::Vector2 GetContentTargetViewPosition() const;
    void SetTargetViewPosition(Platform::Vector2 position) { _targetViewPosition = position; }

    /// T: the rewards record's Level plus the free slots.
    std::int32_t TrackPosition() const;
    std::int32_t FreeSlots() const;
    const std::vector<Platform::ObjectRef<GameEventLevelReward>>& Rows() const { return _levelRewards; }
    float ContentHeight() const;
    bool IsAnimating() const;

protected:
    void OnDestroy() override;

private:
    void UpdateBouncing();
    GameEventLevelReward& CreateRow(const GameEventLevelRewardsSettings& settings, std::int32_t index, bool isFree, float y);
    GameEvent* Record() const;

    std::string _eventId;
    GameEventsController* _controller = nullptr;
    const GameEventRewardsSettings* _rewardsSettings = nullptr;
    Platform::Vector2 _targetViewPosition{0.0f, 0.0f};
    std::vector<Platform::ObjectRef<GameEventLevelReward>> _levelRewards;
    std::vector<Platform::ObjectRef<Wendax::UI::AnimatedElement>> _bouncingAnimatedElements;
    Platform::Tweening::Sequence _rewardsProgressTween;
    Platform::Subscription _premiumChanged, _rewardClaimed;
    /// A claim hint of the track is on screen (hidden with the track).
    bool _tutorialShown = false;
};

// ---- The preview screen

struct GameEventRewardPreviewInput {
    std::shared_ptr<IEntity> rewardEntity;
    /// Run once, when the screen starts closing: the claim.
    std::function<void()> callback;
};

/// Shows a reward in 3D with its amount; its claim button, its tap-to-continue button and, once
/// its entrance has ended, the back button close it and so run the claim once.
class GameEventRewardPreviewScreen final : public Wendax::UIScreen<GameEventRewardPreviewScreen, GameEventRewardPreviewInput, std::any> {
public:
    using Input = GameEventRewardPreviewInput;
    static constexpr const char* SceneName = "GameEventRewardPreviewScreen";

    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<Platform::RectTransform> _caption, _rewardContainer, _rewardRoot;
    Platform::ObjectRef<Wendax::UI::WenButton> _claimButton;
    Platform::ObjectRef<Wendax::UI::PulsingButton> _tapToContinueButton;
    Platform::ObjectRef<Platform::Text> _rewardAmount;
    bool _contentMissing = false;

    void Close(const std::any& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    bool EntranceEnded() const { return _entranceEnded; }

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void ShowReward(const IEntity& entity);
    Input _parameters;
    Platform::Color _shadeColor;
    bool _closing = false;
    bool _entranceEnded = false;
    std::vector<Platform::Subscription> _presses;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GameEventRewardsProgressControl, "Game.GameEventRewardsProgressControl")
PLATFORM_TYPE_NAME(Game::GameEventReward, "Game.GameEventReward")
PLATFORM_TYPE_NAME(Game::GameEventLevelReward, "Game.GameEventLevelReward")
PLATFORM_TYPE_NAME(Game::GameEventRewardsSection, "Game.GameEventRewardsSection")
PLATFORM_TYPE_NAME(Game::GameEventRewardPreviewScreen, "Game.GameEventRewardPreviewScreen")
