#pragma once
// The pin of a house room: the state the house shows on it (shown or hidden, locked with its unlock
// level, the progress ring, the decoration mark) and its tap. In a level with a HUD it sits on a
// room pin the HUD's pin manager made, which draws that state on the level canvas and whose
// touch is the pin's tap; without one (a bare scene) it keeps the state alone.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "gameplay/customisation/UiPin.h"
#include "platform/scene/GameObject.h"

namespace Game {

/// Scene component on the pin's own object; main thread.
class HomeRoomPin : public Platform::Component {
public:
    Platform::Vector3 LinkedPosition;
    std::string RoomIcon;

    Platform::Event<>& Clicked() { return _clicked; }
    /// A tap: raised only while the pin is shown.
    void Click() {
        if (IsShown()) _clicked.Raise();
    }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }
    bool IsLocked() const { return _locked; }
    std::int32_t UnlockUserLevel() const { return _unlockUserLevel; }
    void SetLockedState(bool locked, std::int32_t unlockUserLevel) {
        _locked = locked;
        _unlockUserLevel = unlockUserLevel;
        if (auto* view = View()) view->SetLockedState(locked, unlockUserLevel);
    }
    void ShowPin(float delay) {
        if (auto* view = View()) view->ShowPin(delay);
        GetGameObject().SetActive(true);
        ++_timesShown;
    }
    void HidePin() {
        if (auto* view = View()) view->HidePin();
        GetGameObject().SetActive(false);
    }
    /// The room pin drawn on the level canvas, if the pin sits on one.
    UiRoomPin* View() const { return GetGameObject().GetComponent<UiRoomPin>(); }
    /// How many times ShowPin ran.
    std::int32_t TimesShown() const { return _timesShown; }
    float Progress = 0.0f;
    void SetProgress(float progress) {
        Progress = progress;
        if (auto* view = View()) view->SetProgress(progress);
    }
    bool DecorationStarted = false;
    bool RoomCompleted = false;
    void SetDecorationScoreProgress(bool isDecorStarted, bool isRoomCompleted) {
        DecorationStarted = isDecorStarted;
        RoomCompleted = isRoomCompleted;
        if (auto* view = View()) view->SetDecorationScoreProgress(isDecorStarted, isRoomCompleted, false);
    }
    /// Effects the pin plays: the completed burst, the unlock and the bounce.
    std::int32_t CompletedFxCount = 0, UnlockFxCount = 0, ShakeCount = 0;
    void ShowCompletedFX() {
        ++CompletedFxCount;
        if (auto* view = View()) view->ShowCompletedFX(false);
    }
    void ShowUnlockFX(float duration) {
        ++UnlockFxCount;
        if (auto* view = View()) view->ShowUnlockFX(duration);
    }
    void ShakeLockedState() {
        ++ShakeCount;
        if (auto* view = View()) view->ShakeLockedState();
    }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HomeRoomPin>(); }

private:
    Platform::Event<> _clicked;
    bool _locked = false;
    std::int32_t _unlockUserLevel = -1;
    std::int32_t _timesShown = 0;
};

}  // namespace Game
