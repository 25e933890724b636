#pragma once
// The way into a contest: its start popup (title, description, preview, countdown, rewards; free
// or for the contest's price) and the reward tile it shares with the leaderboard. The popup's
// scene is the content document "assets/Local/LiveopsEventStartPopup.json".
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/LiveOpsSettings.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Platform {
class Scene;
}

namespace Game {

namespace Contests {
class LiveOpsEvent;
}
class IEntity;

/// One reward tile: experience, or a reward of the shared model (a hidden one shows only its
/// hidden icon). Big tiles are 1.5 times the normal scale. Scene component; main thread.
class LiveopsRewardItem final : public Platform::Component {
public:
    static constexpr float BigScale = 1.5f;

    LiveopsRewardItem() = default;
    LiveopsRewardItem(const LiveopsRewardItem& other);

    void Initialize(std::int32_t xpAmount, bool bigState);
    void Initialize(const LiveOpsEventRewardSettings& eventReward, bool bigState);
    /// Scale 0, for an entrance.
    void AnimateInPreparation();
    void Hide();

    IEntity* Entity() const { return _entity.get(); }
    std::shared_ptr<IEntity> SharedEntity() const { return _entity; }
    /// The rectangle set on the template, else the tile's own.
    Platform::RectTransform* Rect();
    Platform::Vector3 TargetScale() const { return _targetScale; }

    Platform::ObjectRef<Platform::Image> _hidenIcon, _rewardIcon;
    Platform::ObjectRef<Platform::Text> _amount, _xpAmount;
    Platform::ObjectRef<Wendax::UI::RoundedRectImage> _background;
    Platform::ObjectRef<Platform::RectTransform> _xpContainer;
    Platform::ObjectRef<Platform::RectTransform> _rect;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LiveopsRewardItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void SetSize(bool bigState);

    std::shared_ptr<IEntity> _entity;
    Platform::Vector3 _targetScale{1, 1, 1};
};

namespace LiveopsRewardItems {
/// The experience tile, then one tile per reward in order, cloned from `templateItem` under `root`.
std::vector<LiveopsRewardItem*> Create(LiveopsRewardItem& templateItem, Platform::Transform& root, std::int32_t xp,
                                       const std::vector<LiveOpsEventRewardSettings>& rewards, bool bigState);
/// The tile's parts below `root`: "Background", "Hidden", "Icon", "Amount", "Xp" with "Xp/Amount".
LiveopsRewardItem& Build(Platform::GameObject& root);
}  // namespace LiveopsRewardItems

struct LiveopsEventStartPopupInput {
    std::shared_ptr<Wendax::UI::TimerController> TimerController;
    std::shared_ptr<Contests::LiveOpsEvent> LiveOpsEvent;
    Platform::Scene* SceneToUnload = nullptr;
};

/// Loaded as the scene "LiveopsEventStartPopup". Main thread.
class LiveopsEventStartPopup final : public Wendax::UIScreen<LiveopsEventStartPopup, LiveopsEventStartPopupInput> {
public:
    static constexpr const char* SceneName = "LiveopsEventStartPopup";
    static constexpr const char* Placement = "liveops_start_popup";
    static constexpr const char* Source = "liveops_panel";

    void StartEvent();
    void StartEventForPrice();
    void OpenTutorial();
    void InternalClose();
    void ForceClose() { InternalClose(); }
    void Close(const std::any& result) override;

    const std::vector<LiveopsRewardItem*>& RewardItems() const { return _rewardItems; }

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton, _shadeButton, _freeStartEventButton, _priceStartEventButton, _infoButton;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerView;
    Platform::ObjectRef<Platform::Image> _eventPreview, _priceButtonIcon;
    Platform::ObjectRef<Platform::Text> _priceButtonCount, _title, _description;
    Platform::ObjectRef<LiveopsRewardItem> _rewardTemplate;
    Platform::ObjectRef<Platform::RectTransform> _rewardRoot;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;

protected:
    void OnLoaded(const LiveopsEventStartPopupInput& parameters) override;
    void OnDestroy() override;

private:
    void TutorialActions();

    LiveopsEventStartPopupInput _parameters;
    std::vector<LiveopsRewardItem*> _rewardItems;
    std::vector<Platform::Subscription> _clicks;
    bool _closing = false;
};

namespace LiveOpsStartPopupContent {
/// Registers the popup's scene with the screen documents (the composition root calls it once).
void Register();
void BuildStartPopup(Platform::GameObject& root);
}  // namespace LiveOpsStartPopupContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LiveopsRewardItem, "Game.LiveopsRewardItem")
PLATFORM_TYPE_NAME(Game::LiveopsEventStartPopup, "Game.LiveopsEventStartPopup")
