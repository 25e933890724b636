// The scripted player on the voting popup, by touches only: it touches the tutorial overlay away,
// votes for the first design of each page once its picture is there, takes the cycle's reward
// and leaves a cooldown by its wait button; pictures that do not come are left by the back button.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "contests/vote/VotePopup.h"
#include "contests/vote/VoteVariant.h"
#include "platform/core/Console.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

bool AutoPlayer::PlayVotePopup() {
    auto* popup = Wendax::UIScreenLayout::FindScreen<VotePopup>();
    if (!popup) {
        _voteFrames = 0;
        return false;
    }
    if ((_touches && !_touches->Finished()) || !popup->IsActive() || !popup->Interactable()) return true;
    ++_voteFrames;
    const auto touch = [this](const Platform::ObjectRef<Wendax::UI::WenButton>& button, const std::string& what) {
        auto* pressed = button.Get();
        if (!pressed || !pressed->IsInteractable() || !pressed->GetGameObject().ActiveInHierarchy()) return;
        const auto* rect = pressed->GetComponent<Platform::RectTransform>();
        if (!rect) return;
        Platform::Console::Log("AutoPlayer: the voting popup: " + what);
        Tap(*rect);
    };
    if (auto* tutorial = popup->_tutorial.Get(); tutorial && tutorial->GetGameObject().ActiveInHierarchy()) {
        if (!tutorial->_continueButtons.empty()) touch(tutorial->_continueButtons.front(), "touching its tutorial away");
        return true;
    }
    switch (popup->Stage()) {
        case VoteVariantStage::Select: {
            auto* card = popup->Cards().empty() ? nullptr : popup->Cards().front();
            if (card && !card->IsLoading()) {
                touch(card->_button, "voting for the first design");
                _voteFrames = 0;
            } else if (_voteFrames > 1200) {
                touch(popup->_backButton, "the pictures did not come: touching its back button");
            }
            return true;
        }
        case VoteVariantStage::Result: return true;
        case VoteVariantStage::Reward: touch(popup->_continueButton, "touching continue for the cycle's reward"); return true;
        case VoteVariantStage::CoolDown: touch(popup->_waitButton, "in its cooldown: touching wait"); return true;
    }
    return true;
}

}  // namespace Game
