/*
 * Checks how a level is restored from its save record: which records are kept, in what order
 * saveable objects load, and when the shelf index is rebuilt. The fixture puts a stage on a root
 * object and hangs saveables and shelves under it; they must be there before Load() runs. The
 * stage and the saveables write to one shared journal, so a single comparison shows the order
 * across all of them. The shelf index, the stage's default results and the closed-box check are
 * also tested directly.
 */
#include "game/level/LevelSaveLoading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/input/ShelfTestSupport.h"
#include "game/level/AbstractStage.h"
#include "game/level/ISaveable.h"
#include "game/level/ShelfSearchIndex.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "state/HashedString.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::AbstractStage;
using Game::LevelData;
using Game::LevelSaveLoading;
using Game::ShelfSearchIndex;
using Platform::GameObject;

// A stage that overrides only what it must.
class PlainStage : public AbstractStage {
public:
    std::string StageName() const override { return "renovation"; }
    Game::StageKind Kind() const override { return Game::StageKind::Renovation; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnWasLoadedFromSave(bool) override {}
    void OnRunStage() override {}
    void OnCleanUpAfterComplete() override {}
};

// Records its load hooks and lets tests set its quality and save check.
class TestStage : public PlainStage {
public:
    float QualityPercent() const override { return Quality; }
    bool IsValidSave(const LevelData&) const override { return AcceptsSave; }

    float Quality = 100.0f;
    bool AcceptsSave = true;
    // Null until the fixture's constructor sets it, which is why Note() checks it before writing.
    std::vector<std::string>* Journal = nullptr;
    bool FlagDuringWasLoaded = false;

protected:
    void OnGenerateOrLoadFromSaveStageContent() override { Note("generate"); }
    void OnWasLoadedFromSave(bool isCurrentStage) override {
        // Sampled inside the hook because the flag is already cleared when the load returns to the
        // test.
        FlagDuringWasLoaded = LevelSaveLoading::LoadingFromSaveIsInProgress();
        Note(isCurrentStage ? "wasLoaded(true)" : "wasLoaded(false)");
    }

private:
    void Note(const std::string& entry) {
        if (Journal) Journal->push_back(entry);
    }
};

// A saveable with a chosen priority that writes its two load callbacks to the borrowed journal. It
// can also carry a record key or fail on purpose.
class TestSaveable : public Platform::Component, public Game::ISaveable {
public:
    TestSaveable(std::int32_t priority, std::vector<std::string>& journal) : _priority(priority), _journal(journal) {}
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return _priority; }
    void SaveToSaveData() override {}
    void LoadFromSaveData() override {
        // The suffix appears just when the flag is down, so a load outside the flagged span breaks
        // the journal comparison.
        _journal.push_back("load " + Name() + (LevelSaveLoading::LoadingFromSaveIsInProgress() ? "" : " (flag off)"));
        // Thrown after the entry is written, so the journal still shows that the load was reached.
        if (Throws) throw std::runtime_error("broken record");
    }
    void AfterEverythingIsLoadedFromSave() override { _journal.push_back("after " + Name()); }
    std::optional<Game::SaveDataKey> SaveDataRecordKey() const override { return Key; }

    bool Throws = false;
    // Without a value the object names no record and cannot clash with another one.
    std::optional<Game::SaveDataKey> Key;

private:
    std::int32_t _priority;
    std::vector<std::string>& _journal;
};

using TestShelf = InputTest::CountingShelf;

class LevelSaveLoadingTest : public TestSupport::FrameLoopTest {
protected:
    // The stage is added to root, so root must stay declared before stage: members are initialised
    // in declaration order. The journal is declared later still, so its address is handed over in
    // the body, once it exists.
    LevelSaveLoadingTest() : root(GameObject::Create("Level")), stage(root.AddComponent<TestStage>()) {
        stage.Journal = &journal;
        // Matches the scene name Load() passes, so the record is kept unless a test changes it.
        data.LevelSceneName = "level_01";
    }

