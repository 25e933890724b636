/*
 * Drives the HUD's level number and XP bars, round and straight, from the experience controller,
 * and shows or hides the group around them. At its deferred start a bar subscribes to the
 * controller's two events and then takes the current level and progress without animation; later
 * events tween it or make it jump. The animated and the immediate path both end in
 * SetProgressAmount, which stores the share it draws, so a new tween can start from what is on
 * screen. Tweens carry an id that lets a newer value or the teardown kill them, and delayed
 * callbacks test their object references before use.
 */
#include "economy/UIProgressViews.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/EconomyLinks.h"
#include "economy/ProgressController.h"
#include "economy/ViewTweens.h"
#include "platform/math/Quaternion.h"

namespace Game {

namespace Tw = Platform::Tweening;
using Platform::Vector2;
using Platform::Vector3;

// Clone copies the references as they are, so a copied bar still points at the source's parts.
// Remapping turns them to the parts of the copy; a new reference field must be added here too.
void UIProgressControl::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_level);
    remap.Remap(_progressFill);
    remap.Remap(_progressFillSides);
    remap.Remap(_progressFillEndSide);
}

void UIProgressControl::SetProgressAmount(float value) {
    _progressAmount = value;
    if (auto* fill = _progressFill.Get()) fill->SetFillAmount(value);
    if (auto* sides = _progressFillSides.Get()) sides->SetActive(value > 0.0f);
    // A share of 0.25 turns the cap to -90 degrees. The value is not clamped, so callers pass 0 to
    // 1.
    if (auto* end = _progressFillEndSide.Get()) end->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * value});
}

void UIProgressControl::SetProgressImmediate(float progress) {
    // A tween left running would overwrite the immediate value on its next update.
    Tw::Tweens::Kill(_progressFill.Get());
    SetProgressAmount(progress);
}

void UIProgressControl::SetProgress(float progress) {
    Tw::Tweens::Kill(_progressFill.Get());
    // The getter reads the stored share after the kill, so a bar stopped at 0.4 on its way to 0.6
    // goes on from 0.4 without a jump.
    Platform::ObjectRef<UIProgressControl> self(this);
    Tw::Tweens::To<float>([self] { return self ? self->_progressAmount : 0.0f; },
                          [self](float value) {
                              if (self) self->SetProgressAmount(value);
                          },
                          progress, _animationDuration)
        .SetEase(Tw::Ease::OutSine)
        .SetUpdate(true)
        .SetId(_progressFill.Get() ? static_cast<const void*>(_progressFill.Get()) : this);
}

void UIProgressControl::SetLevelImmediate(int level) {
    auto* text = _level.Get();
    if (!text) return;
    Tw::Tweens::Kill(text);
    // Killing the pop of SetLevel can leave the text somewhere between 1.3 and 1, so the scale is
    // put back by hand.
    text->GetTransform().SetLocalScale(Vector3::one);
    text->SetText(std::to_string(level));
}

void UIProgressControl::SetLevel(int level) {
    auto* text = _level.Get();
    if (!text) return;
    Tw::Tweens::Kill(text);
    Platform::ObjectRef<Platform::Text> label(text);
    auto sequence = Tw::Tweens::CreateSequence();
    // The number and the 1.3 scale are set inside the sequence, ahead of the scale tween, which
    // then has a way to go back to one.
    sequence.AppendCallback([label, level] {
        if (!label) return;
        label->SetText(std::to_string(level));
        label->GetTransform().SetLocalScale(Vector3::one * 1.3f);
    });
    sequence.Append(ViewTweens::ScaleTo(text->GetGameObject(), Vector3::one, _animationDuration).SetEase(Tw::Ease::InOutCubic));
    sequence.SetUpdate(true).SetId(text);
}

void UIProgressControl::KillTweens() {
    if (auto* text = _level.Get()) Tw::Tweens::Kill(text);
    // The id is chosen just as SetProgress chooses it; the two expressions must stay alike.
    Tw::Tweens::Kill(_progressFill.Get() ? static_cast<const void*>(_progressFill.Get()) : this);
}

