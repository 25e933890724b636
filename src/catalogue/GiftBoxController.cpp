/*
 * Animates a gift box in the world: SetGift puts the gift under the holder, progress changes move
 * the box's fill, ShowCompleteFx celebrates a full box and OpenGiftBoxWithAnimation swaps the box
 * for the gift. SetGift has to run before completion and opening, which use its title and its
 * copy. Tweens and box events reach their targets through object references, so a target destroyed
 * halfway is skipped.
 */
#include "catalogue/GiftBoxController.h"

#include "catalogue/GiftTemplates.h"
#include "economy/FeedbacksLibrary.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Game {

namespace Tw = Platform::Tweening;

namespace {

// Both ends are given by the caller and not read when the step starts, so chained steps must be
// passed matching values.
Tw::Tween ScaleTo(Platform::ObjectRef<Wendax::UI::GiftBox> box, Platform::Vector3 from, Platform::Vector3 to, float duration) {
    return Tw::Tweens::Virtual<Platform::Vector3>(from, to, duration, [box](Platform::Vector3 scale) {
        if (auto* target = box.Get()) target->GetTransform().SetLocalScale(scale);
    });
}

}  // namespace

void GiftBoxController::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseGiftController::RemapReferences(remap);
    remap.Remap(_giftBox);
    remap.Remap(_giftHolder);
    remap.Remap(_openGiftBoxVfx);
    remap.Remap(_confetti);
}

void GiftBoxController::SetGift(GiftType giftType) {
    const auto& gift = GiftUtils::GetGiftAssetData(giftType);
    // Taken before the template is looked up, so the completion title is right even when no gift
    // can be made.
    _giftTitle = gift.Title();
    auto* holder = _giftHolder.Get();
    auto* boxTemplate = GiftTemplates::Load(gift.GiftBoxResourcePath());
    if (!boxTemplate || !holder) return;
    auto& made = Platform::Object::Instantiate(*boxTemplate, &holder->GetTransform(), false);
    made.SetActive(true);
    // Cameras choose what they draw by layer, so the whole copy, children included, takes this
    // object's layer to be drawn along with it.
    GiftTemplates::SetLayerRecursively(made, GetGameObject().Layer());
}

void GiftBoxController::OnProgressChanged(float value) {
    if (auto* box = _giftBox.Get()) box->SetProgress(value);
}

void GiftBoxController::OpenGiftBoxWithAnimation(std::function<void()> callback) {
    auto* box = _giftBox.Get();
    // Without a box there is nothing to animate: the gift appears and the callback runs before
    // this call returns.
    if (!box) {
        ShowGift(callback);
        return;
    }
    const auto scale = box->GetTransform().LocalScale();
    auto grow = Tw::Tweens::CreateSequence();
    grow.AppendInterval(0.2f);
    // The 1.5 is an absolute scale, not a factor on the current one. With the wait, growth ends
    // 0.4 s after the call and runs alongside the opening animation, which does not wait for it.
    grow.Append(ScaleTo(box, scale, Platform::Vector3(1.5f, 1.5f, 1.5f), 0.2f).SetEase(Tw::Ease::OutSine));
    grow.SetUpdate(true);
    grow.SetId(this);
    Platform::ObjectRef<Wendax::UI::Vfx> vfx = _openGiftBoxVfx;
    Platform::ObjectRef<GiftBoxController> self(this);
    box->PlayOpen(
        true,
        [vfx] {
            if (auto* effect = vfx.Get()) effect->Play();
        },
        [self, callback = std::move(callback)] {
            // The callback runs through ShowGift, so it is not called if the controller is
            // destroyed before the box reaches this event.
            if (auto* controller = self.Get()) controller->ShowGift(callback);
        });
}

// The end of both opening paths. The callback comes last, when the box is already hidden and the
// gift shown, and it may be empty.
void GiftBoxController::ShowGift(const std::function<void()>& callback) {
    if (auto* box = _giftBox.Get()) box->GetGameObject().SetActive(false);
    if (auto* holder = _giftHolder.Get()) {
        holder->SetActive(true);
        RotateFxRoutine(holder->GetTransform());
    }
    if (auto* confetti = _confetti.Get()) confetti->Show();
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* complete = feedbacks->GiftProgressComplete()) complete->Play(nullptr, true);
    if (callback) callback();
}

void GiftBoxController::ShowCompleteFx() {
    ShowGiftTitle(_giftTitle);
    if (auto* view = _progressView.Get()) {
        Platform::ObjectRef<Platform::Text> ref(view);
        auto color = view->GetColor();
        Tw::Tweens::Virtual<float>(color.a, 0.0f, 0.2f, [ref](float alpha) {
            if (auto* text = ref.Get()) {
                // The colour is read again at each step and only its alpha replaced, so a colour
                // change made during the fade is kept.
                auto shown = text->GetColor();
                shown.a = alpha;
                text->SetColor(shown);
            }
        })
            .SetUpdate(true)
            .SetId(this);
    }
    auto* box = _giftBox.Get();
    if (!box) return;
    box->SetFilled(true);
    ShowGiftBlinkFx(0.3f, 0.0f);
    const auto scale = box->GetTransform().LocalScale();
    Platform::ObjectRef<Wendax::UI::GiftBox> ref(box);
    auto bounce = Tw::Tweens::CreateSequence();
    // Factors apply to the scale at the start: a box at 2 goes to 3.2, then 1.8, then back to 2,
    // in 0.15 + 0.22 + 0.15 = 0.52 s. The idle animation starts only after that, once the box has
    // its own scale again.
    bounce.Append(ScaleTo(ref, scale, scale * 1.6f, 0.15f).SetEase(Tw::Ease::OutExpo));
    bounce.Append(ScaleTo(ref, scale * 1.6f, scale * 0.9f, 0.22f).SetEase(Tw::Ease::InOutQuad));
    bounce.Append(ScaleTo(ref, scale * 0.9f, scale, 0.15f).SetEase(Tw::Ease::InOutQuad));
    bounce.AppendCallback([ref] {
        if (auto* target = ref.Get()) target->PlayIdle();
    });
    bounce.SetUpdate(true);
    bounce.SetId(this);
}

void GiftBoxController::ShowGiftBlinkFx(float duration, float delay) {
    auto* box = _giftBox.Get();
    if (!box) return;
    Platform::ObjectRef<Wendax::UI::GiftBox> ref(box);
    const auto overlay = [ref](float value) {
        if (auto* target = ref.Get()) target->SetOverlayIntensity(value);
    };
    auto blink = Tw::Tweens::CreateSequence();
    if (delay > 0) blink.AppendInterval(delay);
    // Starts from the overlay's present intensity, so a blink begun while the overlay is partly
    // lit does not jump. A duration of 0.3 gives 0.15 s up and 0.15 s down.
    blink.Append(Tw::Tweens::Virtual<float>(box->OverlayIntensity(), 1.0f, duration * 0.5f, overlay).SetEase(Tw::Ease::OutSine));
    blink.Append(Tw::Tweens::Virtual<float>(1.0f, 0.0f, duration * 0.5f, overlay).SetEase(Tw::Ease::InSine));
    blink.SetUpdate(true);
    blink.SetId(this);
}

}  // namespace Game
