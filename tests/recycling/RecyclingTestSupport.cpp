/*
 * Sets up recycling for the tests and drives its screen. InstalledRecycling owns the record, the
 * settings, a controller over both, and a link that it places in the shared EconomyLinks; the link
 * finds the controller through a callback, so the controller can be replaced behind it. ScreenTest
 * adds this to the result screen fixture: it starts after the base, opens the screen through the
 * link, and runs frames until a condition holds. Teardown goes the other way, with the screen gone
 * before the controller it shows.
 */
#include "RecyclingTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

#include "economy/EconomyLinks.h"
#include "platform/data/RecordSerializer.h"

namespace RecyclingTests {

Game::RecyclingSettings TutorialSettings() {
    auto settings = Platform::RecordSerializer::FromJson<Game::RecyclingSettings>(R"({
        "_recyclingObjectsSettings": [{"_id": "recycling_object_0"}],
        "_recyclableResources": [10, 11, 12, 13, 14],
        "_usePredefinedRecyclingSettings": true,
        "_predefinedRecyclingSettings": [
            {"resourcesSettings": {"slots": [{"resource": 10, "count": 4}, {"resource": 13, "count": 6}]},
             "toolsSettings": {"slots": [{"resource": 20, "count": 1}, {"resource": 23, "count": 1}]}, "duration": 120},
            {"resourcesSettings": {"slots": [{"resource": 11, "count": 2}]}, "toolsSettings": {"slots": [{"resource": 21, "count": 1}]},
             "duration": 300},
            {"resourcesSettings": {"slots": [{"resource": 12, "count": 2}]}, "toolsSettings": {"slots": [{"resource": 24, "count": 1}]},
             "duration": 600}],
        "_randomRecyclingSettings": [{
            "resourcesSettings": {"slotsCountSettings": [{"count": 1, "weight": 1}],
                                  "slotResources": [{"resourceType": 10, "resourcesCount": {"x": 1, "y": 3}}]},
            "toolsSettings": {"slotsCountSettings": [{"count": 1, "weight": 1}], "tools": [{"resourceType": 20, "weight": 1}],
                              "toolExchangeValue": 1},
            "minDuration": 600, "maxDuration": 3600, "offsetSteps": [300]}],
        "_recyclingResourcePrice": {"currency": 0, "value": 1.5},
        "_skipRecyclingProcessPrice": 60})");
    // EXPECT_TRUE records a failure but carries on, so a failed parse returns default settings
    // instead of dereferencing an empty result.
    EXPECT_TRUE(settings);
    return settings ? std::move(*settings) : Game::RecyclingSettings{};
}

// The link must exist before Rebuild, which attaches the controller to it. Its callback captures
// `this` and reads _controller at the time of the call, so it follows each Rebuild. The other
// economy links are copied and installed again unchanged.
InstalledRecycling::InstalledRecycling(Game::RecyclingSettings settings) : _settings(std::move(settings)) {
    _link = std::make_shared<Game::RecyclingLink>([this] { return _controller.get(); });
    Rebuild();
    auto links = Game::EconomyLinks::Current();
    links.Recycling = _link;
    Game::EconomyLinks::Install(links);
}

InstalledRecycling::~InstalledRecycling() {
    auto links = Game::EconomyLinks::Current();
    // Another link may have been installed since; only this object's own is taken out.
    if (links.Recycling == _link) {
        links.Recycling = nullptr;
        Game::EconomyLinks::Install(links);
    }
    _controller.reset();
}

void InstalledRecycling::Rebuild() {
    // The old controller is disposed and destroyed before the new one is constructed, so two never
    // work on the same _data at once.
    if (_controller) _controller->Dispose();
    _controller.reset();
    _controller = std::make_unique<Game::RecyclingController>(_data, _settings);
    _link->Attach(*_controller);
}

}  // namespace RecyclingTests

#include "recycling/RecyclingScreenContent.h"
#include "ui/screens/UIScreenLayout.h"
#include "state/GameSaveData.h"

namespace RecyclingTests {

// RecyclingSettingsBlock is virtual and is called here rather than in a constructor, so an
// override can return a member of the derived fixture.
void ScreenTest::SetUp() {
    ResultScreenTest::SetUp();
    Game::RecyclingScreenContent::Register();
    recycling = std::make_unique<InstalledRecycling>(RecyclingSettingsBlock());
}

// Waits until the layout no longer finds the screen, since closing may take frames and the
// recycling under it is destroyed next.
void ScreenTest::TearDown() {
    if (auto* screen = Screen()) screen->ForceClose();
    StepUntil([] { return Wendax::UIScreenLayout::FindScreen<Game::RecyclingScreen>() == nullptr; });
    recycling.reset();
    ResultScreenTest::TearDown();
}

Game::GameHudNeighbours ScreenTest::HudNeighbours(Platform::GameObject& hudRoot) {
    button = &Game::UIRecyclingController::Build(hudRoot);
    return {.RecyclingControl = button};
}

Game::RecyclingScreen* ScreenTest::Open() {
    recycling->Link().OpenRecyclingScreen({});
    Game::RecyclingScreen* screen = nullptr;
    StepUntil([&] { return (screen = Screen()) != nullptr && screen->Controller(); });
    return screen;
}

// Goes from index to id to the controller's own lookup, which gives a record the test may change.
Game::RecyclingObject& ScreenTest::Record(std::int32_t index) {
    auto objects = Controller().GetRecyclingObjects();
    return *Controller().FindRecyclingObject(Controller().GetRecyclingObjectId(*objects.at(static_cast<std::size_t>(index))));
}

Game::UIRecyclingObject* ScreenTest::ObjectView(std::int32_t index) const {
    auto* screen = Screen();
    return screen && screen->Objects() ? screen->Objects()->At(index) : nullptr;
}

Game::UIRecyclingObjectSlot* ScreenTest::LoadingSlot(std::int32_t object, std::int32_t slot) const {
    auto* view = StateView<Game::UIRecyclingObjectLoadingState>(object);
    return view ? view->Slot(slot) : nullptr;
}

Game::UIRecyclingObjectSlot* ScreenTest::ToolSlot(std::int32_t object, std::int32_t slot) const {
    auto* view = StateView<Game::UIRecyclingObjectClaimState>(object);
    return view ? view->Slot(slot) : nullptr;
}

// Waits out the popup's transition as well, so a following press meets a popup at rest. A null
// slot, as the slot getters give without a view, returns false.
bool ScreenTest::Select(Game::UIRecyclingObjectSlot* slot) {
    if (!slot) return false;
    Press(slot->SlotButton());
    return StepUntil([&] { return Popup().IsOpen() && !Popup().InTransition(); });
}

// A closed screen counts as settled, and is tested first because Popup() dereferences the screen.
bool ScreenTest::Settle() {
    return StepUntil([&] {
        auto* screen = Screen();
        return !screen || (screen->FlyingParticles() == 0 && !Popup().InTransition());
    });
}

// The assertion leaves only this function: on a null button the test is marked failed, but the
// caller continues.
void ScreenTest::Press(Wendax::UI::WenButton* button) {
    ASSERT_NE(button, nullptr);
    button->Press();
}

std::int32_t ScreenTest::Held(Game::Currency currency) { return Game::GameSaveData::Instance()->GetCurrency(currency); }

void ScreenTest::Hold(Game::Currency currency, std::int32_t amount) {
    Game::GameSaveData::Instance()->SetCurrency(currency, amount, "test");
}

}  // namespace RecyclingTests
