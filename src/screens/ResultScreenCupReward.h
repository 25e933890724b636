#pragma once
// The result screen's stage of a design contest's cup: the place reached (1 gold, 2 silver,
// 3 bronze), its description and the cup in a reward container tinted for the place. It grants
// nothing; its continue button ends it.
#include <memory>
#include <string>
#include <vector>

#include "economy/RewardViews.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ResultScreenStageBase.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/WenButton.h"

namespace Game {

class CupEntity;
class CupEntityView;

/// The texts of one place.
struct CupRewardSettings {
    std::string _positionKey;
    std::string _descriptionKey;
    const std::string& PositionKey() const { return _positionKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
};

/// Runs when the input's stages list it. Main thread.
class ResultScreenCupReward final : public ResultScreenStageBase {
public:
    ResultScreenCupReward();
    ~ResultScreenCupReward() override;

    ResultScreenStageType StageType() const override { return ResultScreenStageType::CupReward; }
    /// Tints the container for the place. InvalidOperationException for a place without its
    /// settings element: the stage is left out.
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    /// Place at + 0.05, caption + 0.1, description + 0.2 (live once in), the cup, continue + 0.25.
    void Show(float delay) override;
    /// Once: everything scales out; completes when the description is out.
    void Hide() override;
    void Continue();
    void PrepareElements();

    std::int32_t Place() const { return _parameters.LiveOpsEventPlace; }
    const CupEntity* Cup() const { return _cup.get(); }

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _place;
    Platform::ObjectRef<Platform::RectTransform> _caption;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _description;
    Platform::ObjectRef<RewardContainerHandler> _rewardContainer;
    /// Element i for place i + 1.
    std::vector<CupRewardSettings> _cupRewardSettings;
    Platform::ObjectRef<Wendax::UI::WenButton> _continueButton;

protected:
    void Awake() override;

private:
    const CupRewardSettings& SettingsOfPlace() const;

    ResultScreenInput _parameters;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    std::unique_ptr<CupEntityView> _cupView;
    std::unique_ptr<CupEntity> _cup;
    Platform::Subscription _continueClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenCupReward, "Game.ResultScreenCupReward")
