#pragma once
// The tutorial-step event of analytics, also logged as "Tutorial step <name>".
#include <string>

namespace Game {

void TrackTutorialStep(const std::string& name);

}  // namespace Game
