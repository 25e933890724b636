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
    const Game::RecyclingObject& First() const { return _data.RecyclingObjects.at(FirstObject); }

    Game::RecyclingData _data;
    Game::RecyclingSettings _settings;

private:
    std::unique_ptr<Game::RecyclingController> _controller;
    std::shared_ptr<Game::RecyclingLink> _link;
};

}  // namespace RecyclingTests

#include <functional>

#include "recycling/RecyclingScreen.h"
#include "recycling/UIRecyclingController.h"
#include "screens/ResultScreenTestSupport.h"

namespace RecyclingTests {

/// The shipped recycling screen over the test's recycling, with the screen framework, the HUD
/// and its recycling button; frames of 10 ms.
class ScreenTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;
    Game::GameHudNeighbours HudNeighbours(Platform::GameObject& hudRoot) override;
    /// The recycling settings the test runs on (default: TutorialSettings).
    virtual Game::RecyclingSettings RecyclingSettingsBlock() const { return TutorialSettings(); }

    /// Opens the screen through the economy's recycling and runs frames until it is shown.
    Game::RecyclingScreen* Open();
    Game::RecyclingScreen* Screen() const { return Game::RecyclingScreen::Current(); }
    Game::RecyclingController& Controller() { return recycling->Controller(); }
    Game::RecyclingObject& Record(std::int32_t index = 0);
    Game::UIRecyclingObject* ObjectView(std::int32_t index = 0) const;
    template <class T>
    T* StateView(std::int32_t index = 0) const {
        auto* object = ObjectView(index);
        return object ? object->View<T>() : nullptr;
    }
    /// Slot `slot` of the object's loading view (or its claim view).
    Game::UIRecyclingObjectSlot* LoadingSlot(std::int32_t object, std::int32_t slot) const;
    Game::UIRecyclingObjectSlot* ToolSlot(std::int32_t object, std::int32_t slot) const;
    Game::RecyclingResourceLoadPopup& Popup() const { return *Screen()->LoadPopup(); }
    /// Taps the slot and runs frames until the popup has opened.
    bool Select(Game::UIRecyclingObjectSlot* slot);
    /// Frames until no particle flies and no popup moves.
    bool Settle();
    static void Press(Wendax::UI::WenButton* button);
    static std::int32_t Held(Game::Currency currency);
    static void Hold(Game::Currency currency, std::int32_t amount);

    std::unique_ptr<InstalledRecycling> recycling;
    Game::UIRecyclingController* button = nullptr;
};

}  // namespace RecyclingTests
