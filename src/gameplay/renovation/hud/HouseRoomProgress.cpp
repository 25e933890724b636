/*
 * Turns the state of a room's objects into one visible bar. InitRoomProgress takes the object
 * lists from the stage, and UpdateRoomProgress recomputes the figures in _info, switches the three
 * sub-panels off and hands a fraction to the one that applies. Before InitRoomProgress has run the
 * lists are empty, which counts as finished work. The task bar creeps toward its target in the
 * frame update, while the furniture and decoration bars move by tweens. Those tweens and the pops
 * use the sub-panel's address as id, so Kill(this) stops whatever the sub-panel has running.
 */
#include "gameplay/renovation/hud/HouseRoomProgress.h"

#include <algorithm>
#include <cmath>

#include "game/level/Level.h"
#include "gameplay/RenovationUISettings.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;

/// How far a float may sit from a whole percent (in progress units) and still count as it.
constexpr double PercentNoise = 1e-4;

// Null is accepted because the scene references behind these calls are optional.
void SetActive(Platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

/// Scale `peak` at once, then back to 1 over `time`.
void Pop(Platform::Transform& transform, float peak, float time, Tw::Ease ease, const void* id) {
    // The peak has to be set before the tween is made, since the tween's own goal is a scale of 1
    // and it would otherwise have no distance to cover.
    transform.SetLocalScale(Uniform(peak));
    LocalScaleTo(transform, Vector3::one, time).SetEase(ease).SetUpdate(true).SetId(id);
}

}  // namespace

// --- the percentage ---

std::int32_t HouseRoomProgressText::Percent(float progress) {
    // A float 0.6 is slightly above 0.6, so its percent is about 60.000002 and rounding up alone
    // would give 61.
    const double percent = static_cast<double>(progress) * 100.0;
    const double whole = std::round(percent);
    // The tolerance is 0.01 of a percent: 0.00005 gives 0.005 and shows as 0, while 0.001 gives
    // 0.1 and rounds up to 1. Nothing is clamped, so a progress of 1.2 reads 120.
    if (std::fabs(percent - whole) <= PercentNoise * 100.0) return static_cast<std::int32_t>(whole);
    return static_cast<std::int32_t>(std::ceil(percent));
}

std::string HouseRoomProgressText::Format(float progress) { return std::to_string(Percent(progress)) + "%"; }

// --- the trash or stains bar ---

HouseRoom_TaskProgress::HouseRoom_TaskProgress(const HouseRoom_TaskProgress& other)
    : Platform::Component(other),
      trashIcon(other.trashIcon),
      trashTitle(other.trashTitle),
      stainIcon(other.stainIcon),
      stainTitle(other.stainTitle),
      fill(other.fill),
      percentage(other.percentage) {}

// The copy constructor takes over the source's references, and the remap is then applied to them
// here. A new reference field needs a line in both places.
void HouseRoom_TaskProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(trashIcon);
    remap.Remap(trashTitle);
    remap.Remap(stainIcon);
    remap.Remap(stainTitle);
    remap.Remap(fill);
    remap.Remap(percentage);
}

void HouseRoom_TaskProgress::ShowTrashTaskProgress(float progress, bool withAnimation) {
    ShowForm(trashIcon.Get(), trashTitle.Get(), stainIcon.Get(), stainTitle.Get());
    ShowProgress(progress, withAnimation);
}

void HouseRoom_TaskProgress::ShowStainsTaskProgress(float progress, bool withAnimation) {
    ShowForm(stainIcon.Get(), stainTitle.Get(), trashIcon.Get(), trashTitle.Get());
    ShowProgress(progress, withAnimation);
}

void HouseRoom_TaskProgress::ShowForm(Platform::GameObject* icon, Platform::GameObject* title, Platform::GameObject* otherIcon,
                                      Platform::GameObject* otherTitle) {
    // The bar bounces when it turns to this kind of work.
    if (icon && !icon->ActiveSelf()) Pop(GetTransform(), BounceScale, BounceTime, Tw::Ease::OutBack, this);
    // The icon's old state tells the test above which kind of work was shown last, so it may be
    // switched on only after that test. Repeated updates of the same kind therefore don't bounce.
    SetActive(icon, true);
    SetActive(title, true);
    SetActive(otherIcon, false);
    SetActive(otherTitle, false);
}

