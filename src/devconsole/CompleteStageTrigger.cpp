/*
 * Turns the touch count of successive polls into a single pulse when it reaches the required
 * number.
 */
#include "devconsole/CompleteStageTrigger.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace Vornis::DevConsole {

bool CompleteStageTrigger::Poll() {
    const auto& touches = Platform::Input::Touches();
    const auto onScreen = std::count_if(touches.begin(), touches.end(), [](const Platform::Touch& touch) {
        return touch.Phase != Platform::TouchPhase::Ended && touch.Phase != Platform::TouchPhase::Canceled;
    });
    const bool down = onScreen >= RequiredTouches;
    // Counts of 2, 3, 4 and 3 on successive polls fire only on the second.
    const bool fired = down && !_wasDown;
    _wasDown = down;
    return fired;
}

}  // namespace Vornis::DevConsole
