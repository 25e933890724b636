/*
 * Grants bucks for a tidied room and plays a rising label for them, reusing labels through a pool.
 * The two public reward methods choose amount and placement, then GrantAndShow changes the save at
 * once and leaves the HUD counter to a callback. ShowCurrencyFeedback takes a label from the pool
 * or clones the template, calls Initialize and then Show. When the fade ends, the callback runs
 * first and ReturnToPool second. The balance is therefore right even if the label is never seen.
 */
#include "screens/RoomFeedbacks.h"

#include <utility>

#include "economy/FeedbacksLibrary.h"
#include "game/GameHudManager.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/CurrencyControl.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

constexpr float CounterTime = 0.5f;

}  // namespace

// --- the label

void RoomCurrencyFeedback::RemapReferences(const Platform::ObjectRemap& remap) {
    // A clone starts with copies of the template's references, so these must be turned to the
    // clone's own parts. The surface and the cameras are left out because Initialize sets them for
    // each showing.
    remap.Remap(_root);
    remap.Remap(_canvasGroup);
    remap.Remap(_currencyValue);
}

void RoomCurrencyFeedback::Initialize(int value, const Platform::Transform& target, Platform::RectTransform* surface,
                                      Platform::Camera* uiCamera, Platform::Camera* worldCamera) {
    if (auto* text = _currencyValue.Get()) text->SetText("+" + std::to_string(value));
    _surface = surface;
    _uiCamera = uiCamera;
    _worldCamera = worldCamera;
    if (worldCamera) {
        // The target is projected once and just its screen point is kept, so the label needs
        // nothing from the removed object afterwards. UpdatePosition, run again in each
        // LateUpdate, maps this same point onto the surface.
        const Vector3 screen = worldCamera->WorldToScreenPoint(target.Position());
        _targetPosition = {screen.x, screen.y};
    }
    UpdatePosition();
}

void RoomCurrencyFeedback::UpdatePosition() {
    auto* surface = _surface.Get();
    auto* root = _root.Get();
    if (!surface || !root) return;
    Platform::Vector2 local;
    if (Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*surface, _targetPosition, _uiCamera.Get(), local))
        root->SetAnchoredPosition(local);
}

void RoomCurrencyFeedback::KillTweens() { Tw::Tweens::Kill(this); }

void RoomCurrencyFeedback::Show(std::function<void(RoomCurrencyFeedback&)> feedback) {
    // Stops tweens left from an earlier showing, which share this id and would write to the same
    // transform.
    KillTweens();
    auto* group = _canvasGroup.Get();
    if (!group) {
        // With no canvas group there is nothing to animate, but the feedback still runs, so the
        // counter is updated and the label goes back to the pool.
        if (feedback) feedback(*this);
        return;
    }
    auto& transform = group->GetTransform();
    // A reused label ended its last run 200 up, at scale 2 and alpha 0, so all three are reset
    // before the tweens start.
    transform.SetLocalPosition(Vector3::zero);
    transform.SetLocalScale(Vector3::one);
    group->SetAlpha(1.0f);
    Platform::ObjectRef<Platform::GameObject> object(&group->GetGameObject());
    // Only y is driven; x and z are read afresh at each step and written back. The lambdas hold an
    // ObjectRef, so a destroyed label reads as 0 and is not written to.
    Tw::Tweens::To<float>([object] { return object ? object->GetTransform().LocalPosition().y : 0.0f; },
                          [object](float y) {
                              if (!object) return;
                              auto position = object->GetTransform().LocalPosition();
                              position.y = y;
                              object->GetTransform().SetLocalPosition(position);
                          },
                          RiseHeight, RiseTime)
        .SetEase(Tw::Ease::OutSine)
        .SetUpdate(true)
        .SetId(this);
    Wendax::UI::UITweens::LocalScaleTo(transform, Vector3::one * RiseScale, RiseTime).SetEase(Tw::Ease::OutSine).SetUpdate(true).SetId(this);
    Platform::ObjectRef<RoomCurrencyFeedback> self(this);
    // The delay equals the rise time: the label climbs from 0 to 0.5 s, fades from 0.5 to 1.0 s,
    // and the feedback comes at about 1.0 s.
    Wendax::UI::UITweens::AlphaTo(*group, 0.0f, RiseTime)
        .SetDelay(RiseTime)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, feedback = std::move(feedback)] {
            if (self && feedback) feedback(*self);
        });
}

// --- the controller

const std::map<LevelType, std::string> RoomFeedbacksController::TrashPlacements = {
    {LevelType::Default, "room_remove_trash"}, {LevelType::Sorting, "room_remove_trash_sorting"}, {LevelType::Vip, "room_remove_trash_vip"}};
