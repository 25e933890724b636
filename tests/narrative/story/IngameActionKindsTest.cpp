// The action kinds on the queue: the contests' handshake ahead of everything, map-camera moves and
// their waits, the event pass screen's delay and input, equality of kinds, and targets that are gone.
#include "narrative/actions/IngameActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/MapObjectsController.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "map/InputsHelper.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "economy/EconomyTestSupport.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/UIScreenLayout.h"
#include "StoryTestSupport.h"

namespace {

using namespace Game;
using StoryTests::FakeMap;
using StoryTests::Journal;
using StoryTests::Now;

/// Journals its execution and completes when told.
class Probe final : public IngameAction {
public:
    Probe(std::string name, std::int32_t priority, Journal& journal) : IngameAction(IngameLocationType::Map), _name(std::move(name)), _priority(priority), _journal(journal) {}
    std::int32_t Priority() const override { return _priority; }
    void Execute() override {
        _journal.push_back(_name);
        SetCompleted();
    }
    std::string Name() const override { return _name; }

private:
    std::string _name;
    std::int32_t _priority;
    Journal& _journal;
};

class OtherScreen : public Platform::Component, public Wendax::IUIScreen {
public:
    int Order() const override { return 0; }
    void SetOrder(int) override {}
    float PlaneDistance() const override { return 0.0f; }
    void SetPlaneDistance(float) override {}
};

class PreviewScreen final : public OtherScreen, public IContestsScreenshotPreviewScreen {};

class IngameActionKindsTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto& object = Platform::GameObject::Create("GameManager");
        host = &object.AddComponent<StoryTests::StoryHost>();
        queue = std::make_unique<IngameActionsScheduler>([this] { return host; });
        NarrativeEnvironment environment;
        environment.Map = [this]() -> INarrativeMap* { return mapShown ? &map : nullptr; };
        environment.MapObjects = [this] { return objects.get(); };
        environment.ShowEventScreen = [this](std::int32_t screen, const std::string& id, std::function<void()> closed) {
            journal.push_back("event screen " + std::to_string(screen) + " " + id);
            eventClosed = std::move(closed);
        };
        NarrativeEnvironment::Install(std::move(environment));
    }
    void TearDown() override {
        queue->Deinit();
        EconomyTest::TearDown();
    }
    /// Frames until the action completes; its seconds from now, or -1 after `limit`.
    double Until(const IngameAction& action, double limit = 5.0) {
        const double start = Now();
        while (!action.IsCompleted() && Now() - start < limit) RunFrames(1);
        return action.IsCompleted() ? Now() - start : -1.0;
    }

    StoryTests::StoryHost* host = nullptr;
    std::unique_ptr<IngameActionsScheduler> queue;
    Journal journal;
    FakeMap map{journal};
    bool mapShown = true;
    std::unique_ptr<MapObjectsController> objects;
    std::function<void()> eventClosed;
};

TEST_F(IngameActionKindsTest, SlotsHandshakeRunsFirstEachTimeItIsQueuedAndOverTheScreenshotPreview) {
    auto& screens = Platform::GameObject::Create("Screens");
    auto& preview = screens.AddComponent<PreviewScreen>();
    auto& other = screens.AddComponent<OtherScreen>();
    Wendax::UIScreenLayout::AddScreen(preview);
    Wendax::UIScreenLayout::AddScreen(other);
    queue->AddAction(std::make_shared<Probe>("highest", 32, journal));
    auto first = std::make_shared<LiveOpsSlotsStateUpdateAction>();
    auto second = std::make_shared<LiveOpsSlotsStateUpdateAction>();
    queue->AddAction(first);
    queue->AddAction(second);
    EXPECT_EQ(queue->Actions().size(), 3u);
    queue->SetLocation(IngameLocationType::Map);
    RunFrames(2);
    EXPECT_TRUE(first->IsExecutionStarted());
    EXPECT_FALSE(second->IsExecutionStarted());
    first->Complete();
    RunFrames(2);
    EXPECT_TRUE(second->IsExecutionStarted());
    second->Complete();
    RunFrames(2);
    // The other action counts both screens; with one of them gone it runs.
    EXPECT_TRUE(journal.empty());
    Wendax::UIScreenLayout::RemoveScreen(other);
    RunFrames(2);
    EXPECT_EQ(journal, Journal{"highest"});
    Wendax::UIScreenLayout::RemoveScreen(preview);
}

