#pragma once
// The screen pin of a house room, in its least form: the state the house shows on it (shown or
// hidden, locked with its unlock level, the progress ring, the decoration mark) and its tap. The
// pin's look on the level canvas comes with the pin manager.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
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
    }
    void ShowPin(float /*delay*/) {
        GetGameObject().SetActive(true);
        ++_timesShown;
    }
    void HidePin() { GetGameObject().SetActive(false); }
    /// How many times ShowPin ran.
    std::int32_t TimesShown() const { return _timesShown; }
    float Progress = 0.0f;
    bool DecorationStarted = false;
    bool RoomCompleted = false;
    void SetDecorationScoreProgress(bool isDecorStarted, bool isRoomCompleted) {
        DecorationStarted = isDecorStarted;
        RoomCompleted = isRoomCompleted;
    }
    /// Effects the pin plays: the completed burst, the unlock and the bounce.
    std::int32_t CompletedFxCount = 0, UnlockFxCount = 0, ShakeCount = 0;
    void ShowCompletedFX() { ++CompletedFxCount; }
    void ShowUnlockFX(float /*duration*/) { ++UnlockFxCount; }
    void ShakeLockedState() { ++ShakeCount; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HomeRoomPin>(); }

private:
    Platform::Event<> _clicked;
    bool _locked = false;
    std::int32_t _unlockUserLevel = -1;
    std::int32_t _timesShown = 0;
};

}  // namespace Game
