// The story: which narrative action comes next, resuming saved progress, the steps' input and
// timings, the dialog cursor, the house purchase's top-up, and the step records as stored.
#include "narrative/story/NarrativeController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "economy/ConditionsHelper.h"
#include "economy/EconomyLinks.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/missions/MissionsLink.h"
#include "narrative/missions/MissionsManager.h"
#include "narrative/story/NarrativeActionStepsFactory.h"
#include "narrative/story/NarrativeCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/EventSystem.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "narrative/story/NarrativeMap.h"
#include "map/InputsHelper.h"
#include "map/MapObjectsController.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/MissionsData.h"
#include "state/MissionsSettings.h"
#include "economy/EconomyTestSupport.h"
#include "support/FrameLoopFixture.h"
#include "StoryTestSupport.h"

namespace {

using namespace Game;
using StoryTests::FakeMap;
using StoryTests::Now;
using StoryHost = StoryTests::StoryHost;
using Journal = std::vector<std::string>;
using T = NarrativeActionStepType;

/// The economy's view of completed narrative actions, for the conditions the tests use.
class Flags final : public INarrative {
public:
    // Tests change this set while an action is queued or before it starts, to make a condition
    // stop holding.
    std::set<std::string> completed;
    bool IsNarrativeActionCompleted(const std::string& id) const override { return completed.contains(id); }
    // Constant, so the outcome of the tests' conditions rests on the set above alone.
    bool IsNarrativeActionCompletedInSession(const std::string&) const override { return false; }
};

NarrativeActionStepSettings Step(T type, std::string object = {}) {
    NarrativeActionStepSettings step;
    step.StepType = type;
    step.StepObjectId = std::move(object);
    return step;
}

NarrativeActionSettings Action(std::string id, std::int32_t priority, std::vector<NarrativeActionStepSettings> steps,
                               bool save = false) {
    NarrativeActionSettings action;
    action.Id = std::move(id);
    action.Priority = priority;
    action.Steps = std::move(steps);
    action.SaveStepsProgress = save;
    return action;
}

/// A condition that holds until the flag `id` is set.
Condition UntilFlag(std::string id) {
    Condition condition;
    condition.conditionType = ConditionType::CompletedNarrativeAction;
    // Turns the test round: the condition holds while the action is not completed. An action
    // guarded by it is thus open at first and closes once the flag appears.
    condition.isMatch = false;
    condition.id = std::move(id);
    return condition;
}

class NarrativeStoryTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto& object = Platform::GameObject::Create("GameManager");
        host = &object.AddComponent<StoryHost>();
        queue = std::make_unique<IngameActionsScheduler>([this] { return host; });
        // The flags answer for the narrative; the other links come from the economy fixture. The
        // links are installed before the conditions are initialised, and `TearDown` undoes the two
        // in reverse order.
        EconomyLinks::Install({.Inventory = _neighbours, .Catalogue = _neighbours, .MapObjects = _neighbours, .Missions = _neighbours,
                               .Narrative = flags, .Recycling = _neighbours, .Store = _neighbours, .Avatars = _neighbours,
                               .LiveOps = _neighbours});
        ConditionsHelper::Instance().Initialize();
        NarrativeEnvironment environment;
        environment.Host = [this]() -> Platform::Component* { return host; };
        // The functions read the fixture's members at each call, so a test can take the map away
        // by clearing `mapShown` after this setup.
        environment.Map = [this]() -> INarrativeMap* { return mapShown ? &map : nullptr; };
        environment.Save = [this] { return &save; };
        environment.Scheduler = [this] { return queue.get(); };
        // No screen opens here. The step is kept and stays unfinished until `CloseDialogs`
        // completes it, which lets a test look at the time in between.
        environment.OpenDialogs = [this](std::shared_ptr<NarrativeActionDialogsStep> step) {
            journal.push_back("dialogs");
            dialogs = std::move(step);
        };
        NarrativeEnvironment::Install(std::move(environment));
        // The queue is given its place before any test adds an action; a test that deinitialises
        // the queue has to set it again.
        queue->SetLocation(IngameLocationType::Map);
    }
    void TearDown() override {
        queue->Deinit();
        ConditionsHelper::Instance().Deinit();
        EconomyLinks::Reset();
        EconomyTest::TearDown();
    }
    // Builds a new story over the present settings and data, so both are filled before the call. A
    // second call replaces the earlier story.
    NarrativeStory& Story() {
        story = std::make_unique<NarrativeStory>(data, settings, queue.get());
        return *story;
    }
    /// Closes the dialogs screen opened last.
    void CloseDialogs() {
        // Moving the step out leaves the member empty, so a second close without a newly opened
        // dialog fails at the assertion instead of completing the same step twice.
        auto step = std::move(dialogs);
        ASSERT_TRUE(step);
        step->Complete();
    }
    // Keeps the stored order, which the tests compare with the order of completion.
    std::vector<std::string> Completed() const { return {data.CompletedActions.begin(), data.CompletedActions.end()}; }
    /// Journal lines of the steps started so far (the action's log).
    NarrativeAction* Active() const { return dynamic_cast<NarrativeAction*>(queue->ActiveAction()); }

    StoryHost* host = nullptr;
    std::unique_ptr<IngameActionsScheduler> queue;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    Journal journal;
    // Built from the journal, so it has to be declared after it: members are initialised in the
    // order of declaration.
    FakeMap map{journal};
    bool mapShown = true;
    GameSaveData save;
    NarrativeData data;
    NarrativeSettings settings;
    // Declared after the queue, data and settings it is built from, and so destroyed before them.
    std::unique_ptr<NarrativeStory> story;
    std::shared_ptr<NarrativeActionDialogsStep> dialogs;
};

