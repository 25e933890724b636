// The saves and cloud save windows, on test saves of the test's own and on the shipped ones, with
// the game's save record in a data folder of the test's own.
#include "devconsole/pages/SavesConsoleWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "app/storage/StorageService.h"
#include "backend/CloudSaveService.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/pages/CloudSavesConsoleWindow.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "devconsole/ui/SelectionViews.h"
#include "devconsole/ui/Selections.h"
#include "economy/EconomyTestSupport.h"
#include "framework/records/EmbeddedSavesRepository.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "platform/device/QuitRequest.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSceneTypes.h"
#include "state/GameSaveData.h"
#include "support/TempDataFolder.h"

namespace {

using Base = Vornis::DevConsole::SavesConsoleWindowBase;
using Item = Base::SaveItem;
using Wendax::CloudSavesConsoleWindow;
using Wendax::SavesConsoleWindow;

/// A test save: a new player's record with a balance of its own.
std::string SaveText(int gems) {
    // Goes through the game's own serializer, so the text has the form that a load of a test save
    // expects. Currency 0 is the balance that tests later read back to tell one save from another.
    Game::GameSaveData record;
    record.SetCurrency(0, gems, "test");
    return Platform::RecordSerializer::ToJson(record);
}

// Gives each test three small saves in two collections, registered as resources in place of the
// shipped ones. The index, the recent list, the quit request and the cloud service are shared
// static state, which is why set-up and tear-down both reset what this fixture touches.
class SavesConsoleWindowTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The scene types are registered before any test builds a window.
        Platform::UiSceneTypes::Register();
        Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
        Platform::QuitRequest::Reset();
        Galvora::CloudSaveService::ResetForTests();
        Wendax::EmbeddedSavesRepository::ResetForTests();
        // The index lists a collection name, its number of saves, then that many resource paths.
        // "Other" comes before "Main" on purpose: a window that simply took the first collection
        // would then fail the tests that expect "Main".
        UseIndex("Other\n1\nSaves/Other/x\nMain\n2\nSaves/Main/a\nSaves/Main/b\n");
        // The balances 7, 11 and 13 differ, so a record read back shows which save it came from.
        Platform::Resources::RegisterText("Saves/Other/x", SaveText(7));
        Platform::Resources::RegisterText("Saves/Main/a", SaveText(11));
        Platform::Resources::RegisterText("Saves/Main/b", SaveText(13));
        Save();
    }
    void TearDown() override {
        // This fixture's static state is cleared first, while the base fixture is still set up.
        Platform::QuitRequest::Reset();
        Wendax::EmbeddedSavesRepository::ResetForTests();
        Galvora::CloudSaveService::ResetForTests();
        EconomyTest::TearDown();
    }

    static void UseIndex(const std::string& index) {
        Platform::Resources::RegisterText(Wendax::EmbeddedSavesRepository::IndexResource, index);
        // The reset has to follow the registration, so that the repository reads the new index and
        // not one it read before.
        Wendax::EmbeddedSavesRepository::ResetForTests();
    }
    static void StoreRecent(const std::vector<Item>& items) {
        Base::Data data;
        // PushRecentSave puts its entry at the front, so the items are pushed from last to first.
        // For {b, x}, x goes in first and b second, which leaves b in front: the first item given
        // is the newest.
        for (auto it = items.rbegin(); it != items.rend(); ++it) data.PushRecentSave(it->Collection, it->Save);
        Platform::PlayerPrefs::SetString(Base::DataKey, data.ToJson());
    }
    // The window shows its selections right after construction, so the index, the save texts and
    // the stored recent list must be prepared before this call. The callback captures the fixture,
    // so the window must not outlive the test.
    std::shared_ptr<SavesConsoleWindow> MakeWindow() {
        return std::make_shared<SavesConsoleWindow>([this] { ++closes; });
    }
    static void Choose(Vornis::DevConsole::UI::StringSelection& selection, int index) {
        // As the user picks a row of the selection's window.
        auto& window = selection.OpenWindow();
        // A negative index turns into a huge unsigned number and fails here too. The assertion
        // leaves this helper but not the calling test, which goes on with the old selection.
        ASSERT_LT(static_cast<std::size_t>(index), window.Items().size());
        window.Items()[static_cast<std::size_t>(index)]->_button.Get()->Press();
    }
    /// The record a fresh start reads from the save file.
    static std::shared_ptr<Vornis::Storage::IDataProvider<Game::GameSaveData>> NextStart() {
        // A new provider is made instead of using the running game's, so the result reflects what
        // was stored and not the record held in memory.
        auto provider = Game::GameSaveData::CreateDataProvider();
        provider->LoadOrCreate();
        return provider;
    }

    // Counts the calls of the close callback handed to the windows.
    int closes = 0;
};

