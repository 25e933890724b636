/*
 * Shows a gift as a view stretched over this object, passes progress on to it and plays its
 * completion effects. The view is copied from the gift type's template, from one handed in, or
 * from the default when neither is there. ShowCompleteFx runs the blink and the bounce side by
 * side, and the end of the bounce starts the turning.
 */
#include "catalogue/GiftItemController.h"

#include "catalogue/GiftTemplates.h"
#include "economy/FeedbacksLibrary.h"
#include "platform/core/Console.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace Tw = Platform::Tweening;

void GiftItemController::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseGiftController::RemapReferences(remap);
    remap.Remap(_defaultGift);
    remap.Remap(_confetti);
    remap.Remap(_gift);
}

void GiftItemController::Start() {
    // A gift set before Start is kept; otherwise the default view is used, with an empty title.
    if (!_gift) SetGift(nullptr, "");
}

void GiftItemController::SetGift(GiftType giftType) {
    const auto& gift = GiftUtils::GetGiftAssetData(giftType);
    const UI3DGiftView* view = nullptr;
    if (auto* found = GiftTemplates::Load(gift.GiftItemResourcePath())) {
        view = found->GetComponent<UI3DGiftView>();
        if (!view) Platform::Console::LogWarning("Gift template '" + gift.GiftItemResourcePath() + "' has no gift view.");
    }
    // A missing template, or one without a gift view, passes null on: the default view then stands
    // in under this gift's own title.
    SetGift(view, gift.Title());
}

void GiftItemController::SetGift(const UI3DGiftView* view, std::string title) {
    if (!view) view = _defaultGift.Get();
    _giftTitle = std::move(title);
    // With neither a view nor a default, only the title changes and _gift stays as it was.
    if (!view) return;
    auto& made = Platform::Object::Instantiate(*view, &GetTransform(), false);
    made.GetGameObject().SetActive(true);
    made.GetTransform().SetLocalScale(Platform::Vector3::one);
    if (auto* rect = made.GetComponent<Platform::RectTransform>()) {
        // Anchors at the parent's corners with zero offsets make the view fill this object and
        // follow its size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    _gift = &made;
    // The new copy has missed earlier progress changes, so it is brought up to the current value
    // here.
    made.SetProgress(Progress());
}

void GiftItemController::OnProgressChanged(float value) {
    if (auto* gift = _gift.Get()) gift->SetProgress(value);
}

// This form has no box to open, so the callback, if there is one, runs at once.
void GiftItemController::OpenGiftBoxWithAnimation(std::function<void()> callback) {
    if (callback) callback();
}

void GiftItemController::ShowCompleteFx() {
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* complete = feedbacks->GiftProgressComplete()) complete->Play(nullptr, true);
    ShowGiftTitle(_giftTitle);
    auto* gift = _gift.Get();
    // Without a view the feedback and title have already been given, and the confetti completes
    // the celebration.
    if (!gift) {
        if (auto* confetti = _confetti.Get()) confetti->Show();
        return;
    }
    gift->SetTopBound(1);
    gift->SetProgress(1);
    Platform::ObjectRef<UI3DGiftView> ref(gift);
    const auto overlay = [ref](float value) {
        if (auto* view = ref.Get()) view->SetOverlayIntensity(value);
    };
    auto blink = Tw::Tweens::CreateSequence();
    blink.Append(Tw::Tweens::Virtual<float>(gift->OverlayIntensity(), 1.0f, 0.15f, overlay).SetEase(Tw::Ease::OutSine));
    blink.Append(Tw::Tweens::Virtual<float>(1.0f, 0.0f, 0.15f, overlay).SetEase(Tw::Ease::InSine));
    blink.SetUpdate(true);
    blink.SetId(this);
    if (auto* confetti = _confetti.Get()) confetti->Show();
    auto* rect = gift->GetComponent<Platform::RectTransform>();
    // Without a rect transform there is no bounce, and so no turning either, since the bounce's
    // last step starts it.
    if (!rect) return;
    // The bounce changes the size and not the scale. A view of 200 by 100 goes to 280 by 140, then
    // 180 by 90, then back to 200 by 100, over 0.52 s.
    const auto size = rect->GetRect().Size();
    const auto resize = [ref](Platform::Vector2 to) {
        if (auto* view = ref.Get())
            if (auto* target = view->GetComponent<Platform::RectTransform>()) {
                // The view is anchored to its parent's corners; this call reaches the wanted size
                // by moving the offsets and leaves those anchors alone.
                target->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, to.x);
                target->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, to.y);
            }
    };
    auto bounce = Tw::Tweens::CreateSequence();
    bounce.Append(Tw::Tweens::Virtual<Platform::Vector2>(size, size * 1.4f, 0.15f, resize).SetEase(Tw::Ease::OutExpo));
    bounce.Append(Tw::Tweens::Virtual<Platform::Vector2>(size * 1.4f, size * 0.9f, 0.22f, resize).SetEase(Tw::Ease::InOutQuad));
    bounce.Append(Tw::Tweens::Virtual<Platform::Vector2>(size * 0.9f, size, 0.15f, resize).SetEase(Tw::Ease::InOutQuad));
    Platform::ObjectRef<GiftItemController> self(this);
    // Turning waits for the size to be restored. Controller and view are looked up again because
    // either may be gone by then.
    bounce.AppendCallback([self, ref] {
        auto* controller = self.Get();
        auto* view = ref.Get();
        if (controller && view)
            if (auto* turning = view->GiftObjectTransform()) controller->RotateFxRoutine(*turning);
    });
    bounce.SetId(this);
}

}  // namespace Game
