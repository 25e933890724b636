#pragma once
// What the game's HUD uses of the subsystems above the game layer: each implements the small
// interface here (the recycling button, the shaded hint) or the composition root installs a
// handler (the settings screen, the room's emoji).
#include <functional>
#include <string>

namespace Platform {
class RectTransform;
}

namespace Game {

/// The mode the settings screen opens in: on the map, or as the pause screen of a level.
enum class SettingsScreenMode : std::int32_t { Settings = 0, Pause = 1 };

/// The HUD's recycling button.
class IUIRecyclingController {
public:
    virtual ~IUIRecyclingController() = default;
    virtual void SetRecyclingButtonVisible(bool visible, bool animated) = 0;
};

/// A shade with a hole and a text over one UI element.
class IShadedHint {
public:
    virtual ~IShadedHint() = default;
    virtual void Show(Platform::RectTransform& target, bool trackTarget, const std::string& text,
                      std::function<void()> callback) = 0;
};

/// Handlers of the subsystems above; an empty one does nothing. Process-wide, set by the
/// composition root.
struct HudHandlers {
    std::function<void(SettingsScreenMode)> OpenSettingsScreen;
    /// Frees every emoji shown over the room's items.
    std::function<void()> FreeAllEmojies;
};

}  // namespace Game