TEST_F(SavesConsoleWindowTest, TheRecentListMovesToTheFrontKeepsTenAndReadsBack) {
    Base::Data data;
    data.PushRecentSave("Main", "Saves/Main/a");
    EXPECT_EQ(R"({"recentSaves":[{"Collection":"Main","Save":"Saves/Main/a"}]})", data.ToJson());
    // Pushing the entry that is already in front must not add a duplicate.
    data.PushRecentSave("Main", "Saves/Main/a");
    EXPECT_EQ(1u, data.RecentSaves().size()) << "the first again leaves the list as it is";

    // With "Main" already stored, ten more saves make eleven. The limit of ten drops "Main", the
    // oldest, so the list runs from s9 in front to s0 at the back.
    for (int i = 0; i < 10; ++i) data.PushRecentSave("C", "s" + std::to_string(i));
    ASSERT_EQ(10u, data.RecentSaves().size()) << "the eleventh distinct save drops the oldest";
    EXPECT_EQ((Item{"C", "s9"}), data.RecentSaves().front());
    EXPECT_EQ((Item{"C", "s0"}), data.RecentSaves().back());
    // s3 sits at index 6 of s9 to s0. It is taken out there and put in front, so the count stays
    // at ten and nothing falls off the end.
    data.PushRecentSave("C", "s3");
    EXPECT_EQ((Item{"C", "s3"}), data.RecentSaves().front()) << "one further down moves to the front";
    EXPECT_EQ(10u, data.RecentSaves().size());

    const auto again = Base::Data::FromJson(data.ToJson());
    // Comparing the whole lists checks the order as well as the entries, and the order is what
    // marks the newest save.
    EXPECT_EQ(data.RecentSaves(), again.RecentSaves());
    EXPECT_EQ("{}", Base::Data().ToJson()) << "no list, no member";
    // A member of the wrong type is an error, unlike a missing one, so the caller has to deal with
    // the exception. The window does so by starting with an empty list.
    EXPECT_THROW(Base::Data::FromJson(R"({"recentSaves": 3})"), Platform::SerializationException);
}

TEST_F(SavesConsoleWindowTest, ASaveItemParsesItsTextForm) {
    EXPECT_EQ((Item{"Main", "a/b"}), Item::Parse("Main | a/b"));
    // Text after the first bar belongs to the save even if it holds another bar, so "a|b" survives
    // whole. A collection name with a bar in it could not be read back this way.
    EXPECT_EQ((Item{"Main", "a|b"}), Item::Parse(" Main|a|b ")) << "cut at the first bar, both sides trimmed";
    EXPECT_EQ("Main | a/b", (Item{"Main", "a/b"}).ToString());
    try {
        Item::Parse("ab");
        FAIL() << "no bar";
    } catch (const Platform::FormatException& error) {
        EXPECT_STREQ("Failed to parse string 'ab'", error.what());
    }
    // The name is the part after the last separator, and both slash directions count as
    // separators. The windows use this short form for row texts and questions, while the value
    // stays the full path.
    EXPECT_EQ("b", Base::GetSaveName("Saves/Main/b"));
    EXPECT_EQ("c", Base::GetSaveName("Saves\\Main\\c"));
}

