/*
 * Puts the kit's stars bar behind the level HUD's progress interface, and turns the target calls
 * into debug lines that change nothing on the bar.
 */
#include "gameplay/renovation/hud/RoomStarsProgress.h"

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

// The separator depends on the text so far: {"a", "b"} gives "a, b", while an empty first tag adds
// nothing and {"", "b"} gives "b".
std::string Joined(const std::vector<std::string>& tags) {
    std::string text;
    for (const auto& tag : tags) text += (text.empty() ? "" : ", ") + tag;
    return text;
}

void Debug(const std::string& line) { Platform::Console::LogDebug("RoomStarsProgress: " + line); }

}  // namespace

void RoomStarsProgress::Initialize(float progress) {
    StarsProgress::Initialize(false);
    // true is noAnimation: the bar opens at its starting value instead of moving to it.
    StarsProgress::SetProgress(progress, true);
}

void RoomStarsProgress::Hide() { GetGameObject().SetActive(false); }

void RoomStarsProgress::InitTargets(const std::vector<std::string>& tags) { Debug("InitTargets " + Joined(tags)); }
void RoomStarsProgress::ShowOnlyTheseTargets(const std::vector<std::string>& tags) { Debug("ShowOnlyTheseTargets " + Joined(tags)); }
void RoomStarsProgress::HideAllTargets() { Debug("HideAllTargets"); }
void RoomStarsProgress::UpdateTargetState(const std::string& tag, bool isCompleted, bool isFailed) {
    Debug("UpdateTargetState " + tag + (isCompleted ? " completed" : "") + (isFailed ? " failed" : ""));
}
void RoomStarsProgress::ShowOnlyTheseTarget(const std::string& tag) { Debug("ShowOnlyTheseTarget " + tag); }

}  // namespace Game
