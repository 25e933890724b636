#pragma once
// Building blocks of the stock splash templates.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Wendax::SplashCanvas {

/// Above every screen canvas, so nothing shows over the splash.
constexpr int SortingOrder = 32767;
constexpr int ProductNameFontSize = 64;

/// Makes `root` a full-screen overlay canvas and returns the group that fades it.
Platform::CanvasGroup& Build(Platform::GameObject& root);
/// A child of `root` whose rectangle fills the parent's.
Platform::GameObject& AddStretchedChild(Platform::GameObject& root, std::string name);

}  // namespace Wendax::SplashCanvas
