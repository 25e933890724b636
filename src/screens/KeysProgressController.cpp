/*
 * Turns the stars balance into a bar fraction and cashes a full bar in for a key. UpdateProgress
 * divides the balance by the rate and hands the result to a direct or an animated setter; both end
 * in SetProgressAmount, which moves the fill. The stars are spent inside the animation, through
 * GiveReward, when the bar has filled and the key has grown. The setters first kill the tweens
 * carrying this component as id, so two animations do not fight over the bar.
 */
#include "screens/KeysProgressController.h"

#include <algorithm>

#include "game/GameHudManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

}  // namespace

// Callers read 0 as "no conversion" and test for it before they divide or spend.
int KeysProgressController::Coefficient() {
    const auto* settings = GameSettings::NullableInstance();
    const int coefficient = settings ? settings->LevelRewardsSettings().StarsToKeysConvertCoeff() : 0;
    return coefficient > 0 ? coefficient : 0;
}

void KeysProgressController::UpdateProgress(bool immediate) {
    const auto* save = GameSaveData::Instance();
    const int coefficient = Coefficient();
    // The cast keeps the fraction: 14 stars at 10 per key give 1.4. Immediate display then shows a
    // full bar and grants nothing, while SetProgress grants a key and ends at 0.4.
    const float progress =
        save && coefficient > 0 ? static_cast<float>(save->GetCurrency(Currency::Stars)) / static_cast<float>(coefficient) : 0.0f;
    if (immediate)
        SetProgressImmediate(progress);
    else
        SetProgress(progress);
}

void KeysProgressController::SetProgressImmediate(float progress) {
    Tw::Tweens::Kill(this);
    SetProgressAmount(std::clamp(progress, 0.0f, 1.0f));
}

void KeysProgressController::SetProgressAmount(float value) {
    // The field starts at the lowest float, so the first call gets past this check even for 0 and
    // places the fill.
    if (Platform::Mathf::Approximately(value, _progressAmount)) return;
    _progressAmount = value;
    if (auto* fill = _fill.Get()) {
        auto anchor = fill->AnchorMax();
        anchor.x = std::clamp(value, 0.0f, 1.0f);
        fill->SetAnchorMax(anchor);
        // With the anchor at 0.4, a zero size delta makes the fill end at exactly 40% of its
        // parent; any other width would be added to that.
        auto size = fill->SizeDelta();
        size.x = 0;
        fill->SetSizeDelta(size);
    }
}

void KeysProgressController::SetProgress(float progress) {
    Tw::Tweens::Kill(this);
    Platform::ObjectRef<KeysProgressController> self(this);
    auto amountTo = [self](float target) {
        return Tw::Tweens::To<float>([self] { return self ? self->_progressAmount : 0.0f; },
                                     [self](float value) {
                                         if (self) self->SetProgressAmount(value);
                                     },
                                     target, AnimationDuration)
            .SetEase(Tw::Ease::OutSine)
            .SetUpdate(true);
    };
    // Exactly 1 is a full bar, so it takes the reward path and ends at 0.
    if (progress < 1) {
        amountTo(progress).SetId(this);
        return;
    }
    auto iconScale = [this](float to, Tw::Ease ease) {
        // An empty tween of equal length keeps the timing of the sequence when there is no icon.
        if (!_keyIcon) return Tw::Tweens::Virtual<float>(0, 0, AnimationDuration, [](float) {});
        return Wendax::UI::UITweens::LocalScaleTo(_keyIcon->GetTransform(), Vector3::one * to, AnimationDuration).SetEase(ease);
    };
    auto sequence = Tw::Tweens::CreateSequence();
    // The reward comes between the two halves of the pulse, and the bar drops to 0 there so that
    // the second half can fill it to the remainder.
    sequence.Append(amountTo(1.0f)).Append(iconScale(1.5f, Tw::Ease::OutQuad)).AppendCallback([self] {
        if (!self) return;
        self->GiveReward();
        self->SetProgressAmount(0);
    });
    sequence.Append(iconScale(1.0f, Tw::Ease::InQuad)).Join(amountTo(progress - 1));
    sequence.SetUpdate(true).SetId(this);
}

// The balance is not checked here, so call it only when a full key's worth of stars is there.
void KeysProgressController::GiveReward() {
    auto* save = GameSaveData::Instance();
    const int coefficient = Coefficient();
    if (!save || coefficient <= 0) return;
    save->ChangeCurrency(Currency::Stars, -coefficient, Placement);
    save->ChangeCurrency(Currency::Keys, 1, Placement);
    GameSaveData::SaveMoment();
    if (auto* hud = GameHudManager::Instance()) {
        const Vector3 from = _keyIcon ? _keyIcon->GetTransform().Position() : GetTransform().Position();
        hud->SetCurrencyWithFx(Currency::Keys, 1, [] {
            const auto* player = GameSaveData::Instance();
            return player ? player->GetKeys() : 0;
        }, from, GameHudManager::CurrencyFxDuration);
    }
}

void KeysProgressController::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Game
