/*
 * Drives one turn of the reward: Initialize turns the input into an entity and fills the view,
 * Show schedules the entrances and the reveal, and Hide cancels what is pending and scales the
 * elements out. The entity, the view and the canvas reference are shared between these calls, so
 * Initialize has to run before Show. A click on the next button leads to Hide, and the base raises
 * Completed at the end of it.
 */
#include "screens/ResultScreenRewardStage.h"

#include "economy/EconomyLinks.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/ProgressController.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/ShiningRaysController.h"
#include "ui/kit/WenButton.h"

namespace Game {

ResultScreenRewardStage::ResultScreenRewardStage() = default;
ResultScreenRewardStage::~ResultScreenRewardStage() = default;

void ResultScreenRewardStage::Awake() { _nextClick = HideOnClick(_view._nextButton.Get()); }

void ResultScreenRewardStage::Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) {
    _parameters = parameters;
    _canvas = &canvas;
    GetGameObject().SetActive(false);
    // The stage owns the entity and the view gets a plain pointer for the call. Input without a
    // Reward gives null, which Present and the tutorial step both accept.
    _rewardEntity = parameters.Reward ? EntitiesHelper::GetEntity(*parameters.Reward) : nullptr;
    _view.Present(_rewardEntity.get());
}

void ResultScreenRewardStage::Show(float delay) {
    using Platform::Vector3;
    SetInteractable(false);
    if (auto* rays = _view._raysController.Get()) rays->SetEnabled(false);
    if (auto* rays = _view._rays.Get()) {
        rays->GetGameObject().SetActive(true);
        rays->GetTransform().SetLocalScale(Vector3::zero);
    }
    const auto* progress = EconomyLinks::Progress();
    // With a progress of 0.25 the silhouette starts at a fill of 0.75, and Reveal clears it from
    // there to 0. Without a progress controller it starts full.
    if (auto* silhouette = _view._iconSilhouette.Get()) silhouette->SetFillAmount(1.0f - (progress ? progress->UIProgress() : 0.0f));
    GetGameObject().SetActive(true);
    if (auto* canvas = _canvas.Get()) SetHUDElementsOnTop(*canvas, true);

    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, delay + 0.15f);
    // With a delay of 0 and both texts present, the icon comes at 0.30, the caption at 0.45, the
    // description at 0.60, the reveal at 0.90 and the button at 1.10.
    float at = delay + 0.30f;
    if (auto* icon = _view._iconContainer.Get()) DoShow(icon->GetTransform(), Duration, at);
    if (_view.DescriptionCaptionShown()) DoShow(_view._descriptionCaption->GetTransform(), Duration, at += 0.15f);
    if (auto* description = _view._description.Get()) DoShow(description->GetTransform(), Duration, at += 0.15f);
    At(at + 0.3f, [this] { _view.Reveal(this, Duration); });
    if (auto* next = _view._nextButton.Get())
        DoShow(next->GetTransform(), Duration, at + 0.5f).OnComplete([this] { SetInteractable(true); });
    ResultScreenRewardView::TrackMechanicTutorialStep(_rewardEntity.get());
}

void ResultScreenRewardStage::Hide() {
    if (!BeginHide()) return;
    // This must precede the DoHide calls, whose tweens carry the same id and would be killed with
    // the old ones.
    KillTweens();
    if (auto* caption = _caption.Get()) DoHide(caption->GetTransform(), Duration, 0);
    if (auto* icon = _view._iconContainer.Get()) DoHide(icon->GetTransform(), Duration, 0);
    if (_view.DescriptionCaptionShown()) DoHide(_view._descriptionCaption->GetTransform(), Duration, 0);
    if (auto* description = _view._description.Get()) DoHide(description->GetTransform(), Duration, 0);
    HideLastThenComplete(_view._nextButton.Get(), _canvas.Get());
}

}  // namespace Game
