/*
 * Polls mouse button 0 and the touches on each update, raising Tap once however many begin
 * together.
 */
#include "ui/kit/ScreenTapDetector.h"

#include "platform/input/Input.h"

namespace Wendax::UI {

void ScreenTapDetector::Update() {
    bool down = Platform::Input::GetMouseButtonDown(0);
    for (const auto& touch : Platform::Input::Touches()) down = down || touch.Phase == Platform::TouchPhase::Began;
    if (down) Tap.Raise();
}

}  // namespace Wendax::UI