TEST_F(IngameActionKindsTest, ChangedObjectHoldsTheQueueLongerWhenItIsCompleted) {
    auto mapData = std::make_unique<RenovationMapData>();
    auto settings = Platform::RecordSerializer::FromJson<MapSettings>(R"({"_objects": ["done", "open"]})");
    ProductsSettings products;
    ASSERT_TRUE(settings);
    objects = std::make_unique<MapObjectsController>(*mapData, *settings, products);
    objects->TryUnlockObject("done");
    objects->TryReconstructObject("done", true, false);
    objects->TryUnlockObject("open");
    ASSERT_TRUE(objects->IsObjectCompleted("done"));
    ASSERT_FALSE(objects->IsObjectCompleted("open"));
    for (const auto& [id, seconds] : std::vector<std::pair<std::string, double>>{{"done", 1.5}, {"open", 1.0}}) {
        journal.clear();
        IngameChangeObjectStateAction action(id);
        action.Execute();
        EXPECT_FALSE(InputsHelper::IsInputEnabled(InputType::All));
        const double took = Until(action);
        EXPECT_NEAR(took, seconds, 2 * Platform::FrameLoop::Instance().FrameStep().TotalSeconds()) << id;
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
        EXPECT_EQ(journal, (Journal{"camera off", "focus " + id, "camera on", "state " + id}));
    }
    objects.reset();
}

TEST_F(IngameActionKindsTest, DroppingOrEndingThePassScreenInItsDelayLeavesInputOnAndOpensNothing) {
    for (bool deinit : {true, false}) {
        auto action = std::make_shared<GameEventPassScreenAction>("ev", IngameLocationType::Map);
        queue->AddAction(action);
        queue->SetLocation(IngameLocationType::Map);
        RunFrames(2);
        ASSERT_EQ(queue->ActiveAction(), action.get());
        EXPECT_FALSE(InputsHelper::IsInputEnabled(InputType::All));
        if (deinit) queue->Deinit();
        else action->SetCompleted();
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All)) << deinit;
        Advance(1000);
        EXPECT_TRUE(journal.empty()) << deinit;
        queue->Deinit();
    }
}

TEST_F(IngameActionKindsTest, PassScreenOpensTheEventScreenAfterHalfASecondWithInputBackOn) {
    auto action = std::make_shared<GameEventPassScreenAction>("ev", IngameLocationType::Map);
    action->Execute();
    Advance(450);
    EXPECT_TRUE(journal.empty());
    Advance(100);
    EXPECT_EQ(journal, Journal{"event screen 2 ev"});
    EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
    EXPECT_FALSE(action->IsCompleted());
    eventClosed();
    EXPECT_TRUE(action->IsCompleted());
}

TEST_F(IngameActionKindsTest, KindsQueueOncePerEventOrOffer) {
    queue->AddAction(std::make_shared<GameEventScreenAction>(0, "a"));
    queue->AddAction(std::make_shared<GameEventScreenAction>(0, "a"));
    queue->AddAction(std::make_shared<GameEventScreenAction>(0, "b"));
    queue->AddAction(std::make_shared<GameEventScreenAction>(1, "a"));
    queue->AddAction(std::make_shared<StoreBundleOfferAction>("o", IngameLocationType::Map));
    queue->AddAction(std::make_shared<StoreBundleOfferAction>("o", IngameLocationType::House, 0));
    queue->AddAction(std::make_shared<EnergyTutorialAction>(10));
    queue->AddAction(std::make_shared<EnergyTutorialAction>(20));
    EXPECT_EQ(queue->Actions().size(), 5u);
}

TEST_F(IngameActionKindsTest, KindWhoseTargetIsGoneCompletesAtOnce) {
    mapShown = false;
    std::vector<std::shared_ptr<IngameAction>> actions = {
        std::make_shared<IngameChangeObjectStateAction>("x"), std::make_shared<ButtonTutorialAction>(nullptr, ButtonTutorialAction::Options{"HouseOutfitTutorialAction"}),
        std::make_shared<VoteVariantsTutorialAction>(), std::make_shared<LiveOpsTutorialAction>(1, nullptr),
        std::make_shared<StoreBundleOfferAction>("o", IngameLocationType::Map)};
    for (const auto& action : actions) {
        action->Execute();
        EXPECT_TRUE(action->IsCompleted()) << action->Name();
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All)) << action->Name();
    }
}

}  // namespace