TEST_F(NarrativeStoryTest, ChoosesByPriorityThenAuthoringOrderAndMovesOnAtEachCompletion) {
    // The lowest priority stands first in the list and still finishes last. The two actions of
    // priority 32 keep their order in the list.
    settings.Actions = {Action("low", 16, {Step(T::Dialog)}), Action("high", 32, {Step(T::Dialog)}),
                        Action("high_later", 32, {Step(T::Dialog)})};
    Story().AddNarrativeActionsIfNeeded();
    // One action is queued at a time; the next is chosen when this one completes.
    EXPECT_EQ(story->QueuedActions(), (std::set<std::string>{"high"}));
    RunFrames(10);
    // A dialog step without lines completes at once; each completion chooses the next.
    EXPECT_EQ(Completed(), (std::vector<std::string>{"high", "high_later", "low"}));
    EXPECT_TRUE(story->IsNarrativeActionCompletedInSession("low"));
    EXPECT_TRUE(story->QueuedActions().empty());
}

TEST_F(NarrativeStoryTest, SavedRecordComesBeforeAHigherNewAction) {
    settings.Actions = {Action("saved", 16, {Step(T::Dialog)}, true), Action("new", 32, {Step(T::Dialog)})};
    data.ActiveActionData = std::make_shared<NarrativeActionData>();
    // The record names its action and holds no step data. That is enough to put priority 16 before
    // priority 32.
    data.ActiveActionData->ActionId = "saved";
    Story().AddNarrativeActionsIfNeeded();
    EXPECT_EQ(story->QueuedActions(), (std::set<std::string>{"saved"}));
    RunFrames(10);
    EXPECT_EQ(Completed(), (std::vector<std::string>{"saved", "new"}));
    // The record of progress is dropped once its action is done; otherwise the finished action
    // would be resumed at the next start.
    EXPECT_FALSE(data.ActiveActionData);
}

