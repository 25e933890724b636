#pragma once
// The popup about the game's advertising, shown once at each progress level the settings name,
// with a play and an explore button whose actions the settings choose.
#include <cstdint>
#include <functional>

#include "platform/scene/ObjectRef.h"
#include "state/AdsInformationPopupSettings.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct AdsInformationPopupInput {
    /// The progress level (completed global missions) it shows at.
    std::int32_t CurrentLevel = 0;
};

/// Loaded as the scene "AdsInformationPopup". Main thread.
class AdsInformationPopup final : public Wendax::UIScreen<AdsInformationPopup, AdsInformationPopupInput, std::any> {
public:
    using Input = AdsInformationPopupInput;
    static constexpr const char* SceneName = "AdsInformationPopup";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_ads_information_popup";
    static constexpr const char* StoreActionSource = "ads_information_popup";

    /// Whether the popup is due at the level: on, an entry for the level, not shown there yet.
    static bool IsDue(std::int32_t level);
    /// Opens the popup; once it has closed the level is recorded as shown and `closed` runs.
    static void Open(std::int32_t level, std::function<void()> closed);

    void Close(const std::any& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _playButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _exploreButton;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _animation;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;

private:
    /// Runs the level entry's action of the button, reports the choice and closes.
    void Choose(bool play);

    Input _input;
    bool _closing = false;
    Platform::Subscription _playClick, _exploreClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::AdsInformationPopup, "Game.AdsInformationPopup")
