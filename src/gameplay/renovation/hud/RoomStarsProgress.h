#pragma once
// The stars bar of ordinary renovation levels: the kit's stars bar as the level HUD's
// IRoomStarsProgress, which the level starts at 0, moves with the stage's progress and reads when
// the level completes.
//   RenovationRoomProgressItem   a star of the bar (nothing of its own)
//   RoomStarsProgress            the bar
#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelHudPanels.h"
#include "ui/kit/StarsProgress.h"

namespace Game {

class RenovationRoomProgressItem : public Wendax::UI::StarsProgressItem {
protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RenovationRoomProgressItem>(*this); }
};

/// Scene component in the level HUD's RoomStarsProgress slot; main thread.
class RoomStarsProgress : public Wendax::UI::StarsProgress, public IRoomStarsProgress {
public:
    RoomStarsProgress() = default;
    RoomStarsProgress(const RoomStarsProgress&) = default;

    // IRoomStarsProgress
    /// Makes the stars and shows `progress` at once.
    void Initialize(float progress) override;
    void SetProgress(float progress, bool noAnimation) override { StarsProgress::SetProgress(progress, noAnimation); }
    float Progress() const override { return StarsProgress::Progress(); }

    float GetProgress() const { return Progress(); }
    /// Deactivates the bar.
    void Hide();

    // Targets: no level shows them; each writes a debug line naming its tags.
    void InitTargets(const std::vector<std::string>& tags);
    void ShowOnlyTheseTargets(const std::vector<std::string>& tags);
    void HideAllTargets();
    void UpdateTargetState(const std::string& tag, bool isCompleted, bool isFailed);
    void ShowOnlyTheseTarget(const std::string& tag);
    bool IsTargetVisible(const std::string& /*tag*/) const { return false; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoomStarsProgress>(*this); }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationRoomProgressItem, "Game.RenovationRoomProgressItem")
PLATFORM_TYPE_NAME(Game::RoomStarsProgress, "Game.RoomStarsProgress")
