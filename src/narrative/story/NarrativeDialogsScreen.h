#pragma once
// The dialogs screen: a story character, rendered into the interface, says the lines of a dialog
// step one after another in a speech box that types itself in; lines may carry a reward to take
// or show the player's resources. A tap advances, holding the skip button skips the plain lines.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/Entities.h"
#include "narrative/story/NarrativeActionStep.h"
#include "narrative/story/NarrativeCharacterController.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/CharacterType.h"
#include "ui/kit/UIBluredBackgroundImage.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct NarrativeDialogsScreenInput {
    std::shared_ptr<NarrativeActionDialogsStep> ActionDialogsStep;
    bool UseBlurBackground = true;
    bool UseShadeBackground = false;
    bool ShowSkipButton = true;
};

struct NarrativeDialogsScreenOutput {};

/// Loaded as the scene "NarrativeDialogsScreen". Main thread.
class NarrativeDialogsScreen final
    : public Wendax::UIScreen<NarrativeDialogsScreen, NarrativeDialogsScreenInput, NarrativeDialogsScreenOutput> {
public:
    using Input = NarrativeDialogsScreenInput;
    using Output = NarrativeDialogsScreenOutput;
    static constexpr const char* SceneName = "NarrativeDialogsScreen";
    static constexpr float AnimationDuration = 0.2f;
    static constexpr const char* Placement = "tutorial_reward";
    static constexpr float CanvasPlaneDistance = 600.0f;
    /// Seconds per typed character.
    static constexpr float TypingTimePerCharacter = 0.04f;
    /// Where the speaker's objects are drawn from.
    static constexpr const char* CharacterLayer = "3D to 2D";

    struct CharacterRootConfig {
        CharacterType characterType = CharacterType::None;
        Platform::Vector2 position;
    };

    /// The open screen, or null.
    static NarrativeDialogsScreen* Current();
    /// Shows the step's lines (a screen already open closes first); the step completes when it closes.
    static void Open(std::shared_ptr<NarrativeActionDialogsStep> step, std::function<void()> closed = {});

    void Close(const Output& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    /// A tap on a skip button, the full-screen area or back: the next line, or closing after the last.
    void SkipDialog();
    void TakeReward();
    void TakePacks();
    void SkipButton_OnPressedDown();
    void SkipButton_OnGoesUp();
    float SkipProgress() const { return _skipProgressValue; }
    void SetSkipProgress(float value);

    const Input& Parameters() const { return _parameters; }
    const NarrativeDialogSettings* ActiveDialog() const { return _activeDialogSettings; }
    NarrativeCharacterController* ActiveCharacter() const { return _activeDialogCharacter.Get(); }
    std::int32_t TypedLength() const { return _activeDialogValueLength; }
    bool IsSkipAvailable() const { return _isSkipAvailable; }
    bool IsRewardAvailable() const { return _isRewardAvailable; }

    // Editor-set references.
    Platform::ObjectRef<Wendax::UI::UIBluredBackgroundImage> _background;
    Platform::ObjectRef<Platform::GameObject> _shade;
    Platform::ObjectRef<Platform::RectTransform> _dialogContainer;
    Platform::ObjectRef<Platform::Image> _dialogBack;
    Platform::ObjectRef<Platform::RectTransform> _characterView;
    Platform::ObjectRef<Platform::GameObject> _characterScene;
    /// Draws the speaker into the character view's texture.
    Platform::ObjectRef<Platform::Camera> _characterCamera;
    /// The speakers' objects to copy, by the descriptors' object paths below it.
    Platform::ObjectRef<Platform::GameObject> _characterTemplates;
    CharacterRootConfig _defaultRootConfig;
    std::vector<CharacterRootConfig> _characterRootConfigs;
    Platform::ObjectRef<Platform::RectTransform> _characterNameTransform;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _characterName;
    Platform::ObjectRef<Platform::Text> _dialogText;
    Platform::ObjectRef<Wendax::UI::WenButton> _skipButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _fullScreenSkipButton;
    Platform::ObjectRef<Platform::GameObject> _skipTargetArea;
    Platform::ObjectRef<Platform::RectTransform> _skipProgress;
    Platform::ObjectRef<Platform::Image> _skipProgressFill;
    Platform::ObjectRef<Platform::GameObject> _skipProgressStart;
    Platform::ObjectRef<Platform::RectTransform> _skipProgressEnd;
    Platform::ObjectRef<Platform::RectTransform> _rewardContainer;
    Platform::ObjectRef<Platform::Image> _rewardIcon;
    Platform::ObjectRef<Platform::Text> _rewardAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _takeRewardButton;
    Platform::ObjectRef<Platform::RectTransform> _packsRewardContainer;
    Platform::ObjectRef<Platform::Image> _packsIcon;
    Platform::ObjectRef<Platform::Text> _packsAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _takePacksButton;
    Platform::ObjectRef<Platform::RectTransform> _resourcesContainer;
    std::vector<Platform::ObjectRef<Platform::RectTransform>> _resources;
    float _takeTutorialDelay = 1.0f;
    float _fullSkipHoldDuration = 2.0f;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void Prepare();
    void Entrance();
    /// The speaker of the active line under the character scene, in pose Idle; none (logged) without a descriptor.
    void CreateCharacter();
    void DestroyCharacter();
    void SetText();
    /// Typing from the current length after `delay` seconds, then `typed`.
    void Type(float delay, std::function<void()> typed);
    void ShowTyped();
    void PrepareContent();
    void ContentIn(float delay);
    void ContentOut(float delay);
    void StartTapHint();
    void StopTapHint();
    void ChangeDialog();
    void LineContent();
    void SpeakerLeaves(std::function<void()> then);
    void SpeakerEnters(std::function<void()> then);
    void SkipAll();
    void SetSkipTapAreaEnabled(bool enabled);
    void ScaleIn(Platform::RectTransform* rect, float duration, float delay);
    void ScaleOut(Platform::RectTransform* rect, float duration, float delay, bool deactivate);
    /// Runs after `seconds` of game time unless the screen is gone.
    void After(float seconds, std::function<void()> call);
    bool IsCurrencyRewardLine() const;
    Platform::Canvas* OwnCanvas() const;

    Input _parameters;
    const NarrativeDialogSettings* _activeDialogSettings = nullptr;
    Platform::ObjectRef<NarrativeCharacterController> _activeDialogCharacter;
    CharacterType _activeDialogCharacterType = CharacterType::None;
    std::string _activeDialogValue;
    std::int32_t _activeDialogValueLength = 0;
    bool _isSkipAvailable = false;
    bool _isRewardAvailable = false;
    bool _closing = false;
    bool _panelOnTop = false;
    std::unique_ptr<IEntity> _rewardEntity;
    float _skipProgressValue = 0.0f;
    Platform::Tweening::Tween _activeDialogTween;
    Platform::Tweening::Tween _completeDialogTutorialTween;
    Platform::Tweening::Tween _skipSequence;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::NarrativeDialogsScreen, "Game.NarrativeDialogsScreen")