TEST_F(SavesConsoleWindowTest, TheWindowOpensOnTheNewestStoredSaveElseMainElseTheFirstCollection) {
    {
        // The newest entry is still in the repository, so it decides both the collection and the
        // save, and loading is possible at once.
        StoreRecent({{"Main", "Saves/Main/b"}, {"Other", "Saves/Other/x"}});
        auto window = MakeWindow();
        EXPECT_EQ("Main", window->Collections().Value());
        EXPECT_EQ("Saves/Main/b", window->Saves().Value());
        EXPECT_TRUE(window->LoadButton().Interactable());
        ASSERT_EQ(2u, window->RecentSaves().Items().size());
        // Rows show the short name, but the chosen value keeps the full path that a load needs.
        EXPECT_EQ("Main | b", window->RecentSaves().Items()[0].Text);
        EXPECT_EQ("Main | Saves/Main/b", window->RecentSaves().Value()) << "the first recent save is chosen";
        EXPECT_TRUE(window->RecentSaveLoadButton().Interactable());
    }
    {
        // The newest entry left the repository: "Main" is selected, even with an older one valid.
        StoreRecent({{"Main", "Saves/Main/gone"}, {"Other", "Saves/Other/x"}});
        // "Main" is selected here because it exists, not because the stale entry names it. No save
        // is chosen, so the load button stays off, although the older entry can still be loaded
        // from the recent list.
        auto window = MakeWindow();
        EXPECT_EQ("Main", window->Collections().Value());
        EXPECT_FALSE(window->Saves().HasValue());
        EXPECT_FALSE(window->LoadButton().Interactable());
        ASSERT_EQ(1u, window->RecentSaves().Items().size()) << "only the entries the repository holds";
        EXPECT_EQ("Other | x", window->RecentSaves().Items()[0].Text);
        // Filtering applies to the displayed rows only. The stored list keeps the entry, so it can
        // show up again if the repository holds that save later.
        EXPECT_EQ(2u, window->StoredData().RecentSaves().size()) << "the gone entry stays stored";
    }
    {
        // The blocks above left a recent list in the preferences, and the last fallback is reached
        // only without one.
        Platform::PlayerPrefs::DeleteKey(Base::DataKey);
        // "Third" with a count of 0 is a valid empty collection. The index has no "Main", so the
        // choice falls to the first name listed.
        UseIndex("Other\n1\nSaves/Other/x\nThird\n0\n");
        auto window = MakeWindow();
        EXPECT_EQ("Other", window->Collections().Value()) << "no Main, nothing recent: the first collection";
        EXPECT_FALSE(window->Saves().HasValue());
        EXPECT_FALSE(window->LoadButton().Interactable());
        EXPECT_FALSE(window->RecentSaveLoadButton().Interactable());
    }
}

TEST_F(SavesConsoleWindowTest, BrokenIndexesEntriesAndRecentListsAreLoggedAndLeftOut) {
    // The index still names this save, but its text is gone. The window has to check the resource
    // itself and not just trust the index.
    Platform::Resources::Unregister("Saves/Main/b");
    // Text that is not JSON makes the stored list unreadable. Building the window must survive
    // that, since a bad preference would otherwise lock the user out of the page.
    Platform::PlayerPrefs::SetString(Base::DataKey, "not json");
    {
        auto window = MakeWindow();
        EXPECT_TRUE(window->StoredData().RecentSaves().empty()) << "an unreadable recent list starts empty";
        ASSERT_EQ(1u, window->Saves().Items().size()) << "an entry without its file is left out";
        EXPECT_EQ("Saves/Main/a", window->Saves().Items()[0].Value);
    }
    // "many" stands where the number of saves belongs, so the index cannot be read. The whole
    // index is dropped, not just this collection, and the window still opens with empty lists.
    UseIndex("Main\nmany\n");
    auto window = MakeWindow();
    EXPECT_TRUE(window->Collections().Items().empty()) << "an index that does not read lists no collection";
    EXPECT_FALSE(window->LoadButton().Interactable());
}

