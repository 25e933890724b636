#pragma once
// Recycling as the running game has it, for the tests of its screen, button and walkthroughs: a
// controller over a record of the test's own and the economy's link over it, installed.
#include <memory>

#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"
#include "state/RecyclingData.h"
#include "state/RecyclingSettings.h"

namespace RecyclingTests {

constexpr const char* FirstObject = "recycling_object_0";

/// One object; the tutorial order paper 4 and plastic 6 for a saw and a hammer in 120 s, then
/// metal 2 for a plane and brick 2 for a scraper; skips at 60 s a gem; a random stage of one
/// slot of paper 1 to 3 for a saw.
Game::RecyclingSettings TutorialSettings();

/// Builds the controller when made (the player save, when a test needs one, comes first) and
/// installs the link as the economy's recycling; uninstalls it when it goes. Main thread.
class InstalledRecycling {
public:
    explicit InstalledRecycling(Game::RecyclingSettings settings = TutorialSettings());
    ~InstalledRecycling();
    InstalledRecycling(const InstalledRecycling&) = delete;
    InstalledRecycling& operator=(const InstalledRecycling&) = delete;

    /// A new controller over the same record, as a rebuild of the game layer makes it.
    void Rebuild();
    Game::RecyclingController& Controller() { return *_controller; }
    Game::RecyclingLink& Link() { return *_link; }
    Game::StandInRecyclingScreen& Screen() { return _link->Screen(); }
    const Game::RecyclingObject& First() const { return _data.RecyclingObjects.at(FirstObject); }

    Game::RecyclingData _data;
    Game::RecyclingSettings _settings;

private:
    std::unique_ptr<Game::RecyclingController> _controller;
    std::shared_ptr<Game::RecyclingLink> _link;
};

}  // namespace RecyclingTests
