#pragma once
// The progress panel of a single house room (contest rooms and the rooms of a house level): one
// bar at a time, for the first unfinished kind of work: trash, then stains, then the furniture
// (walls, floor and pins) or, in decoration mode, the decoration.
//   HouseRoomProgressText    the "{0}%" text of a progress
//   HouseRoom_TaskProgress   the trash or stains bar
//   HouseRoom_FurnitureProgress  the furniture bar with the room's icon
//   HouseRoom_DecorationProgress the decoration and extra-decoration fills
//   HouseRoomProgress        the panel
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/LevelHudPanels.h"
#include "gameplay/renovation/stage/IRenovationObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

class RenovationStage;

namespace HouseRoomProgressText {
/// p × 100 rounded up, after float noise within 1e-4 of a whole percent is dropped (0.6 gives
/// "60%", 0.991 "100%", 0.001 "1%").
std::int32_t Percent(float progress);
std::string Format(float progress);
}  // namespace HouseRoomProgressText

/// Every reference is optional. Main thread.
class HouseRoom_TaskProgress : public Platform::Component {
public:
    static constexpr float BounceScale = 1.25f;
    static constexpr float BounceTime = 0.7f;

    HouseRoom_TaskProgress() = default;
    /// A copy takes the scene settings, not the target.
    HouseRoom_TaskProgress(const HouseRoom_TaskProgress& other);

    Platform::ObjectRef<Platform::GameObject> trashIcon;
    Platform::ObjectRef<Platform::GameObject> trashTitle;
    Platform::ObjectRef<Platform::GameObject> stainIcon;
    Platform::ObjectRef<Platform::GameObject> stainTitle;
    Platform::ObjectRef<Platform::Image> fill;
    Platform::ObjectRef<Platform::Text> percentage;

    void ShowTrashTaskProgress(float progress, bool withAnimation);
    void ShowStainsTaskProgress(float progress, bool withAnimation);
    float TargetProgress() const { return _targetProgress; }
    /// The frame's step: the fill a tenth of the remaining way toward the target.
    void StepFill();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HouseRoom_TaskProgress>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Update() override { StepFill(); }
    void OnDestroy() override;

private:
    void ShowForm(Platform::GameObject* icon, Platform::GameObject* title, Platform::GameObject* otherIcon, Platform::GameObject* otherTitle);
    void ShowProgress(float progress, bool withAnimation);

    float _targetProgress = 0;
    bool _fillStarted = false;
};

/// The bar's visible progress is its width over `fullWidth`. Tweens carry the sub-panel as id and
/// run on unscaled time. Main thread.
class HouseRoom_FurnitureProgress : public Platform::Component {
public:
    static constexpr float MinVisibleProgress = 0.075f;
    static constexpr float MaxVisibleProgress = 1.0f;
    static constexpr float BarTime = 0.5f;
    static constexpr float FinishPopScale = 1.5f;
    static constexpr float FinishPopTime = 0.5f;

    HouseRoom_FurnitureProgress() = default;
    /// A copy takes the scene settings, not the targets.
    HouseRoom_FurnitureProgress(const HouseRoom_FurnitureProgress& other);

    Platform::ObjectRef<Platform::GameObject> finishBackground;
    Platform::ObjectRef<Platform::Image> roomIcon;
    Platform::ObjectRef<Platform::Text> percentage;
    Platform::ObjectRef<Platform::RectTransform> bar;
    float fullWidth = 600;

    void SetProgress(float progress, bool withAnimation);
    /// At least a 7.5 % sliver for any progress above 0; a fall, 0 or less is shown at once.
    void SetProgressWithAnimation(float progress);
    /// The exact value at once (clamped to 0..1, no minimum).
    void SetRoomProgressNow(float progress);
    void SetRoomIcon(const std::optional<std::string>& icon);

    float VisibleProgress() const;
    float TargetVisibleProgress() const { return _targetVisibleProgress; }
    /// 0.075 + (the current maximum − 0.075) × p clamped to 0..1 for p above 0, else 0.
    void SetTargetVisibleProgress(float progress);
    float LastRealTarget() const { return _lastRealTarget; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HouseRoom_FurnitureProgress>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void SetVisibleProgress(float progress);
    void SetText(float progress);

    float _currentMaxVisibleProgress = MaxVisibleProgress;
    float _lastRealTarget = 0;
    float _targetVisibleProgress = 0;
};

/// Tweens carry the sub-panel as id. Main thread.
class HouseRoom_DecorationProgress : public Platform::Component {
public:
    static constexpr float FillTime = 0.3f;
    static constexpr float CheckPopScale = 1.5f;
    static constexpr float CheckPopTime = 0.5f;

