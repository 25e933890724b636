// The economy's recycling: the controller of the current build, its state changes heard across
// rebuilds, nothing without a controller, and the reminders' view of the objects.
#include "recycling/RecyclingLink.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecyclingTestSupport.h"
#include "economy/EconomyLinks.h"
#include "game/GameLayerBindings.h"
#include "platform/core/Console.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Game;
using State = RecyclingObjectState;
using RecyclingTests::FirstObject;

// The frame loop comes up before the save data provider is set, and the links are reset before the
// loop goes down, so what a test puts into the economy's links does not reach the next test.
class RecyclingLinkTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    }
    void TearDown() override {
        EconomyLinks::Reset();
        FrameLoopTest::TearDown();
    }
};

TEST_F(RecyclingLinkTest, TheLinkAnswersWithTheCurrentControllerAndRelaysItsChangesAcrossRebuilds) {
    RecyclingTests::InstalledRecycling recycling;
    auto* link = EconomyLinks::Recycling();
    ASSERT_EQ(link, &recycling.Link());
    std::vector<std::pair<std::string, State>> heard;
    // The subscription lives in a local declared after the list it writes to, so it ends before
    // the list is destroyed.
    auto listening =
        link->StateChanged().Subscribe([&](const std::string& id, State state) { heard.emplace_back(id, state); });
    link->UnlockRecyclingObject(FirstObject);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{FirstObject, State::Loading}}));
    EXPECT_EQ(link->GetRecyclingObject(FirstObject), &recycling.First());
    EXPECT_EQ(link->GetFirstOrDefaultUnlockedRecyclingObject(), &recycling.First());
    EXPECT_EQ(link->GetRecyclingObjectId(recycling.First()), FirstObject);
    EXPECT_TRUE(link->IsRecyclingUnlocked());
    EXPECT_TRUE(link->IsRecyclingAvailable()) << "the tutorial order";

    // A rebuild: the listener hears the new controller, and the old one is gone from the link.
    auto* before = &recycling.Controller();
    // The listener subscribed to the link and not to the controller, which is why it needs no new
    // subscription here.
    recycling.Rebuild();
    ASSERT_NE(&recycling.Controller(), before);
    // Forgets whatever was heard up to and during the rebuild, so the list below holds just the
    // changes made by the loads.
    heard.clear();
    auto& object = *recycling.Controller().FindRecyclingObject(FirstObject);
    // The order has two slots, and filling the first leaves the object loading; the second fill
    // completes the order, so one change to Processing is heard and not two.
    for (std::int32_t slot = 0; slot < 2; ++slot)
        recycling.Controller().LoadResources(object, slot,
                                             object.TargetResources[static_cast<std::size_t>(slot)].count);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{FirstObject, State::Processing}}));
    EXPECT_EQ(link->GetRecyclingObjectsCount(State::Processing), 1);
}

TEST_F(RecyclingLinkTest, WithoutAControllerNothingIsThereAndCommandsAreDroppedWithALine) {
    // The link gets its controller from a function it is given, so one that returns null stands
    // for a build without recycling, and nothing needs to be installed.
    RecyclingLink link([]() -> RecyclingController* { return nullptr; });
    Platform::ConsoleCapture console;
    EXPECT_FALSE(link.IsRecyclingUnlocked());
    EXPECT_FALSE(link.IsRecyclingAvailable());
    EXPECT_EQ(link.GetFirstOrDefaultUnlockedRecyclingObject(), nullptr);
    EXPECT_TRUE(link.GetRecyclingObjects().empty());
    EXPECT_EQ(link.GetAvailableRecyclingObjectsCount(), 0);
    link.UnlockRecyclingObject(FirstObject);
    link.AddRecyclingResource(Currency::Paper, 2, {}, "recycle_step");
    // The unlock and the added resource each write the line once. The count covers the whole
    // capture, so it also shows that the five queries before them wrote no such line.
    EXPECT_EQ(console.Count("no recycling runs now"), 2u);
    bool closed = false;
    EXPECT_FALSE(link.OpenRecyclingScreen(RecyclingScreenInput{}, {})) << "no screen without recycling";
    link.OpenRecyclingScreen([&] { closed = true; });
    EXPECT_TRUE(closed) << "told at once";
    std::vector<bool> reports;
    // A tutorial that cannot be shown still reports, with false and exactly once, so a flow
    // waiting on the callback can go on.
    link.ShowLoadResourceTutorial(0, 0, [&](bool done) { reports.push_back(done); });
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(RecyclingLinkTest, TheRemindersSeeEachObjectsStateStartAndDuration) {
    GameLayerBindings bindings;
    EXPECT_FALSE(bindings.GetRecyclingObjects().has_value()) << "no recycling";
    RecyclingTests::InstalledRecycling recycling;
    recycling.Controller().UnlockRecyclingObject(FirstObject);
    auto& object = *recycling.Controller().FindRecyclingObject(FirstObject);
    // Four and six are the full counts of the two slots, so the second call starts the processing
    // and with it the start time compared below.
    recycling.Controller().LoadResources(object, 0, 4);
    recycling.Controller().LoadResources(object, 1, 6);
    const auto objects = bindings.GetRecyclingObjects();
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->size(), 1u);
    EXPECT_EQ((*objects)[0].State, ILocalNotificationsGame::RecyclingObjectState::Processing);
    EXPECT_EQ((*objects)[0].RecyclingStartTime, object.RecyclingStartTime);
    EXPECT_EQ((*objects)[0].RecyclingDuration, 120);
}

}  // namespace