// With animation a rise only stores the new target, and StepFill moves the image over the next
// frames. The text shows the new value at once in either case.
void HouseRoom_TaskProgress::ShowProgress(float progress, bool withAnimation) {
    if (auto* text = percentage.Get()) text->SetText(HouseRoomProgressText::Format(progress));
    auto* image = fill.Get();
    // A bar shown for the first time rises from empty, whatever its image was authored with.
    if (image && !_fillStarted) image->SetFillAmount(_targetProgress);
    _fillStarted = image != nullptr;
    // The comparison is with the previous target, so _targetProgress must be overwritten after it.
    // When trash at 0.8 gives way to stains at 0, the bar empties at once instead of draining.
    if (image && (progress < _targetProgress || !withAnimation)) image->SetFillAmount(progress);
    _targetProgress = progress;
}

void HouseRoom_TaskProgress::StepFill() {
    auto* image = fill.Get();
    // Each step leaves nine tenths of the gap, so the approximate comparison is what ends the
    // writes.
    if (!image || Platform::Mathf::Approximately(image->FillAmount(), _targetProgress)) return;
    // The step is per call and takes no account of elapsed time: from 0 toward 1 the fill goes
    // 0.1, 0.19, 0.271.
    image->SetFillAmount(image->FillAmount() + (_targetProgress - image->FillAmount()) * 0.1f);
}

// A bounce may still be running on this object's transform, under this address as id.
void HouseRoom_TaskProgress::OnDestroy() { Tw::Tweens::Kill(this); }

// --- the furniture bar ---

HouseRoom_FurnitureProgress::HouseRoom_FurnitureProgress(const HouseRoom_FurnitureProgress& other)
    : Platform::Component(other),
      finishBackground(other.finishBackground),
      roomIcon(other.roomIcon),
      percentage(other.percentage),
      bar(other.bar),
      fullWidth(other.fullWidth) {}

void HouseRoom_FurnitureProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(finishBackground);
    remap.Remap(roomIcon);
    remap.Remap(percentage);
    remap.Remap(bar);
}

// The width is the only record of what is shown, so the tween reads its start from here: 300 of
// 600 is 0.5. A missing bar or a fullWidth of 0 or less counts as empty, which also avoids the
// division.
float HouseRoom_FurnitureProgress::VisibleProgress() const {
    const auto* rect = bar.Get();
    return rect && fullWidth > 0 ? rect->SizeDelta().x / fullWidth : 0.0f;
}

void HouseRoom_FurnitureProgress::SetVisibleProgress(float progress) {
    if (auto* rect = bar.Get()) rect->SetSizeDelta({progress * fullWidth, rect->SizeDelta().y});
}

void HouseRoom_FurnitureProgress::SetText(float progress) {
    if (auto* text = percentage.Get()) text->SetText(HouseRoomProgressText::Format(progress));
}

void HouseRoom_FurnitureProgress::SetProgress(float progress, bool withAnimation) {
    if (withAnimation)
        SetProgressWithAnimation(progress);
    else
        SetRoomProgressNow(progress);
}

void HouseRoom_FurnitureProgress::SetRoomProgressNow(float progress) {
    // Stopping the tweens comes first, or a running one would overwrite the width set below and
    // could switch the finish background on afterwards.
    Tw::Tweens::Kill(this);
    auto* finish = finishBackground.Get();
    // A pop stopped halfway would leave the background enlarged.
    if (finish) finish->GetTransform().SetLocalScale(Vector3::one);
    SetVisibleProgress(std::clamp(progress, 0.0f, 1.0f));
    // Read back from the bar, so without a bar the finish background stays off even at 1.
    if (finish) finish->SetActive(VisibleProgress() >= 1.0f);
    SetText(progress);
    // The unclamped value is kept, as later calls compare their raw progress with it.
    _lastRealTarget = progress;
}

void HouseRoom_FurnitureProgress::SetProgressWithAnimation(float progress) {
    // A refresh with an unchanged value leaves a running tween alone instead of restarting it.
    if (Platform::Mathf::Approximately(progress, _lastRealTarget)) return;
    if (progress <= 0 || progress < _lastRealTarget) {
        SetRoomProgressNow(progress);
        return;
    }
    _lastRealTarget = progress;
    // Maps progress onto 0.075..1: 0.5 becomes 0.075 + 0.925 × 0.5 = 0.5375, or 322.5 of a 600
    // width. A progress above 1 is treated as 1.
    _targetVisibleProgress = MinVisibleProgress + (MaxVisibleProgress - MinVisibleProgress) * std::min(progress, 1.0f);
    SetText(progress);
    Tw::Tweens::Kill(this);
    // Taken before the new tween moves the bar, so the completion can tell reaching full from
    // having been full already.
    const bool wasFull = VisibleProgress() >= 1.0f;
    // The callbacks run later and check this reference, rather than relying on a captured this
    // that may be gone.
    Platform::ObjectRef<HouseRoom_FurnitureProgress> self(this);
    Tw::Tweens::To<float>([self] { return self ? self->VisibleProgress() : 0.0f; },
                          [self](float value) {
                              if (self) self->SetVisibleProgress(value);
                          },
                          _targetVisibleProgress, BarTime)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, wasFull] {
            if (!self || wasFull || self->VisibleProgress() < 1.0f) return;
            if (auto* finish = self->finishBackground.Get()) {
                finish->SetActive(true);
                // The pop reuses the bar's id, so the next change of progress stops it too.
                Pop(finish->GetTransform(), FinishPopScale, FinishPopTime, Tw::Ease::OutCubic, self.Get());
            }
        });
}