namespace {

// Binds a bar to the HUD copy: the fill follows ProgressChanged; a level-up shows the new number
// (popping it on a bar that can, at once on the old one) and jumps the fill to the new share.
template <class Bar>
void BindToHudProgress(Bar* bar, Platform::Subscription& progressChanged, Platform::Subscription& levelUpped) {
    // Without a controller or a bar the subscriptions stay untouched. They belong to the caller,
    // which resets them when it is destroyed.
    auto* progress = EconomyLinks::Progress();
    if (!progress || !bar) return;
    Platform::ObjectRef<Bar> handle(bar);
    progressChanged = progress->ProgressChanged().Subscribe([handle](ProgressController& source) {
        if (handle) handle->SetProgress(source.UIProgress());
    });
    levelUpped = progress->LevelUpped().Subscribe([handle](ProgressController& source) {
        if (!handle) return;
        // Decided at compile time: UIProgressControl has SetLevel and pops, while
        // UIProgressControlOld offers only the immediate setter.
        if constexpr (requires { handle->SetLevel(0); })
            handle->SetLevel(source.UILevel());
        else
            handle->SetLevelImmediate(source.UILevel());
        // At a level-up the share usually falls, say from 0.9 to 0.1, and a tween would run the
        // bar backwards. The jump also kills a fill tween that is still under way.
        handle->SetProgressImmediate(source.UIProgress());
    });
    // The events report later changes only, so the present state is fetched once here.
    bar->SetLevelImmediate(progress->UILevel());
    bar->SetProgressImmediate(progress->UIProgress());
}

}  // namespace

void UIProgressController::DeferredStart() {
    BindToHudProgress(_progressControl.Get(), _subscriptions.progress, _subscriptions.level);
}

// Scales to zero instead of deactivating, because Show grows both parts from their current scale
// and skips an energy group that is inactive.
void UIProgressControlContainer::PrepareForTutorial() {
    if (auto* root = _root.Get()) root->GetTransform().SetLocalScale(Vector3::zero);
    if (auto* energy = _energyRoot.Get()) energy->GetTransform().SetLocalScale(Vector3::zero);
}

void UIProgressControlContainer::Show(std::function<void()> callback) {
    auto sequence = Tw::Tweens::CreateSequence();
    sequence.AppendInterval(0.3f);
    // A missing root is replaced by a pause of equal length, so the later steps keep their times.
    // The callback comes after 1.1 s with the energy group and after 0.8 s without it.
    if (auto* root = _root.Get()) sequence.Append(ViewTweens::ScaleTo(root->GetGameObject(), Vector3::one, 0.3f).SetEase(Tw::Ease::OutBack));
    else sequence.AppendInterval(0.3f);
    sequence.AppendInterval(0.1f);
    // Whether the group is active is decided when Show is called, not when its turn in the
    // sequence comes.
    if (auto* energy = _energyRoot.Get(); energy && energy->GetGameObject().ActiveInHierarchy()) {
        Platform::ObjectRef<Platform::RectTransform> group(energy);
        // A centred pivot lets the group grow from its middle. The position makes up for the
        // pivot: a width of 200 gives x = -100, which puts the right edge at the anchor.
        sequence.AppendCallback([group] {
            if (!group) return;
            group->SetPivot({0.5f, 0.5f});
            group->SetAnchoredPosition({-0.5f * group->GetRect().width, group->AnchoredPosition().y});
        });
        sequence.Append(ViewTweens::ScaleTo(energy->GetGameObject(), Vector3::one, 0.3f).SetEase(Tw::Ease::OutBack));
    }
    sequence.AppendInterval(0.1f);
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.SetUpdate(true).SetId(this);
}

void UIProgressControlContainer::UpdateState() { GetGameObject().SetActive(EconomyLinks::CompletedMissionsCount() > 0); }

