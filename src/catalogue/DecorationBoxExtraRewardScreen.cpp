/*
 * Shows a closed gift box and gives one button two uses: the first press opens the box and grants
 * the reward, a later one closes the screen. Of the three flags, _opening covers the box's
 * opening, _isOpened decides what a press means, and _closing shuts out presses and late
 * callbacks. Callbacks hold an object reference, as the screen may be gone when they run.
 */
#include "catalogue/DecorationBoxExtraRewardScreen.h"

#include <string>

#include "economy/EntitiesHelper.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/RewardViews.h"
#include "platform/core/Console.h"
#include "state/RewardSettings.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

void DecorationBoxExtraRewardScreen::Open(const Input& input, const std::function<void()>& closed) {
    TryShow(
        SceneName, input,
        [closed](const Output&) {
            if (closed) closed();
        },
        [closed] {
            Platform::Console::LogError(std::string(SceneName) + ": the screen did not open; no reward is granted.");
            if (closed) closed();
        });
}

void DecorationBoxExtraRewardScreen::Awake() {
    UIScreen::Awake();
    if (auto* close = _closeButton.Get()) _click = close->OnClick().Subscribe([this] { Open(); });
}

void DecorationBoxExtraRewardScreen::OnLoaded(const Input& input) {
    _viewAnimation = GetGameObject().GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    _input = input;
    UIScreen::OnLoaded(input);
    // Input stays off until the intro has ended and the closed box is in place; played turns it on
    // again.
    SetInteractable(false);
    const Platform::ObjectRef<DecorationBoxExtraRewardScreen> self(this);
    const auto played = [self] {
        auto* screen = self.Get();
        if (!screen || screen->_closing) return;
        if (auto* container = screen->_rewardContainer.Get()) {
            container->SetTier(RewardContainerTier::None);
            container->ShowGiftBox();
        }
        screen->SetInteractable(true);
    };
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0.0f, played);
    } else {
        // Without an animation this has to run here, or the screen would stay without input.
        played();
    }
}

void DecorationBoxExtraRewardScreen::Open() {
    // Presses while the box is opening are dropped, so a double tap cannot grant the reward twice.
    if (_closing || _opening) return;
    if (_isOpened) {
        Close({});
        return;
    }
    auto* container = _rewardContainer.Get();
    if (!container) return;
    _opening = true;
    SetInteractable(false);
    const Platform::ObjectRef<DecorationBoxExtraRewardScreen> self(this);
    container->OpenGiftBox([self] {
        auto* screen = self.Get();
        if (!screen || screen->_closing) return;
        screen->_opening = false;
        // A missing reward leaves the entity null; the screen still counts as opened, so the next
        // press can close it.
        auto entity = screen->_input.Reward ? EntitiesHelper::GetEntity(*screen->_input.Reward) : nullptr;
        if (auto* shown = screen->_rewardContainer.Get()) shown->Show(entity.get(), true);
        if (entity) {
            EntityAnalyticsData data;
            data.placement = Placement;
            entity->Give(&data, nullptr);
            Platform::Console::Log(std::string("DecorationBoxExtraRewardScreen: reward granted (") + Placement + ")");
        } else {
            Platform::Console::LogWarning("DecorationBoxExtraRewardScreen: the reward gives nothing.");
        }
        screen->_isOpened = true;
        screen->SetInteractable(true);
    });
}

void DecorationBoxExtraRewardScreen::Close(const Output& output) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    if (auto* container = _rewardContainer.Get()) container->Hide();
    const Platform::ObjectRef<DecorationBoxExtraRewardScreen> self(this);
    const auto done = [self, output] {
        // The base version is named outright: a virtual call would come back to this override and
        // return at the _closing check.
        if (auto* screen = self.Get()) screen->UIScreen::Close(output);
    };
    if (auto* animation = _viewAnimation.Get()) {
        animation->AnimateOut(0.0f, done);
        return;
    }
    done();
}

void DecorationBoxExtraRewardScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Back is swallowed in every state, so it cannot skip the unopened gift.
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void DecorationBoxExtraRewardScreen::OnDestroy() {
    _click.Reset();
    UIScreen::OnDestroy();
}

}  // namespace Game
