#pragma once
// The narrative as the economy and the game controller see it, in its least form.
#include <string>

#include "economy/IMissions.h"
#include "game/GameFlowLinks.h"

namespace Game {

/// No narrative step is built yet: no action is completed and none is due on the map.
class NarrativeController final : public INarrative, public INarrativeFlow {
public:
    bool IsNarrativeActionCompleted(const std::string&) const override;
    bool IsNarrativeActionCompletedInSession(const std::string&) const override;
    void AddNarrativeController() override {}
    void AddNarrativeActionsIfNeeded() override {}
};

}  // namespace Game