    HouseRoom_DecorationProgress() = default;
    HouseRoom_DecorationProgress(const HouseRoom_DecorationProgress& other) = default;

    Platform::ObjectRef<Platform::Image> fill;
    Platform::ObjectRef<Platform::GameObject> checkMark;
    Platform::ObjectRef<Platform::Image> extraFill;
    Platform::ObjectRef<Platform::GameObject> extraCheckMark;

    void SetProgress(float progress, float extraProgress, bool withAnimation);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HouseRoom_DecorationProgress>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void SetFill(Platform::Image* image, Platform::GameObject* check, float progress, bool withAnimation);
};

/// Scene component in the level HUD's HouseRoomProgress slot. Holds the stage and its objects as
/// the stage owns them (the panel is set up again for every room). Main thread.
class HouseRoomProgress : public Platform::Component, public IHouseRoomProgress {
public:
    /// The latest figures; progress values from 0 to 1.
    struct ProgressInfo {
        float Overal_NewProgress = 0;
        float Overal_PreviousProgress = 0;
        float Trash_Progress = 0;
        float Stains_Progress = 0;
        float Pins_Progress = 0;
        std::int32_t CompletedDecorationBoxes_NewCount = 0;
        std::int32_t CompletedDecorationBoxes_PreviousCount = 0;
        float Decorations_Progress = 0;
        float Decorations_ExtraProgress = 0;
    };

    HouseRoomProgress() = default;
    /// A copy takes the sub-panels and the timer, not the stage or the figures.
    HouseRoomProgress(const HouseRoomProgress& other);

    // IHouseRoomProgress
    /// InitRoomProgress with the icon of the stage's room type, then shown.
    bool ShowForStage(AbstractStage& stage) override;
    float RefreshRoomProgress(bool withAnimation) override { return UpdateRoomProgress(withAnimation).Overal_NewProgress; }

    Platform::ObjectRef<HouseRoom_TaskProgress> taskProgress;
    Platform::ObjectRef<HouseRoom_FurnitureProgress> furnitureProgress;
    Platform::ObjectRef<HouseRoom_DecorationProgress> decorationProgress;
    /// The contest timer, when the level canvas carries one.
    Platform::ObjectRef<Platform::Component> liveopsTimer;

    /// Remembers the stage, hides the timer, leaves decoration mode, takes the room icon, collects
    /// the stage's trash, stains and pins and updates without animation.
    void InitRoomProgress(RenovationStage& stage, const std::optional<std::string>& roomIcon);
    /// Hides the three sub-panels, computes the figures and shows the one bar that applies.
    ProgressInfo UpdateRoomProgress(bool withAnimation);
    void ShowDecorationProgressMode();
    bool DecorationMode() const { return _decorationMode; }
    void Show();
    void Hide();
    Platform::Component* LiveopsTimer() const { return liveopsTimer.Get(); }
    const ProgressInfo& Info() const { return _info; }

    /// Completed ÷ total steps of the objects (each counting at most its own steps), placeholders
    /// with a predefined object left out; 1 when there are no steps.
    static float ListProgress(const std::vector<IRenovationObject*>& objects);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HouseRoomProgress>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void CalculateProgress();

    ProgressInfo _info;
    std::vector<IRenovationObject*> _trash, _stains, _pins;
    RenovationStage* _stage = nullptr;
    bool _decorationMode = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::HouseRoom_TaskProgress, "Game.HouseRoom_TaskProgress")
PLATFORM_TYPE_NAME(Game::HouseRoom_FurnitureProgress, "Game.HouseRoom_FurnitureProgress")
PLATFORM_TYPE_NAME(Game::HouseRoom_DecorationProgress, "Game.HouseRoom_DecorationProgress")
PLATFORM_TYPE_NAME(Game::HouseRoomProgress, "Game.HouseRoomProgress")