TEST_F(NarrativeStoryTest, SavedProgressResumesAtTheFirstUnfinishedStepWithoutTestingConditions) {
    struct Case {
        std::vector<bool> done;
        std::string firstShown;
    };
    // The first record that is not completed decides: {true, false, true} resumes at b although c
    // is marked done. Records missing at the end count as unfinished, so {true} also gives b. With
    // three of three done there is nothing to resume, and the action starts again at a.
    for (const Case& c : {Case{{true, true}, "pin c"}, Case{{true, true, true}, "pin a"}, Case{{}, "pin a"}, Case{{true}, "pin b"},
                          Case{{true, false, true}, "pin b"}}) {
        // Clears the previous case's record and completed actions, which would otherwise influence
        // the choice.
        data = {};
        journal.clear();
        settings.Actions = {Action("a", 32,
                                   {Step(T::MapObjectPinClick, "a"), Step(T::MapObjectPinClick, "b"), Step(T::MapObjectPinClick, "c")},
                                   true)};
        // A resumed action is not tested again: this one no longer holds.
        settings.Actions[0].UnlockConditions = {UntilFlag("gate")};
        // With this flag set the condition fails, and an action not being resumed would complete
        // without showing a pin.
        flags->completed = {"gate"};
        data.ActiveActionData = std::make_shared<NarrativeActionData>();
        data.ActiveActionData->ActionId = "a";
        for (bool done : c.done) {
            auto record = std::make_shared<NarrativeActionStepData>();
            record->IsCompleted = done;
            data.ActiveActionData->StepsData.push_back(record);
        }
        Story().AddNarrativeActionsIfNeeded();
        RunFrames(2);
        // Comparing the whole journal also proves that no earlier step was shown on the way.
        EXPECT_EQ(journal, Journal{c.firstShown});
        // The pin of this case is still waiting for its click. Taking the queue down removes the
        // running action, and setting the location readies the queue for the next case.
        queue->Deinit();
        queue->SetLocation(IngameLocationType::Map);
    }
}