TEST_F(SavesConsoleWindowTest, PickingACollectionRefillsTheSavesAndAQuestionHidesTheBrowsingControls) {
    auto window = MakeWindow();
    ASSERT_EQ("Main", window->Collections().Value());
    // Row 1 is "Saves/Main/b". Choosing a save is what turns the load button on, which gives the
    // next step something to clear.
    Choose(window->Saves(), 1);
    EXPECT_TRUE(window->LoadButton().Interactable());

    // Row 0 is "Other", following the order of the index. The saves of "Main" must go, and so must
    // the chosen one: a kept choice would let the load button load a save that the list no longer
    // shows.
    Choose(window->Collections(), 0);
    EXPECT_EQ("Other", window->Collections().Value());
    ASSERT_EQ(1u, window->Saves().Items().size());
    EXPECT_EQ("x", window->Saves().Items()[0].Text);
    EXPECT_FALSE(window->Saves().HasValue()) << "the choice is cleared";
    EXPECT_FALSE(window->LoadButton().Interactable());

    // "Delete current save", then "No": back to browsing, nothing deleted.
    ASSERT_TRUE(ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Delete current save")));
    EXPECT_EQ("Delete current game save?", window->ConfirmationText().Text());
    // The two frames take turns. While the question is open the browsing controls are hidden, so
    // the selection cannot change between the question and its answer.
    EXPECT_FALSE(ConsoleTests::IsShown(window->MainFrame()));
    EXPECT_TRUE(ConsoleTests::IsShown(window->ConfirmationFrame()));
    ASSERT_TRUE(ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "No")));
    EXPECT_TRUE(ConsoleTests::IsShown(window->MainFrame()));
    EXPECT_FALSE(ConsoleTests::IsShown(window->ConfirmationFrame()));
    EXPECT_FALSE(Platform::QuitRequest::IsQuitRequested());
    // Neither a quit request nor a missing record: "No" left the running game untouched.
    EXPECT_NE(nullptr, Game::GameSaveData::Instance());
}

