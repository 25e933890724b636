#pragma once
// The interface's colours and the sprites they tint: every screen's panels, texts and buttons take
// theirs from here, so that a text reads on what lies under it (contrast 4.5 : 1 or more).
#include "platform/math/Color.h"

namespace Wendax::UI::UiColours {

/// Texts on panels and light backgrounds.
inline constexpr Platform::Color Ink{0.169f, 0.149f, 0.251f, 1};
/// Second-rank texts on panels (captions, hints).
inline constexpr Platform::Color InkSoft{0.29f, 0.267f, 0.345f, 1};
/// Texts on buttons and on the shades over the game.
inline constexpr Platform::Color OnDark{1, 1, 1, 1};
/// A popup's window and a screen's panel.
inline constexpr Platform::Color Paper{1, 0.98f, 0.949f, 1};
/// A row or card inside a panel.
inline constexpr Platform::Color Card{0.953f, 0.933f, 0.902f, 1};
/// Buttons: the main action, going on, a choice to think twice about, and a quiet one.
inline constexpr Platform::Color Primary{0.122f, 0.42f, 0.78f, 1};
inline constexpr Platform::Color Confirm{0.161f, 0.49f, 0.2f, 1};
inline constexpr Platform::Color Danger{0.776f, 0.157f, 0.157f, 1};
inline constexpr Platform::Color Quiet{0.373f, 0.42f, 0.478f, 1};
/// A switch's track when off and on.
inline constexpr Platform::Color SwitchOff{0.373f, 0.42f, 0.478f, 1};
inline constexpr Platform::Color SwitchOn{0.161f, 0.49f, 0.2f, 1};

/// The near-white sprites the colours tint: a panel and a button that stretch by their borders.
inline constexpr const char* PanelSprite = "popup_window";
inline constexpr const char* CardSprite = "panel";
inline constexpr const char* ButtonSprite = "button";
inline constexpr const char* CloseSprite = "close_button";
inline constexpr const char* BackSprite = "back_button";

}  // namespace Wendax::UI::UiColours