void HouseRoom_FurnitureProgress::SetTargetVisibleProgress(float progress) {
    _targetVisibleProgress =
        progress > 0 ? MinVisibleProgress + (_currentMaxVisibleProgress - MinVisibleProgress) * std::clamp(progress, 0.0f, 1.0f) : 0.0f;
}

void HouseRoom_FurnitureProgress::SetRoomIcon(const std::optional<std::string>& icon) {
    auto* image = roomIcon.Get();
    if (!image) return;
    // Without an icon the sprite is cleared, so the previous room's picture does not remain.
    image->SetSprite(icon ? std::make_shared<const Platform::Sprite>(*icon) : nullptr);
}

void HouseRoom_FurnitureProgress::OnDestroy() { Tw::Tweens::Kill(this); }

// --- the decoration fills ---

void HouseRoom_DecorationProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(fill);
    remap.Remap(checkMark);
    remap.Remap(extraFill);
    remap.Remap(extraCheckMark);
}

void HouseRoom_DecorationProgress::SetProgress(float progress, float extraProgress, bool withAnimation) {
    // Both fills share one id, so the kill belongs here, once. Inside SetFill the second call
    // would stop the tween the first had just started.
    Tw::Tweens::Kill(this);
    SetFill(fill.Get(), checkMark.Get(), progress, withAnimation);
    SetFill(extraFill.Get(), extraCheckMark.Get(), extraProgress, withAnimation);
}

// The check mark is only scaled here, not switched on or off, and only when an animated fill goes
// from below full to full.
void HouseRoom_DecorationProgress::SetFill(Platform::Image* image, Platform::GameObject* check, float progress, bool withAnimation) {
    if (!image) return;
    if (!withAnimation) {
        image->SetFillAmount(progress);
        return;
    }
    const bool wasFull = image->FillAmount() >= 1.0f;
    Platform::ObjectRef<Platform::Image> target(image);
    Platform::ObjectRef<Platform::GameObject> mark(check);
    // The id is used purely as a key for Kill and is not dereferenced, so the callback can hold it
    // as a plain pointer.
    const void* id = this;
    Tw::Tweens::To<float>([target] { return target ? target->FillAmount() : 0.0f; },
                          [target](float value) {
                              if (target) target->SetFillAmount(value);
                          },
                          progress, FillTime)
        .SetEase(Tw::Ease::OutExpo)
        .SetId(this)
        .OnComplete([target, mark, wasFull, id] {
            if (wasFull || !target || target->FillAmount() < 1.0f || !mark) return;
            Pop(mark->GetTransform(), CheckPopScale, CheckPopTime, Tw::Ease::OutBack, id);
        });
}

void HouseRoom_DecorationProgress::OnDestroy() { Tw::Tweens::Kill(this); }

// --- the panel ---

HouseRoomProgress::HouseRoomProgress(const HouseRoomProgress& other)
    : Platform::Component(other),
      IHouseRoomProgress(other),
      taskProgress(other.taskProgress),
      furnitureProgress(other.furnitureProgress),
      decorationProgress(other.decorationProgress),
      liveopsTimer(other.liveopsTimer) {}

void HouseRoomProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(taskProgress);
    remap.Remap(furnitureProgress);
    remap.Remap(decorationProgress);
    remap.Remap(liveopsTimer);
}

float HouseRoomProgress::ListProgress(const std::vector<IRenovationObject*>& objects) {
    std::int64_t steps = 0, done = 0;
    for (auto* object : objects) {
        if (auto* pin = dynamic_cast<RenovationPlaceholder*>(object); pin && pin->HasPredefinedObject()) continue;
        steps += object->StepsCount();
        // The cap stops one object's surplus from hiding another's missing work: 5 of 4 and 1 of 2
        // steps give (4 + 1) / 6, about 0.83, where uncapped counts would give 1.
        done += std::min(object->StepsCount(), object->CompletedStepsCount());
    }
    // An empty list counts as finished, which lets UpdateRoomProgress pass on to the next kind of
    // work.
    return steps > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(steps)) : 1.0f;
}

