/*
 * Keeps one process-wide set of subsystem links, built on first use, which Install replaces whole
 * and Reset empties.
 */
#include "game/GameFlowLinks.h"

#include <string>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Game {

namespace {

GameFlowLinks::Subsystems& Links() {
    static GameFlowLinks::Subsystems links;
    // Registered once, by the first call; the callback empties the links when the Game layer's
    // process state is reset.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { links = {}; });
    return links;
}

}  // namespace

void GameFlowLinks::Install(Subsystems subsystems) { Links() = std::move(subsystems); }

const GameFlowLinks::Subsystems& GameFlowLinks::Current() { return Links(); }

void GameFlowLinks::Reset() { Links() = {}; }

void GameFlowLinks::LogMissing(const char* link, const char* what) {
    Platform::Console::Log(std::string("GameManager: no ") + link + ", " + what + " skipped.");
}

}  // namespace Game