    TestSaveable& AddSaveable(const std::string& name, std::int32_t priority, bool active = true) {
        auto& object = GameObject::Create(name);
        object.SetParent(&root);
        // Set before the component is added, so an inactive saveable is inactive from its first
        // moment.
        object.SetActive(active);
        return object.AddComponent<TestSaveable>(priority, journal);
    }
    TestShelf& AddShelf(const std::string& name, const std::string& id, GameObject* parent = nullptr) {
        auto& object = GameObject::Create(name);
        // A shelf goes under root unless a parent is given, because loading and index rebuilding
        // start from root.
        object.SetParent(parent ? parent : &root);
        return object.AddComponent<TestShelf>(id);
    }
    void Load() { LevelSaveLoading::LoadLevelFromSave(data, "level_01", stage, root, index); }

    GameObject& root;
    TestStage& stage;
    std::vector<std::string> journal;
    LevelData data;
    ShelfSearchIndex index;
};

TEST_F(LevelSaveLoadingTest, LoadsInPriorityGroupsAndRebuildsTheIndexBetweenThem) {
    AddSaveable("item", 100);
    // Objects are added out of priority order, so the expected journal can come about only by
    // sorting. Equal priorities keep the order of adding: box before hiddenWall, item before
    // item2.
    AddSaveable("pack", 101);
    AddSaveable("box", 0);
    AddSaveable("hiddenWall", 0, false);
    AddSaveable("item2", 100);
    Platform::ConsoleCapture console;
    Load();
    // The groups are 0, 100 and 101. Within a group every load comes before the first "after", so
    // an object may rely on its group being loaded by then. The inactive hiddenWall takes part
    // like the others.
    const std::vector<std::string> expected = {"generate",   "load box",   "load hiddenWall", "after box", "after hiddenWall",
                                               "load item",  "load item2", "after item",      "after item2", "load pack",
                                               "after pack", "wasLoaded(true)"};
    EXPECT_EQ(journal, expected);
    // Once before the walk, then after the groups of 0 and 100 but not after the last.
    EXPECT_EQ(console.Count(ShelfSearchIndex::RebuildMessage), 3u);
    EXPECT_FALSE(LevelSaveLoading::LoadingFromSaveIsInProgress());
    // The flag still covers the stage's own hook and goes down only after it.
    EXPECT_TRUE(stage.FlagDuringWasLoaded);
}

TEST_F(LevelSaveLoadingTest, ShelvesCreatedByAGroupAreFoundByTheNext) {
    TestShelf* created = nullptr;
    // This item makes a second group. The index is not rebuilt after the last group, so with the
    // spawner alone the new shelf would not be found.
    AddSaveable("item", 100);
    // The box's shelf appears only during its load, as a restored object would bring it.
    struct Spawner : Platform::Component, Game::ISaveable {
        // The pointer is taken by reference, so the shelf made during the load reaches the test's
        // local variable.
        Spawner(GameObject& root, TestShelf*& created) : _root(root), _created(created) {}
        Platform::Transform& Transform() const override { return GetTransform(); }
        std::int32_t LoadingPriority() const override { return 0; }
        void SaveToSaveData() override {}
        void LoadFromSaveData() override {
            auto& shelfObject = GameObject::Create("carried");
            shelfObject.SetParent(&_root);
            _created = &shelfObject.AddComponent<TestShelf>("ROOM/carried");
        }
        void AfterEverythingIsLoadedFromSave() override {}
        GameObject& _root;
        TestShelf*& _created;
    };
    auto& spawnerObject = GameObject::Create("spawner");
    spawnerObject.SetParent(&root);
    spawnerObject.AddComponent<Spawner>(root, created);
    Load();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(index.FindShelfByHash(Game::HashedString::Compute("ROOM/carried")), created);
}

