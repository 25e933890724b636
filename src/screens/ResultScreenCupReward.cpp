/*
 * Shows the cup won for a contest place as a stage without a payout. Initialize validates the
 * place and keeps the input, Show sets the texts and scales the elements in one after another, and
 * Continue or the back button leads to Hide, whose last tween reports completion. Place() ties it
 * together: it picks the settings, the container's tier and the cup type, so Initialize must
 * succeed before the rest is used.
 */
#include "screens/ResultScreenCupReward.h"

#include <string>

#include "economy/Entities.h"
#include "economy/EntityViews.h"
#include "economy/RewardViews.h"
#include "platform/core/Errors.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace Game {

ResultScreenCupReward::ResultScreenCupReward() = default;
ResultScreenCupReward::~ResultScreenCupReward() = default;

void ResultScreenCupReward::Awake() {
    Platform::ObjectRef<ResultScreenCupReward> self(this);
    if (auto* button = _continueButton.Get())
        _continueClick = button->OnClick().Subscribe([self] {
            if (self) self->Continue();
        });
}

// Places count from 1 and elements from 0, so place 2 reads element 1. Initialize has already
// rejected places outside the list.
const CupRewardSettings& ResultScreenCupReward::SettingsOfPlace() const { return _cupRewardSettings.at(static_cast<std::size_t>(Place() - 1)); }

void ResultScreenCupReward::Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) {
    // Checked before anything is stored. With three settings, places 1 to 3 pass while 0 and 4
    // throw; ResultScreen catches the exception and leaves the stage out.
    if (parameters.LiveOpsEventPlace < 1 || parameters.LiveOpsEventPlace > static_cast<std::int32_t>(_cupRewardSettings.size()))
        throw Platform::InvalidOperationException("The cup stage has no settings for place " + std::to_string(parameters.LiveOpsEventPlace) + ".");
    _parameters = parameters;
    _canvas = &canvas;
    GetGameObject().SetActive(false);
    if (auto* container = _rewardContainer.Get())
        if (auto* shine = container->_tierShine.Get()) shine->UpdateContent(static_cast<RewardContainerTier>(Place()));
}

void ResultScreenCupReward::PrepareElements() {
    // Scales go to zero before the object is activated below, so nothing flashes at full size
    // ahead of its tween.
    for (Platform::Component* element : {static_cast<Platform::Component*>(_place.Get()), static_cast<Platform::Component*>(_caption.Get()),
                                         static_cast<Platform::Component*>(_description.Get()),
                                         static_cast<Platform::Component*>(_continueButton.Get())})
        if (element) element->GetTransform().SetLocalScale(Platform::Vector3::zero);
    const auto& settings = SettingsOfPlace();
    if (auto* place = _place.Get()) place->SetKey(settings.PositionKey(), true);
    if (auto* description = _description.Get()) description->SetKey(settings.DescriptionKey(), true);
    SetInteractable(false);
    GetGameObject().SetActive(true);
}

void ResultScreenCupReward::Show(float delay) {
    PrepareElements();
    if (auto* place = _place.Get()) DoShow(place->GetTransform(), Duration, delay + 0.05f);
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, delay + 0.1f);
    // Input opens once the description is in; a layout without one opens it at once, or the stage
    // could not be ended.
    if (auto* description = _description.Get())
        DoShow(description->GetTransform(), Duration, delay + 0.2f).OnComplete([this] { SetInteractable(true); });
    else
        SetInteractable(true);
    // The cup receives the view as a raw pointer, so _cupView must keep it alive; being declared
    // before _cup, it is also destroyed after it.
    _cupView = std::make_unique<CupEntityView>(static_cast<CupType>(Place()));
    _cup = std::make_unique<CupEntity>(_cupView.get());
    if (auto* container = _rewardContainer.Get()) container->Show(_cup.get(), false);
    if (auto* button = _continueButton.Get()) DoShow(button->GetTransform(), Duration, delay + 0.25f);
}

void ResultScreenCupReward::Continue() {
    SetInteractable(false);
    Hide();
}

void ResultScreenCupReward::Hide() {
    if (isHiding) return;
    SetInteractable(false);
    BeginHide();
    // Stops in-tweens still running, which would otherwise pull the scales up against the
    // out-tweens.
    KillTweens();
    for (Platform::Component* element : {static_cast<Platform::Component*>(_place.Get()), static_cast<Platform::Component*>(_caption.Get()),
                                         static_cast<Platform::Component*>(_continueButton.Get())})
        if (element) DoHide(element->GetTransform(), Duration, 0);
    // Null for the canvas: unlike the currency stage, this one raised no HUD elements over it.
    HideLastThenComplete(_description.Get(), nullptr);
}

}  // namespace Game