void HouseRoomProgress::InitRoomProgress(RenovationStage& stage, const std::optional<std::string>& roomIcon) {
    _stage = &stage;
    if (auto* timer = liveopsTimer.Get()) timer->GetGameObject().SetActive(false);
    _decorationMode = false;
    if (auto* furniture = furnitureProgress.Get()) furniture->SetRoomIcon(roomIcon);
    // Clears the last room's figures, so the update below starts with previous values of 0.
    _info = {};
    // The lists hold plain pointers to the stage's objects and are filled only here, so the stage
    // must outlive their use.
    _trash = stage.OnlyTrash();
    _stains = stage.OnlyStains();
    _pins = stage.WallsAndFloorObjects();
    // Both calls must return the same container by reference for the iterators to form a valid
    // range.
    _pins.insert(_pins.end(), stage.FurnitureObjects().begin(), stage.FurnitureObjects().end());
    UpdateRoomProgress(false);
}

void HouseRoomProgress::CalculateProgress() {
    // The old figures move to the previous fields before they are overwritten. This happens on
    // every update, so a second one without any change leaves both equal.
    _info.Overal_PreviousProgress = _info.Overal_NewProgress;
    _info.CompletedDecorationBoxes_PreviousCount = _info.CompletedDecorationBoxes_NewCount;
    if (_stage) {
        const auto* level = _stage->GetLevel();
        // The stage recalculates before its figures are read below. Without a level, house editing
        // counts as allowed.
        _stage->RecalculateHomeRoomProgress(level ? level->AllowHouseEdit : true);
        _info.Overal_NewProgress = _stage->HomeRoomProgress();
        _info.CompletedDecorationBoxes_NewCount = _stage->CompletedDecorationBoxes();
        _info.Decorations_Progress = _stage->HomeRoomDecorationProgress();
        _info.Decorations_ExtraProgress = _stage->HomeRoomExtraDecorationProgress();
    }
    _info.Trash_Progress = ListProgress(_trash);
    _info.Stains_Progress = ListProgress(_stains);
    _info.Pins_Progress = ListProgress(_pins);
}

HouseRoomProgress::ProgressInfo HouseRoomProgress::UpdateRoomProgress(bool withAnimation) {
    auto* task = taskProgress.Get();
    auto* furniture = furnitureProgress.Get();
    auto* decoration = decorationProgress.Get();
    for (Platform::Component* panel : {static_cast<Platform::Component*>(task), static_cast<Platform::Component*>(furniture),
                                       static_cast<Platform::Component*>(decoration)})
        if (panel) panel->GetGameObject().SetActive(false);
    CalculateProgress();
    // The first unfinished kind wins: trash at 1 and stains at 0.5 show the stains bar even in
    // decoration mode. If the chosen sub-panel is missing, nothing is shown and no other bar takes
    // its place.
    if (_info.Trash_Progress < 1.0f) {
        if (task) {
            task->GetGameObject().SetActive(true);
            task->ShowTrashTaskProgress(_info.Trash_Progress, withAnimation);
        }
    } else if (_info.Stains_Progress < 1.0f) {
        if (task) {
            task->GetGameObject().SetActive(true);
            task->ShowStainsTaskProgress(_info.Stains_Progress, withAnimation);
        }
    } else if (_decorationMode) {
        if (decoration) {
            decoration->GetGameObject().SetActive(true);
            decoration->SetProgress(_info.Decorations_Progress, _info.Decorations_ExtraProgress, withAnimation);
        }
    } else if (furniture) {
        furniture->GetGameObject().SetActive(true);
        furniture->SetProgress(_info.Pins_Progress, withAnimation);
    }
    return _info;
}

void HouseRoomProgress::ShowDecorationProgressMode() {
    // The mode lasts until the next InitRoomProgress, and unfinished trash or stains still come
    // before the decoration.
    _decorationMode = true;
    UpdateRoomProgress(false);
}

bool HouseRoomProgress::ShowForStage(AbstractStage& stage) {
    auto* room = dynamic_cast<RenovationStage*>(&stage);
    if (!room) {
        Hide();
        return false;
    }
    // Set up before Show, so the panel appears with this room's figures. Any other type of stage
    // has hidden it above.
    InitRoomProgress(*room, RenovationUISettings::Instance().GetRoomIcon(room->GetRoomType()));
    Show();
    return true;
}

void HouseRoomProgress::Show() { GetGameObject().SetActive(true); }
void HouseRoomProgress::Hide() { GetGameObject().SetActive(false); }

}  // namespace Game