TEST_F(LevelSaveLoadingTest, DiscardsARecordOfAnotherScene) {
    struct Case {
        const char* name;
        std::optional<std::string> sceneName;
        bool stageAccepts;
        bool kept;
    };
    // The comparison is exact: case counts, and an empty or absent scene name is no match. A
    // matching name is still not enough when the stage refuses the record.
    const Case cases[] = {{"same scene", "level_01", true, true},
                          {"differs in case", "Level_01", true, false},
                          {"empty scene name", "", true, false},
                          {"no scene name", std::nullopt, true, false},
                          {"stage refuses", "level_01", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each load rewrites the record, so every case starts from a new one.
        data = LevelData{};
        data.LevelSceneName = c.sceneName;
        // The progress marks the record: 0.5 afterwards means it was kept, 0 that it was replaced
        // by a new one.
        data.PlayData.LevelProgress = 0.5f;
        stage.AcceptsSave = c.stageAccepts;
        Load();
        // Kept or replaced, the record ends up carrying the current scene's name, so the next load
        // accepts it.
        EXPECT_EQ(data.LevelSceneName, std::optional<std::string>("level_01"));
        EXPECT_EQ(data.PlayData.LevelProgress, c.kept ? 0.5f : 0.0f);
    }
}

TEST_F(LevelSaveLoadingTest, BrokenPlayTimeBecomesZero) {
    // Values that no real clock gives. NaN and infinity would survive every later addition, and a
    // negative time would understate the play time.
    const float cases[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -3.0f};
    for (float playTime : cases) {
        SCOPED_TRACE(playTime);
        data.PlayData.PlayTime = playTime;
        Load();
        EXPECT_EQ(data.PlayData.PlayTime, 0.0f);
    }
    // A valid time passes through unchanged, with no rounding.
    data.PlayData.PlayTime = 12.5f;
    Load();
    EXPECT_EQ(data.PlayData.PlayTime, 12.5f);
}

TEST_F(LevelSaveLoadingTest, WithoutSaveablesTheStageStillHearsAndTheFlagClears) {
    Load();
    // The stage's hooks do not depend on there being saveables: content is generated first and the
    // final notice follows at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"generate", "wasLoaded(true)"}));
    EXPECT_FALSE(LevelSaveLoading::LoadingFromSaveIsInProgress());
}

TEST_F(LevelSaveLoadingTest, AThrowingLoadStillClearsTheFlag) {
    AddSaveable("broken", 0).Throws = true;
    EXPECT_THROW(Load(), std::runtime_error);
    // The flag is read through a static call and outlives this load, so it must be cleared on the
    // way out of an exception too.
    EXPECT_FALSE(LevelSaveLoading::LoadingFromSaveIsInProgress());
}

TEST_F(LevelSaveLoadingTest, TwoSaveablesWithOneRecordKeyAreNamedInAWarning) {
    // A clash needs both the map name and the hash to match. The first two share "Renovations" and
    // 42, while the third has the same hash in "Stuff" and must not be reported.
    AddSaveable("shelfA", 0).Key = Game::SaveDataKey{"Renovations", 42};
    AddSaveable("shelfB", 0).Key = Game::SaveDataKey{"Renovations", 42};
    AddSaveable("item", 100).Key = Game::SaveDataKey{"Stuff", 42};
    Platform::ConsoleCapture console;
    Load();
    const auto messages = console.Messages();
    int warnings = 0;
    for (const auto& message : messages)
        if (message.find("Save data hash 42") != std::string::npos) {
            ++warnings;
            EXPECT_NE(message.find("shelfA"), std::string::npos) << message;
            EXPECT_NE(message.find("shelfB"), std::string::npos) << message;
        }
    // One warning covers the pair and names both objects, rather than one warning for each.
    EXPECT_EQ(warnings, 1) << "another map may use the same hash";
    // Three saveables with two entries each, plus "generate" and "wasLoaded(true)", make 8.
    EXPECT_EQ(journal.size(), 8u) << "every object still loads";
}

TEST_F(LevelSaveLoadingTest, ShelfIndexKeepsTheFirstOfTwoShelvesWithOneHash) {
    auto& first = AddShelf("shelf_2", "ROOM/shelfs/shelf_2");
    AddShelf("copy", "ROOM/shelfs/shelf_2");
    auto& hiddenParent = GameObject::Create("hidden");
    hiddenParent.SetParent(&root);
    hiddenParent.SetActive(false);
    // The parent is inactive, yet its shelf must be indexed, since a hidden shelf may still hold
    // saved items.
    auto& hidden = AddShelf("top", "bookcase/top", &hiddenParent);
    Platform::ConsoleCapture console;
    index.RebuildObjectsSearchIndex(root);
    const auto key = Game::HashedString::Compute("ROOM/shelfs/shelf_2");
    EXPECT_EQ(index.FindShelfByHash(key), &first);
    EXPECT_EQ(index.FindShelfByHash(Game::HashedString::Compute("bookcase/top")), &hidden);
    // A hash with no shelf gives null rather than an error.
    EXPECT_EQ(index.FindShelfByHash(1), nullptr);
    // The message ends with the object name of the shelf that was kept; the rejected one is called
    // "copy".
    EXPECT_EQ(console.Count("Duplicate shelf hash '" + std::to_string(key) + "', id: ROOM/shelfs/shelf_2, shelf_2"), 1u);

    console.Clear();
    // Adding the same shelf under its own hash is no clash, so repeated registration stays silent.
    index.AddShelfToSearchIndex("ROOM/shelfs/shelf_2", first);
    EXPECT_EQ(console.Count("Duplicate"), 0u) << "the same shelf again";
}

TEST_F(LevelSaveLoadingTest, StageDefaultsAndQualityStars) {
    // Uses the bare stage, so the values below come from AbstractStage and not from a test
    // override.
    auto& plain = root.AddComponent<PlainStage>();
    EXPECT_EQ(plain.QualityPercent(), 100.0f);
    EXPECT_EQ(plain.QualityStars(), 3);
    EXPECT_EQ(plain.CalculateStageProgress(), 0.0f);
    EXPECT_EQ(plain.CalculateStageXP(), 0);
    EXPECT_EQ(plain.GetStageSpentBudget(), 0);
    EXPECT_EQ(plain.CalculateReward(), 0);
    EXPECT_EQ(plain.GetAnalyticsTargets(), "");
    EXPECT_TRUE(plain.IsValidSave(data));

    // Three stars need the full 100, two need at least 70, and anything lower still gives one. So
    // 99.9 drops to 2, and 0 gives 1 rather than none.
    const std::pair<float, int> stars[] = {{100.0f, 3}, {99.9f, 2}, {70.0f, 2}, {69.0f, 1}, {0.0f, 1}};
    for (const auto& [quality, expected] : stars) {
        SCOPED_TRACE(quality);
        stage.Quality = quality;
        EXPECT_EQ(stage.QualityStars(), expected);
    }

    // Hiding switches off the object that holds the stage. Here that is root, so the whole level
    // goes with it.
    plain.HideStageContent(false);
    EXPECT_FALSE(root.ActiveSelf());
    plain.ShowStageContent();
    EXPECT_TRUE(root.ActiveSelf());
}

TEST(AbstractStage, AllBoxesAreClosedStopsAtTheFirstOpenedBox) {
    // Counts how often it is asked. The counter is mutable because IsOpened() is const and the
    // boxes are passed as pointers to const.
    struct Box {
        bool opened;
        mutable int asked = 0;
        bool IsOpened() const {
            ++asked;
            return opened;
        }
    };
    Box closed{false}, opened{true}, later{false};
    // No boxes counts as all closed.
    EXPECT_TRUE(AbstractStage::AllBoxesAreClosed(std::vector<const Box*>{}));
    EXPECT_FALSE(AbstractStage::AllBoxesAreClosed(std::vector<const Box*>{&closed, &opened, &later}));
    // The opened box stands before this one, so the answer was known and this one was not asked.
    EXPECT_EQ(later.asked, 0);
    EXPECT_TRUE(AbstractStage::AllBoxesAreClosed(std::vector<const Box*>{&closed, &later}));
}

}  // namespace
