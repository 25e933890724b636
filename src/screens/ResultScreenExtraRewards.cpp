#include "screens/ResultScreenExtraRewards.h"

#include <string>

#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"

namespace Game {

void ResultScreenExtraReward::Initialize(const ExtraLevelReward& extraLevelReward, float value) {
    const auto& culture = Platform::CultureCatalog::CurrentCulture();
    const char* prefix = extraLevelReward.type == ExtraLevelRewardType::ExtraMultipliedValue   ? "X"
                         : extraLevelReward.type == ExtraLevelRewardType::ExtraAdditionalValue ? "+"
                                                                                               : "";
    if (auto* extra = _extraValue.Get()) extra->SetText(Platform::Format(culture, "{0}{1}", std::string(prefix), extraLevelReward.extraValue));
    float shown = value;
    switch (extraLevelReward.type) {
        case ExtraLevelRewardType::ExtraMultipliedValue: shown = extraLevelReward.extraValue * value; break;
        case ExtraLevelRewardType::ExtraAdditionalValue: shown = extraLevelReward.extraValue + value; break;
        case ExtraLevelRewardType::FixValue: shown = extraLevelReward.extraValue; break;
        case ExtraLevelRewardType::Default: break;
    }
    if (auto* text = _value.Get()) text->SetText(Platform::Format(culture, "{0}", shown));
    if (auto* description = _extraDescription.Get()) description->SetKey(extraLevelReward.extraTextKey);
}

void ResultScreenExtraReward::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_extraValue);
    remap.Remap(_value);
    remap.Remap(_icon);
    remap.Remap(_extraDescription);
}

ResultScreenExtraReward* ResultScreenExtraRewardsFactory::CreateReward(const ExtraLevelReward& extraLevelReward, float value,
                                                                      Platform::Transform& root) const {
    for (const auto& entry : _elementsConfigs) {
        if (entry.rewardType != extraLevelReward.type) continue;
        for (const auto& config : entry.configs) {
            if (config.currency != extraLevelReward.currency) continue;
            const auto* rowTemplate = config.rewardTemplate.Get();
            if (!rowTemplate) return nullptr;
            auto& row = Platform::Object::Instantiate(*rowTemplate, &root);
            row.Initialize(extraLevelReward, value);
            return &row;
        }
        return nullptr;  // the first entry of the kind decides
    }
    return nullptr;
}

}  // namespace Game