TEST_F(NarrativeStoryTest, ActionWhoseConditionsStopHoldingWhileQueuedCompletesWithoutAStep) {
    settings.Actions = {Action("a", 32, {Step(T::MapObjectPinClick, "x")})};
    settings.Actions[0].UnlockConditions = {UntilFlag("gate")};
    Story().AddNarrativeActionsIfNeeded();
    ASSERT_EQ(story->QueuedActions().size(), 1u);
    // The flag is set after the action was queued and before a frame ran, so the conditions must
    // be tested again when the action's turn comes.
    flags->completed = {"gate"};
    RunFrames(2);
    EXPECT_EQ(Completed(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(NarrativeStoryTest, UnknownStepKindCompletesTheAction) {
    // No step exists for 99. The pin step behind it is not shown either: the whole action is
    // completed, so a kind this build does not know cannot hold up the story.
    settings.Actions = {Action("a", 32, {Step(static_cast<T>(99)), Step(T::MapObjectPinClick, "x")})};
    Story().AddNarrativeActionsIfNeeded();
    RunFrames(2);
    EXPECT_EQ(Completed(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(NarrativeStoryTest, StepsSwitchInputOffAtTheStartAndOnAtTheEnd) {
    settings.Actions = {Action("a", 32, {Step(T::MapObjectPinClick, "x")})};
    Story().AddNarrativeActionsIfNeeded();
    RunFrames(2);
    // The step stays open until the fake map is told to finish it, so the input can be checked in
    // the middle of the step.
    ASSERT_TRUE(map.IsWaiting("pin x"));
    EXPECT_FALSE(InputsHelper::IsInputEnabled(InputType::All));
    map.Finish("pin x");
    // Read without running a frame: finishing the pin ends the step, restores the input and
    // completes the action in the same call.
    EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
    EXPECT_EQ(Completed(), (std::vector<std::string>{"a"}));
}

TEST_F(NarrativeStoryTest, MapStepWithoutAMapScreenCompletes) {
    // Both steps below need the map. They must complete rather than wait, and must leave the input
    // on.
    mapShown = false;
    settings.Actions = {Action("a", 32, {Step(T::PlayButtonTutorial), Step(T::HideHUDElements)})};
    Story().AddNarrativeActionsIfNeeded();
    RunFrames(2);
    EXPECT_EQ(Completed(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
}

TEST_F(NarrativeStoryTest, StoredRecordOfAnotherClassIsReplaced) {
    settings.Actions = {Action("a", 32, {Step(T::UnlockMission)}, true)};
    data.ActiveActionData = std::make_shared<NarrativeActionData>();
    data.ActiveActionData->ActionId = "a";
    // A house purchase record lies where the mission step expects its own class. Using it as it is
    // would mean a wrong cast.
    data.ActiveActionData->StepsData = {std::make_shared<NarrativeActionPurchaseHouseStepData>()};
    // Created before the story starts, so that it catches the message logged while the steps are
    // made.
    Platform::ConsoleCapture capture;
    Story().AddNarrativeActionsIfNeeded();
    RunFrames(2);
    EXPECT_EQ(capture.Count("is of another kind; it is replaced"), 1u);
    // No missions here: the step logs and completes, on a record of its own class.
    EXPECT_EQ(Completed(), (std::vector<std::string>{"a"}));
}

/// Seconds from the step's start to its completion, with a journal of what happened when.
class StepTimingTest : public NarrativeStoryTest {
protected:
    // Starts the step by itself, without an action or the queue. Returns 0 when the step completes
    // inside `Start`, and -1 when the limit passes first.
    double Run(NarrativeActionStepSettings settings, NarrativeActionStepDataPtr record = nullptr, double limit = 5.0) {
        // Kept in the fixture, because the step is made from these settings and both outlast this
        // call.
        stepSettings = std::move(settings);
        step = NarrativeActionStepsFactory::CreateStep(stepSettings, std::move(record));
        EXPECT_TRUE(step);
        double done = -1.0;
        const double start = Now();
        // Subscribed before the start, since a step may complete within `Start` and the event
        // would then be missed.
        auto listening = step->Completed().Subscribe([&](NarrativeActionStep&) { done = Now() - start; });
        step->Start();
        while (done < 0.0 && Now() - start < limit) RunFrames(1);
        return done;
    }
    /// A map of one house "h" priced 10 keys.
    static std::unique_ptr<MapObjectsController> MapModel() {
        // The statics outlive the returned controller, which is built from them. The map data is
        // emptied on each call, so the house begins locked in every case.
        static RenovationMapData mapData;
        mapData = {};
        static MapSettings map;
        static ProductsSettings products;
        auto mapBlock = Platform::RecordSerializer::FromJson<MapSettings>(R"({"_objects": ["h"]})");
        auto productsBlock = Platform::RecordSerializer::FromJson<ProductsSettings>(
            R"({"_priceDescriptors": [{"id": "h", "price": [{"currency": 1, "value": 10}]}]})");
        EXPECT_TRUE(mapBlock && productsBlock);
        if (mapBlock) map = *mapBlock;
        if (productsBlock) products = *productsBlock;
        return std::make_unique<MapObjectsController>(mapData, map, products);
    }
    NarrativeActionStepSettings stepSettings;
    NarrativeActionStepPtr step;
};

TEST_F(StepTimingTest, MapStepsTakeTheirTimeWithAHalfSecondFocus) {
    struct Case {
        NarrativeActionStepType type;
        bool unlockedBefore;
        double seconds;
    };
    const double frame = Platform::FrameLoop::Instance().FrameStep().TotalSeconds();
    // Unlocking takes 1.1 s, but a house already unlocked takes no time and no focus. Rebuilding
    // takes 1.0 s and is given a house unlocked beforehand.
    for (const Case& c : {Case{T::AnimatedUnlockMapObject, false, 1.1}, Case{T::AnimatedUnlockMapObject, true, 0.0},
                          Case{T::ReconstructMapObject, true, 1.0}}) {
        journal.clear();
        auto objects = MapModel();
        if (c.unlockedBefore) objects->TryUnlockObject("h");
        NarrativeEnvironment::Current().MapObjects = [&objects] { return objects.get(); };
        const double took = Run(Step(c.type, "h"));
        EXPECT_GE(took, c.seconds - 1e-9) << static_cast<int>(c.type);
        // Each wait for the focus is seen at the routine's next step: within two frames.
        EXPECT_LE(took, c.seconds + 2 * frame + 1e-9) << static_cast<int>(c.type);
        EXPECT_TRUE(objects->IsObjectUnlocked("h") || objects->IsObjectCompleted("h"));
        EXPECT_EQ(journal, c.seconds > 0.0 ? Journal{"focus h"} : Journal{}) << static_cast<int>(c.type);
        if (c.type == T::ReconstructMapObject) {
            EXPECT_TRUE(objects->IsObjectCompleted("h"));
        }
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
        // The function refers to the local `objects`, which ends with this pass of the loop, so it
        // is removed first.
        NarrativeEnvironment::Current().MapObjects = {};
    }
}

TEST_F(StepTimingTest, HousePurchaseTopsUpThePriceOnceAndEndsAfterThePopup) {
    auto objects = MapModel();
    NarrativeEnvironment::Current().MapObjects = [&objects] { return objects.get(); };
    // The house costs 10 keys and 4 are held, so the step has to add 6 to reach the balance of 10
    // expected below.
    save.ChangeCurrency(Currency::Keys, 4, "test");
    auto record = std::make_shared<NarrativeActionPurchaseHouseStepData>();
    stepSettings = Step(T::PurchaseHouse, "h");
    step = NarrativeActionStepsFactory::CreateStep(stepSettings, record);
    double done = -1.0;
    auto listening = step->Completed().Subscribe([&](NarrativeActionStep&) { done = Now(); });
    step->Start();
    // The keys are granted within `Start`, before any frame, and the record notes it.
    EXPECT_EQ(save.GetCurrency(Currency::Keys), 10);
    EXPECT_TRUE(record->IsAchievedKeysForPurchase);
    RunFrames(3);
    ASSERT_TRUE(map.IsWaiting("unlock house h"));
    // Closing the popup is what ends the wait; the step then completes 0.3 s later.
    map.Finish("unlock house h");
    const double closed = Now();
    while (done < 0.0 && Now() - closed < 2.0) RunFrames(1);
    // The routine sees the flag at its next step: within two frames.
    EXPECT_NEAR(done - closed, 0.3, 2 * Platform::FrameLoop::Instance().FrameStep().TotalSeconds() + 1e-9);
    EXPECT_TRUE(record->IsHousePurchased);

    // Resumed with the house bought: nothing more is granted, and it ends at once.
    save.ChangeCurrency(Currency::Keys, -10, "test");
    // The exact 0.0 holds because the step completes inside `Start`, before the clock moves.
    EXPECT_EQ(Run(Step(T::PurchaseHouse, "h"), record), 0.0);
    EXPECT_EQ(save.GetCurrency(Currency::Keys), 0);
}

TEST_F(StepTimingTest, ExpansionTheyCannotPayForEndsAtOnce) {
    auto objects = MapModel();
    NarrativeEnvironment::Current().MapObjects = [&objects] { return objects.get(); };
    // No keys were added to the save and the house costs 10, so the step ends without moving the
    // map's focus.
    EXPECT_EQ(Run(Step(T::ExpandMapTutorial, "h")), 0.0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StepTimingTest, LevelStartComesAfterAFifthOfASecondAndTheStepEndsHalfASecondLater) {
    auto settings = Platform::RecordSerializer::FromJson<MissionsSettings>(R"({
        "_defaultObject": "office", "_mapObjectMissionsCount": 3,
        "_predefinedMissions": [{"missionType": 1, "goal": {"source": "", "value": 1}, "rewards": [],
            "config": {"mapObjectId": "office", "nameKey": "p0", "levelSettings": {"PredefinedScene": "lvl_a"}}}]})");
    ASSERT_TRUE(settings);
    MissionsData missions;
    auto manager = std::make_shared<MissionsManager>();
    // Installs another set of links, in which the missions come from a real manager instead of the
    // neighbours. This comes before the handler is added.
    EconomyLinks::Install({.Missions = std::make_shared<MissionsLink>(manager), .Narrative = flags, .LiveOps = _neighbours});
    manager->AddGlobalMissionsHandler(missions, *settings);
    auto& environment = NarrativeEnvironment::Current();
    environment.Missions = [&manager] { return manager->GetGlobalMissionsHandler(); };
    // Stays negative if no mission is started, so the lower bound below fails in that case too.
    double startedAt = -1.0;
    std::string level;
    const double start = Now();
    environment.StartMission = [&](const Mission& mission) {
        startedAt = Now() - start;
        level = manager->GetMapObjectMissionConfig(mission)->levelSettings.PredefinedScene;
    };
    const double frame = Platform::FrameLoop::Instance().FrameStep().TotalSeconds();
    const double took = Run(Step(T::StartLevel, "office"));
    EXPECT_EQ(level, "lvl_a");
    EXPECT_GE(startedAt, 0.2 - 1e-9);
    EXPECT_LE(startedAt, 0.2 + frame + 1e-9);
    // The 0.2 s before the start and the half second after it make 0.7 s. The waits are seen at
    // whole frames, so up to one frame more is allowed.
    EXPECT_GE(took, 0.7 - 1e-9);
    EXPECT_LE(took, 0.7 + frame + 1e-9);

    // An object without a current mission: logged, and the step ends without a start.
    level.clear();
    EXPECT_NEAR(Run(Step(T::StartLevel, "elsewhere")), 0.2, frame + 1e-9);
    EXPECT_TRUE(level.empty());
    // The function refers to the local manager, so it is removed before the manager goes.
    environment.Missions = {};
    manager->Deinit();
}

TEST_F(StepTimingTest, DialogCursorSkipsLinesThePlayerNeedsNot) {
    save.ChangeCurrency(Currency::Gems, 100, "test");
    auto line = [](NarrativeDialogType type, std::int32_t gems) {
        NarrativeDialogSettings dialog;
        dialog.DialogType = type;
        // With 0 gems the line gets no reward at all. This makes the last case below a line of the
        // reward kind with nothing to weigh against the balance.
        if (gems > 0) dialog.Reward = RewardSettings::Create(EntityType::Resource, "Gems", gems);
        return dialog;
    };
    const auto S = NarrativeDialogType::Simple;
    const auto N = NarrativeDialogType::NotEnoughCurrencyReward;
    struct Case {
        std::vector<NarrativeDialogSettings> lines;
        std::int32_t next;
        bool lastAtStart;
    };
    // 100 gems held: a reward of 50 is not needed, one of 500 is.
    for (const Case& c : {Case{{line(S, 0), line(N, 50), line(S, 0)}, 2, false},
                          Case{{line(S, 0), line(N, 500), line(S, 0)}, 1, false},
                          Case{{line(S, 0), line(N, 50)}, 1, true},
                          Case{{line(S, 0), line(N, 0)}, 1, false}}) {
        NarrativeActionStepSettings settings = Step(T::Dialog);
        settings.Dialogs = c.lines;
        NarrativeActionDialogsStep dialog(&settings, nullptr);
        // Asked before the cursor moves, since the answer depends on the lines still ahead.
        EXPECT_EQ(dialog.IsLastDialog(), c.lastAtStart);
        dialog.SwitchToNextDialog();
        EXPECT_EQ(dialog.ActiveDialogIndex(), c.next);
    }
}

TEST_F(StepTimingTest, DialogStepOpensTheScreenWithInputOnAndCompletesWhenItCloses) {
    auto settings = Step(T::Dialog);
    // A dialog step without lines completes at once, so two default lines keep it open for the
    // checks.
    settings.Dialogs.resize(2);
    step = NarrativeActionStepsFactory::CreateStep(settings, std::make_shared<NarrativeActionStepData>());
    step->Start();
    ASSERT_TRUE(dialogs);
    // Unlike the pin step, a dialog leaves the input on, as the player has to tap through the
    // lines.
    EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
    EXPECT_FALSE(step->Data()->IsCompleted);
    CloseDialogs();
    EXPECT_TRUE(step->Data()->IsCompleted);
}

TEST_F(StepTimingTest, StepWithoutSettingsIsRefused) {
    EXPECT_THROW(NarrativeActionDialogsStep(nullptr, nullptr), Platform::ArgumentNullException);
}

TEST(NarrativeStepRecords, OnlyTheFourRecordKindsCarryTheTypeTagAndReadBackAsThemselves) {
    NarrativeData data;
    data.ActiveActionData = std::make_shared<NarrativeActionData>();
    data.ActiveActionData->ActionId = "a";
    // One record for each kind from 0 to 22, in order, so a record's index is its kind; 23 in all.
    for (std::int32_t kind = 0; kind <= 22; ++kind)
        data.ActiveActionData->StepsData.push_back(NarrativeActionStepsFactory::CreateStepData(static_cast<T>(kind)));
    data.CompletedActions.Add("done");
    const auto document = Platform::RecordSerializer::ToDocument(data);
    const auto& steps = document["ActiveActionData"]["StepsData"];
    std::vector<std::int32_t> tagged;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].contains("$type")) tagged.push_back(static_cast<std::int32_t>(i));
    // The tag tells the reader which class to create. The kinds without it must read back as the
    // class their kind produces here, which the loop below compares.
    EXPECT_EQ(tagged, (std::vector<std::int32_t>{6, 9, 10, 12}));
    for (auto bytes : {Platform::RecordSerializer::ToJson(data)}) {
        auto read = Platform::RecordSerializer::FromJson<NarrativeData>(bytes);
        ASSERT_TRUE(read);
        ASSERT_TRUE(read->ActiveActionData);
        const auto& records = read->ActiveActionData->StepsData;
        // The count is checked first, because a dropped record would shift the ones after it and
        // the comparison by index would lose its meaning.
        ASSERT_EQ(records.size(), 23u);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& record = *records[i];
            const auto& written = *data.ActiveActionData->StepsData[i];
            // `typeid` on a reference to a polymorphic object gives the class of the object
            // itself, so a record read back as its base class would be noticed.
            EXPECT_EQ(typeid(record), typeid(written)) << i;
        }
        EXPECT_TRUE(read->CompletedActions.Contains("done"));
    }
    auto binary = Platform::RecordSerializer::FromBson<NarrativeData>(Platform::RecordSerializer::ToBson(data));
    ASSERT_TRUE(binary);
    // The binary form must carry the tag as well; kind 10, the house purchase, stands for the
    // tagged ones.
    EXPECT_TRUE(dynamic_cast<NarrativeActionPurchaseHouseStepData*>(binary->ActiveActionData->StepsData.at(10).get()));
}

TEST(NarrativeStepRecords, OlderSaveKeepsItsContent) {
    // "Legacy" is a member the record does not declare. It has to survive reading and writing, or
    // saving once would erase it.
    const char* older = R"({"Legacy":{"x":[1,2]},"CompletedActions":["intro"]})";
    auto read = Platform::RecordSerializer::FromJson<NarrativeData>(older);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->CompletedActions.Contains("intro"));
    const auto written = Platform::RecordSerializer::ToDocument(*read);
    EXPECT_EQ(written["Legacy"], Platform::JsonValue::parse(R"({"x":[1,2]})"));
    EXPECT_FALSE(written.contains("ActiveActionData")) << "left out while there is none";
    EXPECT_EQ(Platform::RecordSerializer::ToJson(Game::NarrativeData{}), "{}") << "a record without progress keeps its old form";
}

}  // namespace

namespace {

class CharacterPoseTest : public TestSupport::FrameLoopTest {};

TEST_F(CharacterPoseTest, PoseGoesBackToIdleAfterItsDurationUnlessAnotherReplacesIt) {
    auto& object = Platform::GameObject::Create("Sarah");
    auto& animator = object.AddComponent<Platform::Animator>();
    auto& character = object.AddComponent<Game::NarrativeCharacterController>();
    // The animator and the duration are set by hand, since the component is added to a bare
    // object.
    character._animator = &animator;
    character._poseDuration = 1.0f;
    const int pose = Game::NarrativeCharacterController::PoseTypeHash();

    character.RunAnimationAndBackToIdle(Game::NarrativeAnimationType::Smile);
    EXPECT_EQ(animator.GetInteger(pose), 7);
    // Milliseconds: at 900 the pose of 1 s still holds, and 200 more make 1100, past its end.
    Advance(900);
    EXPECT_EQ(animator.GetInteger(pose), 7);
    Advance(200);
    EXPECT_EQ(animator.GetInteger(pose), 0);

    character.RunAnimationAndBackToIdle(Game::NarrativeAnimationType::Wow);
    Advance(500);
    // Replaces the pose at 0.5 s without a return of its own. The first pose's return was due at
    // 1.0 s; had it stayed alive, the value at 1.5 s would be 0 instead of 15.
    character.RunAnimation(Game::NarrativeAnimationType::Shocked);
    Advance(1000);
    EXPECT_EQ(animator.GetInteger("PoseType"), 15);
}

}  // namespace

namespace {

TEST(NarrativeSettingsRead, ActionThatDoesNotFitIsLoggedWithItsPathAndLeftOut) {
    Platform::ConsoleCapture capture;
    // The second action has a word where a number belongs. Just that action is dropped, and
    // reading goes on with the actions and members after it.
    auto settings = Platform::RecordSerializer::FromJson<Game::NarrativeSettings>(R"({"_actions": [
        {"_id": "first", "_priority": 16, "_steps": [{"_stepType": 18}]},
        {"_id": "broken", "_priority": "high"},
        {"_id": "last", "_steps": [{"_stepType": 1, "_dialogs": [{"_characterType": 2, "_text": "hello", "_animationType": 7}]}]}],
        "_isGoToLevelsDialogAvailable": true})");
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->Actions.size(), 2u);
    EXPECT_EQ(settings->Actions[0].Id, "first");
    EXPECT_EQ(settings->Actions[1].Id, "last");
    EXPECT_EQ(settings->Actions[1].Priority, 32) << "Highest by default";
    EXPECT_EQ(settings->Actions[1].Steps.at(0).Dialogs.at(0).AnimationType, Game::NarrativeAnimationType::Smile);
    EXPECT_TRUE(settings->IsGoToLevelsDialogAvailable);
    // The path counts positions in the document, so it names index 1, although "last" holds that
    // index in the list that was read.
    EXPECT_EQ(capture.Count("_actions[1]._priority"), 1u);
}

}  // namespace

