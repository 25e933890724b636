#pragma once
// The catalogue button whose first opening grants a reward, once per installation.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZentrikSdk {

/// Main thread. Shows its reward variant until the reward was granted, then the default one. The reward comes
/// when the native SDK reports the catalogue shown for "button_reward" (the SDK's one-shot
/// catalogue callback): the preference "QORCATALOGUE_REWARD_ENGINE" becomes 1, "zt_catalogue_reward"
/// is reported and the SDK configuration's qorCatalogueRewarded gets rewardText's number.
class QorCatalogueRewardButton final : public Platform::Component {
public:
    static constexpr const char* QORCATALOGUE_REWARD = "QORCATALOGUE_REWARD_ENGINE";
    static constexpr const char* SOURCE_TYPE_BUTTON = "button";
    static constexpr const char* SOURCE_TYPE_BUTTON_REWARD = "button_reward";
    static constexpr const char* EVENT_CLICK = "zt_catalogue_click";
    static constexpr const char* EVENT_OFFER = "zt_catalogue_offer";
    static constexpr const char* EVENT_REWARD = "zt_catalogue_reward";

    Platform::ObjectRef<Platform::GameObject> defaultQorCatalogue;
    Platform::ObjectRef<Platform::GameObject> rewardQorCatalogue;
    Platform::ObjectRef<Platform::Button> qorCatalogueButtonDefault;
    Platform::ObjectRef<Platform::Button> qorCatalogueButtonReward;
    Platform::ObjectRef<Platform::Image> rewardImage;
    std::shared_ptr<const Platform::Sprite> rewardSprite;
    Platform::ObjectRef<Platform::Text> rewardLabel;
    /// A whole number.
    std::string rewardText;

    /// 1 once the reward was granted, else 0.
    static int GetQorCatalogueReward();
    /// "button" once rewarded, else "button_reward".
    static std::string Source();
    void UpdateButtonState();
    void OpenQorCatalogue();
    void RewardUser(const std::string& placement);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Platform::Subscription _defaultClick;
    Platform::Subscription _rewardClick;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::QorCatalogueRewardButton, "ZentrikSdk.QorCatalogueRewardButton")