// The written and quitting road, with a running cloud save service, is the composition's test.
TEST_F(SavesConsoleWindowTest, ALoadBeforeTheCloudSaveServiceRunsWritesNothingAndKeepsTheRecentList) {
    auto window = MakeWindow();
    // No recent list was stored, so the window opened on "Main" without a save, and row 0 is
    // "Saves/Main/a".
    Choose(window->Saves(), 0);
    ASSERT_TRUE(ConsoleTests::Click(window->LoadButton()));
    EXPECT_EQ("Load save 'a'?", window->ConfirmationText().Text());
    ASSERT_TRUE(ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Yes")));
    EXPECT_FALSE(Platform::QuitRequest::IsQuitRequested()) << "the cloud save service is not ready: nothing is written";
    // The chosen save holds a balance of 11. Finding that number in a freshly read record would
    // mean the load had written the save file.
    EXPECT_NE(11, NextStart()->Data()->GetCurrency(0));
    // The choice is remembered even though the load did not go through, so the user can repeat it
    // from the recent list.
    EXPECT_EQ(R"({"recentSaves":[{"Collection":"Main","Save":"Saves/Main/a"}]})", Platform::PlayerPrefs::GetString(Base::DataKey));
}

TEST_F(SavesConsoleWindowTest, ATestSaveThatDoesNotReadWritesNothing) {
    // The text is valid JSON, but "_currencies" is a number where the record needs a list. The
    // failure therefore comes from filling the record and not from parsing.
    Platform::Resources::RegisterText("Saves/Main/a", "{\"_currencies\": 5}");
    auto window = MakeWindow();
    // LoadSave is called directly, which skips the question. The first path has text that does not
    // fit the record and the second has no registered text, so both ways a read can fail are
    // covered.
    window->LoadSave("Saves/Main/a");
    window->LoadSave("Saves/Main/none");
    EXPECT_FALSE(Platform::QuitRequest::IsQuitRequested());
    EXPECT_NE(nullptr, Wendax::WenGameSaveData::DataProvider()) << "the game runs on with its record";
}

TEST_F(SavesConsoleWindowTest, CopyPutsTheCurrentRecordOnTheClipboard) {
    // The balance is changed in the running record, and 321 differs from the balances of the test
    // saves, so the copy must come from this record.
    Save().SetCurrency(0, 321, "test");
    auto window = MakeWindow();
    ASSERT_TRUE(ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Copy current save")));
    // The clipboard text is parsed instead of compared as a whole, so the test does not depend on
    // the other members of the record.
    const auto copied = Platform::JsonText::Parse(Vornis::DevConsole::ConsoleUtils::Clipboard());
    EXPECT_EQ(321, copied["_currencies"][0].get<int>());
}

TEST_F(SavesConsoleWindowTest, EveryShippedTestSaveReadsAsTheGameRecord) {
    // The texts registered by SetUp would hide the shipped resources. They are removed first, and
    // the repository is then reset so that it reads the shipped index.
    Platform::Resources::UnregisterAll();
    Wendax::EmbeddedSavesRepository::ResetForTests();
    const auto collections = Wendax::EmbeddedSavesRepository::GetCollections();
    ASSERT_FALSE(collections.empty());
    EXPECT_TRUE(Wendax::EmbeddedSavesRepository::ContainsCollection("Main"));
    for (const auto& collection : collections) {
        // ASSERT stops at the first empty collection or missing text, while the EXPECT checks
        // below go on and report each bad save by its path.
        ASSERT_FALSE(Wendax::EmbeddedSavesRepository::GetSaves(collection).empty()) << collection;
        for (const auto& save : Wendax::EmbeddedSavesRepository::GetSaves(collection)) {
            const auto text = Platform::Resources::LoadText(save);
            ASSERT_TRUE(text) << save;
            // A new record for each save keeps values of the previous one from hiding a member
            // that this one lacks.
            Game::GameSaveData record;
            EXPECT_NO_THROW(Platform::RecordSerializer::Populate(Platform::JsonText::Parse(*text), record)) << save;
            // Reading without an exception says little about the content, so the save must also
            // show at least one completed level.
            EXPECT_GT(record.CompletedLevelsCount, 0) << save << " is a played game";
        }
    }
}

// --- the cloud save window ---

TEST_F(SavesConsoleWindowTest, TheCloudWindowShowsNotAvailableUntilOpenedAndNoButtonWithoutAConnection) {
    auto window = std::make_shared<CloudSavesConsoleWindow>([this] { ++closes; });
    EXPECT_EQ("N/A", window->ConnectedText().Text());
    EXPECT_EQ("N/A", window->CanSyncText().Text());
    EXPECT_EQ("N/A", window->CanUploadText().Text());

    // The texts are filled on opening, not on construction. "False" means the service was asked
    // and has no connection, whereas "N/A" means nobody has asked yet.
    window->OnConsoleOpening();
    EXPECT_EQ("False", window->ConnectedText().Text());
    EXPECT_EQ("False", window->CanSyncText().Text());
    EXPECT_EQ("False", window->CanUploadText().Text());
    EXPECT_TRUE(window->ServiceToggle().Value()) << "the service's own switch";
    EXPECT_FALSE(window->SyncButton().Interactable());
    EXPECT_FALSE(window->UploadButton().Interactable());
    EXPECT_FALSE(window->DeleteButton().Interactable());
    // Refreshing starts with the opening and ends with OnConsoleClosed, so a test that opens the
    // window also closes it.
    EXPECT_TRUE(window->IsRefreshing());
    window->OnConsoleClosed();
    EXPECT_FALSE(window->IsRefreshing());
}

TEST_F(SavesConsoleWindowTest, ASwitchTheServiceRefusesIsLoggedAndShowsTheServiceValue) {
    auto window = std::make_shared<CloudSavesConsoleWindow>([this] { ++closes; });
    window->OnConsoleOpening();
    ASSERT_TRUE(window->ServiceToggle().Value());
    // The switch changes on the click, the service refuses, and the window puts the service's
    // value back. Without that step the toggle would show a state the service is not in.
    ConsoleTests::Click(window->ServiceToggle());
    EXPECT_TRUE(window->ServiceToggle().Value()) << "\"Service is not ready.\" before the service runs";
    // Autosync accepts the change in the same situation, so the refusal above belongs to the
    // service switch and not to toggles in general.
    ConsoleTests::Click(window->AutosyncToggle());
    EXPECT_FALSE(window->AutosyncToggle().Value());
    window->OnConsoleClosed();
}

TEST_F(SavesConsoleWindowTest, SyncOutcomesReadAsTheirMessages) {
    using Galvora::SyncGameSaveResult;
    // The numbers are cast to the enum, which allows a value without a message of its own. 7 is
    // such a value and falls back to a text that contains the number.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Failed."},           {1, "No cloud saves."},    {2, "Cloud save doesn't fit to the game."}, {3, "Local save is newer."},
        {4, "Kept local save."}, {5, "Applied cloud save."}, {7, "Sync result = '7'"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(text, CloudSavesConsoleWindow::SyncResultText(static_cast<SyncGameSaveResult>(value))) << value;
}

}  // namespace
