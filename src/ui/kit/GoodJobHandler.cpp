#include "ui/kit/GoodJobHandler.h"

#include <utility>

#include "platform/tween/Tweens.h"

namespace Wendax::UI {

void GoodJobHandler::PlayConfetti() {
    ++_confettiPlayed;
    if (auto* confetti = _confetti.Get()) confetti->Show();
}

void GoodJobHandler::ShowSmiles(std::function<void()> finished) {
    ++_smilesShown;
    _smiles.Kill();
    Platform::ObjectRef<GoodJobHandler> self(this);
    _smiles = Platform::Tweening::Tweens::DelayedCall(_smilesDuration, [self, finished = std::move(finished)] {
        if (self && finished) finished();
    });
}

}  // namespace Wendax::UI
