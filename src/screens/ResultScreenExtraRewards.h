#pragma once
// A row of the result screen showing an extra level reward, and the factory that makes one from
// the row templates of the layout. Dormant: nothing in the game creates such a row.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/Currency.h"
#include "state/LevelRewardsSettings.h"

namespace Game {

/// A template row; every part may be missing. Main thread.
class ResultScreenExtraReward : public Platform::Component {
public:
    ResultScreenExtraReward() = default;
    ResultScreenExtraReward(const ResultScreenExtraReward&) = default;

    /// The extra value with its sign ("X" multiplied, "+" added, none otherwise), the value it
    /// makes of `value` (times, plus, the fixed value, or `value` unchanged) and the description key.
    void Initialize(const ExtraLevelReward& extraLevelReward, float value);
    Platform::RectTransform* IconTransform() const { return _icon.Get(); }

    Platform::ObjectRef<Platform::Text> _extraValue;
    Platform::ObjectRef<Platform::Text> _value;
    Platform::ObjectRef<Platform::RectTransform> _icon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _extraDescription;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenExtraReward>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// Row templates by kind of extra reward and currency. Main thread.
class ResultScreenExtraRewardsFactory : public Platform::Component {
public:
    struct RewardElementConfig {
        Currency currency = Currency::None;
        Platform::ObjectRef<ResultScreenExtraReward> rewardTemplate;
    };
    struct RewardElementConfigs {
        ExtraLevelRewardType rewardType = ExtraLevelRewardType::Default;
        std::vector<RewardElementConfig> configs;
    };

    /// A copy of the first template of the reward's kind and currency under `root`, initialised;
    /// null when the layout has none.
    ResultScreenExtraReward* CreateReward(const ExtraLevelReward& extraLevelReward, float value, Platform::Transform& root) const;

    std::vector<RewardElementConfigs> _elementsConfigs;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenExtraReward, "Game.ResultScreenExtraReward")
PLATFORM_TYPE_NAME(Game::ResultScreenExtraRewardsFactory, "Game.ResultScreenExtraRewardsFactory")