namespace {

class InputsTest : public TestSupport::FrameLoopTest {};

TEST_F(InputsTest, EachCallDecidesItsOwnChannelsOnlyAndTheEventSystemStaysCurrent) {
    auto& events = Platform::GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    using Game::InputType;
    struct Call {
        InputType types;
        bool enabled;
        bool ui;   // the event system reads touches after the call
        bool map;  // the map channel's flag after it (no map scene: only the flag)
    };
    // The state carries over from call to call, so the order of the table matters. After
    // everything is off, switching the map on leaves the UI off, and the later UI calls leave the
    // map on. Repeating a call changes nothing, nor does `None`. The last call leaves both
    // channels on.
    for (const Call& c : {Call{InputType::All, false, false, false}, Call{InputType::Map, true, false, true},
                          Call{InputType::UI, true, true, true}, Call{InputType::UI, false, false, true},
                          Call{InputType::UI, false, false, true}, Call{InputType::None, true, false, true},
                          Call{InputType::All, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.types) << (c.enabled ? " on" : " off"));
        Game::InputsHelper::SetInputsEnabled(c.types, c.enabled);
        EXPECT_EQ(c.ui, events.InputEnabled());
        EXPECT_EQ(c.ui, Game::InputsHelper::IsInputEnabled(InputType::UI));
        EXPECT_EQ(c.map, Game::InputsHelper::IsInputEnabled(InputType::Map));
        EXPECT_EQ(Platform::EventSystem::Current(), &events) << "switched, not disabled";
    }
}

}  // namespace
