#pragma once
// Two small screens: the level start screen (the level's number and a start button) and the
// premium box screen (open the box for a rewarded video, or close). Nothing in the game opens
// them yet. Their tweens carry the screen as id and run on real time unless said otherwise.
#include <any>
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Wendax {
class IAdsImpressionResult;
}

namespace Game {

struct StartScreenInput {
    std::int32_t Level = 0;
};

/// Loaded as the scene "StartScreen". Closes with no result once its button is pressed, 0.5 s
/// (0.6 s with the caption) of game time after the press.
class StartScreen final : public Wendax::UIScreen<StartScreen, StartScreenInput, std::any> {
public:
    using Input = StartScreenInput;
    static constexpr const char* SceneName = "StartScreen";
    static constexpr float Duration = 0.4f;

    void Close(const std::any& result) override;
    void OnStartButtonClicked();
    void KillTweens();

    Platform::ObjectRef<Platform::CanvasGroup> _caption;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _level;
    Platform::ObjectRef<Wendax::UI::WenButton> _startButton;
    Platform::ObjectRef<Platform::Text> _startButtonText;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    bool CaptionShown() const;

    Input _params;
    bool _closing = false;
    Platform::Subscription _click;
};

struct OpenPremiumBoxScreenInput {};
struct OpenPremiumBoxScreenOutput {
    bool ShouldOpenBox = false;
};

/// Loaded as the scene "OpenPremiumBoxScreen". The close button (and the back button) works only
/// from 3 s after the screen opened; a rewarded video watched to the end closes it with
/// ShouldOpenBox set.
class OpenPremiumBoxScreen final
    : public Wendax::UIScreen<OpenPremiumBoxScreen, OpenPremiumBoxScreenInput, OpenPremiumBoxScreenOutput> {
public:
    using Input = OpenPremiumBoxScreenInput;
    using Output = OpenPremiumBoxScreenOutput;
    static constexpr const char* SceneName = "OpenPremiumBoxScreen";
    static constexpr const char* AdsPlacement = "ad_rewarded_premium_box";
    static constexpr float CloseButtonDelay = 3.0f;
    static constexpr float Duration = 0.5f;
    static constexpr Platform::Tweening::Ease ShowEase = Platform::Tweening::Ease::OutBack;
    static constexpr Platform::Tweening::Ease FadeInEase = Platform::Tweening::Ease::OutQuad;
    static constexpr Platform::Tweening::Ease HideEase = Platform::Tweening::Ease::InBack;
    static constexpr Platform::Tweening::Ease FadeOutEase = Platform::Tweening::Ease::InQuad;

    void Close(const Output& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    void OnCloseButtonClicked();
    void OnOpenPremuimBox(Wendax::UI::RewardedVideoButtonModule& sender, const Wendax::IAdsImpressionResult& result);
    void InternalClose(const Output& output);
    void AnimateIn();
    void ShowCloseButton();
    void KillTweens();

    Platform::ObjectRef<Platform::CanvasGroup> _shade;
    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Wendax::UI::RewardedVideoButtonModule> _openBoxButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    bool _contentMissing = false;

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;

private:
    Output _result;
    bool _closing = false;
    Platform::Subscription _closeClick;
    Platform::Subscription _videoWatched;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StartScreen, "Game.StartScreen")
PLATFORM_TYPE_NAME(Game::OpenPremiumBoxScreen, "Game.OpenPremiumBoxScreen")