void UIProgressControlContainer::DeferredStart() {
    // Missions completed before the subscription raise no event here, so the state is read first.
    // The subscription can later show the group again after this call has switched it off.
    UpdateState();
    if (auto* missions = EconomyLinks::Missions()) {
        Platform::ObjectRef<UIProgressControlContainer> self(this);
        _missionCompleted = missions->MissionCompleted().Subscribe([self] {
            if (self) self->UpdateState();
        });
    }
}

void UIProgressControlContainer::DeferredOnDestroy() {
    // Show uses the container as its id, so this also drops a callback that is still waiting.
    Tw::Tweens::Kill(this);
    _missionCompleted.Reset();
}

namespace {

// Equal within the float's relative precision, or both within a few denormals of zero.
bool Approximately(float a, float b) {
    const float magnitude = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * magnitude, std::numeric_limits<float>::denorm_min() * 8.0f);
}

// The right anchor is set to the share of the parent's width, and a zero size delta makes the fill
// exactly as wide as its anchors. With the left anchor at 0 and a parent 200 wide, 0.25 gives 50.
void FillTo(Platform::RectTransform* fill, float value) {
    if (!fill) return;
    fill->SetAnchorMax({value, fill->AnchorMax().y});
    fill->SetSizeDelta({0.0f, fill->SizeDelta().y});
}

}  // namespace

void UIProgressControlOld::SetProgressAmount(float value) {
    // The field starts at the lowest float, which is far from any real share, so even a first
    // value of 0 gets through and is drawn.
    if (Approximately(value, _progressAmount)) return;
    _progressAmount = value;
    FillTo(_simpleProgressFill.Get(), value);
    FillTo(_rewardedProgressFill.Get(), value);
}

void UIProgressControlOld::SetProgressImmediate(float progress) {
    Tw::Tweens::Kill(_simpleProgress.Get());
    SetProgressAmount(progress);
}

void UIProgressControlOld::SetProgress(float progress) {
    Tw::Tweens::Kill(_simpleProgress.Get());
    Platform::ObjectRef<UIProgressControlOld> self(this);
    // The lowest float marks a bar that was never set; tweening from it would pass through huge
    // negative anchors.
    const float from = _progressAmount == std::numeric_limits<float>::lowest() ? 0.0f : _progressAmount;
    Tw::Tweens::Virtual<float>(from, progress, AnimationDuration,
                               [self](float value) {
                                   if (self) self->SetProgressAmount(value);
                               })
        .SetEase(Tw::Ease::OutSine)
        .SetUpdate(true)
        .SetId(_simpleProgress.Get() ? static_cast<const void*>(_simpleProgress.Get()) : this);
}

void UIProgressControlOld::SetLevelImmediate(int level) {
    auto* text = _level.Get();
    if (!text) return;
    Tw::Tweens::Kill(text);
    text->SetText(std::to_string(level));
}

void UIProgressControlOld::SetRewardImmediate(std::shared_ptr<const Platform::Sprite> icon) {
    auto* image = _rewardIcon.Get();
    if (image) Tw::Tweens::Kill(image);
    // Noted before the icon is moved into the image, since the move empties the pointer. The two
    // bars are switched even if there is no image.
    const bool rewarded = icon != nullptr;
    if (auto* plain = _simpleProgress.Get()) plain->SetActive(!rewarded);
    if (auto* reward = _rewardedProgress.Get()) reward->SetActive(rewarded);
    if (image && rewarded) {
        image->SetSprite(std::move(icon));
        image->SetPreserveAspect(true);
    }
}

void UIProgressControlOld::KillTweens() {
    if (auto* text = _level.Get()) Tw::Tweens::Kill(text);
    // Picks the same id as SetProgress, with the bar itself standing in when the plain variant is
    // missing.
    Tw::Tweens::Kill(_simpleProgress.Get() ? static_cast<const void*>(_simpleProgress.Get()) : this);
}

void UIProgressControllerOld::DeferredStart() { BindToHudProgress(progressControlOld.Get(), _progress, _level); }

}  // namespace Game
