#pragma once
// What the level's input asks of the layers above it: the running level, its HUD's hold
// indicator, the tutorial's shade and touch blockers, and the game's sponge. The upper layers
// implement these and install them; each is null until installed. Main thread.
#include <functional>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
class ParticleSystem;
}  // namespace Platform

namespace Game {

class RoomCamera;

/// The HUD ring that fills while something is held; it hides itself a frame after its last Show.
class ITapAndHoldIndicator {
public:
    virtual ~ITapAndHoldIndicator() = default;
    /// At a world point, filled by `progress` (0 to 1).
    virtual void Show(Platform::Vector3 worldPos, float progress) = 0;
    virtual void Hide() = 0;
};

/// The running level.
class IInputLevel {
public:
    virtual ~IInputLevel() = default;
    static IInputLevel* Current();
    static void SetCurrent(IInputLevel* level);

    /// Null when the scene has none.
    virtual Game::RoomCamera* RoomCamera() const = 0;
    /// House and contest levels: a still item held long enough leaves the room.
    virtual bool AllowRemoveStuffWithTapAndHold() const = 0;
    /// Null while the HUD has none.
    virtual ITapAndHoldIndicator* TapAndHoldIndicator() const = 0;
    /// The development shortcut that completes the level (keys Space, 1 to 5).
    virtual void ForDebugConsole_TryToAutoComplete(Platform::KeyCode key, bool almostComplete) = 0;
};

/// The tutorial's shade and the touch-blocking rectangles of the UI.
class ITouchBlockers {
public:
    virtual ~ITouchBlockers() = default;
    static ITouchBlockers* Current();
    static void SetCurrent(ITouchBlockers* blockers);

    virtual bool ShadeIsActive() const = 0;
    /// Whether a blocker covers the screen point (pixels).
    virtual bool BlockTouch(Platform::Vector2 screenPos) const = 0;
};

/// The game's cleaning sponge cursor and its particle effect.
class ISponge {
public:
    virtual ~ISponge() = default;
    static ISponge* Current();
    static void SetCurrent(ISponge* sponge);

    virtual Platform::GameObject* Sponge() const = 0;
    virtual Platform::ParticleSystem* SpongeFx() const = 0;
    /// The cleaning sound, unless it is still playing.
    virtual void PlayCleanDirt() = 0;
};

/// Whether the scene was loaded only to take a room screenshot (the level then takes no input).
/// The contests install the query; without one it is false.
void SetRoomScreenshotModeQuery(std::function<bool()> query);
bool HasRoomScreenshotModeQuery();
bool LoadRoomForScreenshotMode();

}  // namespace Game