const std::map<LevelType, std::string> RoomFeedbacksController::OldFurniturePlacements = {
    {LevelType::Default, "room_remove_old_furniture"},
    {LevelType::Sorting, "room_remove_old_furniture_sorting"},
    {LevelType::Vip, "room_remove_old_furniture_vip"}};

// The result refers into the map that was passed, so that map must outlive its use. Both maps must
// keep a Default entry, since at() throws without one.
const std::string& RoomFeedbacksController::PlacementFor(const std::map<LevelType, std::string>& placements, LevelType levelType) {
    if (const auto found = placements.find(levelType); found != placements.end()) return found->second;
    Platform::Console::LogWarning("RoomFeedbacksController: no reward placement for the level type " + LevelTypeInfo::Name(levelType) +
                                  "; the Default one is used.");
    return placements.at(LevelType::Default);
}

void RoomFeedbacksController::ShowRemoveTrashFeedback(const Platform::Transform& target, Platform::Camera* worldCamera, LevelType levelType) {
    const auto* settings = GameSettings::Instance();
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = feedbacks->RemoveStuffReward()) feedback->Play(nullptr, true);
    // Without settings the amount is 0; the grant and the label still go ahead, and the label
    // reads "+0".
    GrantAndShow(settings ? settings->RemoveTrashAmount() : 0, PlacementFor(TrashPlacements, levelType), target, worldCamera);
}

void RoomFeedbacksController::ShowRemoveOldFurnitureFeedback(const Platform::Transform& target, Platform::Camera* worldCamera,
                                                             LevelType levelType) {
    const auto* settings = GameSettings::Instance();
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = feedbacks->RemoveFurnitureReward()) feedback->Play(nullptr, true);
    GrantAndShow(settings ? settings->RemoveOlfFurnitureAmount() : 0, PlacementFor(OldFurniturePlacements, levelType), target, worldCamera);
}

void RoomFeedbacksController::GrantAndShow(int amount, const std::string& placement, const Platform::Transform& target,
                                           Platform::Camera* worldCamera) {
    // The save changes before the label starts, while the counter reads the balance when the label
    // ends. If two rewards of 5 are granted on a balance of 100 before the first label finishes,
    // that label already sends the counter to 110.
    if (auto* save = GameSaveData::Instance()) save->ChangeBucks(amount, placement);
    ShowCurrencyFeedback(amount, target, worldCamera, [] {
        auto* hud = GameHudManager::Instance();
        auto* save = GameSaveData::Instance();
        if (auto* counter = hud && save ? hud->GetCurrencyControl(Currency::Bucks) : nullptr)
            counter->SetValueTo(save->GetCurrency(Currency::Bucks), CounterTime);
    });
}

void RoomFeedbacksController::ShowCurrencyFeedback(int value, const Platform::Transform& target, Platform::Camera* worldCamera,
                                                   std::function<void()> callback) {
    RoomCurrencyFeedback* label = nullptr;
    auto* shownRoot = _feedbacksRoot.Get();
    if (_feedbacks.empty()) {
        auto* templ = _currencyFeedbackTemplate.Get();
        if (!templ) {
            Platform::Console::LogError("RoomFeedbacksController: there is no label template; the reward is not shown.");
            // The reward is already in the save when GrantAndShow calls this, so the callback runs
            // even without a label to bring the counter up to date.
            if (callback) callback();
            return;
        }
        label = &Platform::Object::Instantiate(*templ, shownRoot ? &shownRoot->GetTransform() : nullptr);
    } else {
        label = _feedbacks.back().Get();
        _feedbacks.pop_back();
        // A pooled label may have been destroyed meanwhile. Its entry is already popped, so each
        // retry shortens the pool until a live label turns up or a new one is cloned.
        if (!label) return ShowCurrencyFeedback(value, target, worldCamera, std::move(callback));
        label->GetGameObject().SetActive(true);
        if (shownRoot) label->GetTransform().SetParent(&shownRoot->GetTransform(), false);
    }
    label->Initialize(value, target, _surface.Get(), _uiCamera.Get(), worldCamera);
    Platform::ObjectRef<RoomFeedbacksController> self(this);
    // The callback does not depend on the controller; only the return to the pool is skipped when
    // the controller is gone.
    label->Show([self, callback = std::move(callback)](RoomCurrencyFeedback& shown) {
        if (callback) callback();
        if (self) self->ReturnToPool(shown);
    });
}

// Call this once for each showing. There is no check for duplicates, and a label pooled twice
// could be handed to two rewards at the same time.
void RoomFeedbacksController::ReturnToPool(RoomCurrencyFeedback& feedback) {
    if (auto* idle = _cachedFeedbacksRoot.Get()) feedback.GetTransform().SetParent(&idle->GetTransform(), false);
    feedback.GetGameObject().SetActive(false);
    _feedbacks.emplace_back(&feedback);
}

}  // namespace Game
