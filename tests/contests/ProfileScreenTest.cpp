// The profile screen from its shipped document: statistics and "profile_open", the gallery's
// cells (count, looks per place, locked cells and their popup, pictures made again from the
// server or the cell hidden), the name field's filter and trimming, and the avatar popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contests/profile/ProfileHandler.h"
#include "contests/profile/ProfileScreen.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "screens/GalleryUtils.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"

namespace {

using Game::ProfileScreen;

// "a" and "b" are owned, "c" is available but locked, and "v" is a VIP avatar, so the avatar popup
// has one of each kind to show.
const char* const Settings = R"({"_profileSettings": {"_avatarsSettings": {"_defaultAvatar": "a", "_unlockedAvatars": ["a", "b"],
    "_availableAvatars": ["a", "b", "c"], "_vipAvatars": ["v"]}, "_gallerySettings": {"_unloadPreviewsStartIndex": 0}}})";

// Builds a finished contest's record as the save keeps it. The id is what the server's picture
// request is matched by, and a place of -1 marks a contest whose result is not in yet.
Game::LiveOpsCompletedEventData Contest(const std::string& id, float rating, std::int32_t place,
                                       std::optional<Game::UserDesignScreenshotData> picture = std::nullopt) {
    Game::LiveOpsCompletedEventData record;
    record.DesignServerID = id;
    record.RoomName = "Living_M_Contest";
    record.Rating = rating;
    record.Place = place;
    record.Screenshot = std::move(picture);
    return record;
}

// Opens the real profile screen over a save filled by each test and reads its texts, cells and
// popups through their members. Records, votes and serverMakes have to be set before OpenScreen,
// since the screen reads the save and starts loading the gallery as it opens. The loading runs
// over several frames, so the tests step until IsLoaded before they look at the cells. Tracked
// events are read from the calls recorded by the native SDK, and closings are counted in closed.
class ProfileScreenTest : public ResultScreenTests::ResultScreenTest {
protected:
    std::string SettingsText() const override { return Settings; }
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::ProfileScreenContent::Register();
        Save().ProfileData.Name = "Painter";
        // Takes the place of the server's picture making. It notes each id asked for; with
        // serverMakes empty it reports failure, otherwise it gives a new picture to the records
        // with that id and reports success, even if other ids it was asked for got nothing.
        Game::ProfileGalleryController::SetServerPictures([this](std::vector<std::string> ids) -> Platform::Task<bool> {
            askedOfServer.insert(askedOfServer.end(), ids.begin(), ids.end());
            if (serverMakes.empty()) return Platform::FromResult(false);
            for (auto& record : Save().LiveOps._completedEvents)
                if (record.DesignServerID == serverMakes) record.Screenshot = Picture();
            return Platform::FromResult(true);
        });
    }
    void TearDown() override {
        // The function set in SetUp is held statically and captures this fixture. It has to go
        // before the fixture does, or a later gallery would call into a destroyed object.
        Game::ProfileGalleryController::SetServerPictures({});
        ResultScreenTest::TearDown();
    }
    static Game::GameSaveData& Save() { return *Game::GameSaveData::Instance(); }
    /// A 64 x 32 picture saved as the game saves designs' pictures.
    static Game::UserDesignScreenshotData Picture() {
        // Wider than it is high, and of a known size: the preview test recognises the full picture
        // by its width of 64.
        auto texture = std::make_shared<Platform::Texture2D>(64, 32, Platform::TextureFormat::RGB24, false);
        auto saved = Game::GalleryUtils::SaveScreenshotCompressed(texture, true);
        EXPECT_TRUE(saved.has_value());
        return {saved->Path, static_cast<std::int32_t>(saved->TextureFormat), 64, 32};
    }
    ProfileScreen* OpenScreen() {
        // The count is not reset between openings, so a test that opens the screen twice sees the
        // sum.
        ProfileScreen::Open([this] { ++closed; });
        ProfileScreen* screen = nullptr;
        // Waits for a screen that takes input, not merely one that exists, so that clicks raised
        // by the tests are not lost during opening.
        StepUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<ProfileScreen>()) != nullptr && screen->Interactable(); });
        return screen;
    }
    std::vector<Platform::JsonValue> Events(const std::string& name) const {
        std::vector<Platform::JsonValue> found;
        // A tracked call carries the event's name as its first text and its parameters as JSON in
        // the sixth, so filtering goes by the first and parsing by the last.
        for (const auto& call : Platform::NativeSdk::NativeSdk::Instance().Calls("trackEvent"))
            if (call.Text(0) == name) found.push_back(Platform::JsonText::Parse(call.Text(5)));
        return found;
    }
    static std::vector<std::string> Texts(const ProfileScreen& screen) {
        // The order is what the expected lists rely on: average rating, designs, first places,
        // wins, voting cycles.
        return {screen._mainRatingText->GetText(), screen._designsText->GetText(), screen._firstPlacesText->GetText(),
                screen._winsText->GetText(), screen._votingCyclesText->GetText()};
    }

    int closed = 0;
    std::vector<std::string> askedOfServer;
    std::string serverMakes;
};

TEST_F(ProfileScreenTest, StatisticsCountTheCompletedContests) {
    Save().LiveOps.AddCompletedEventData(Contest("d1", 4.5f, 1));
    Save().LiveOps.AddCompletedEventData(Contest("d2", 5.0f, 3));
    // A contest without a result is left out of every figure. The average is (4.5 + 5.0) / 2 =
    // 4.75 over two designs, not three; place 1 gives the one first place, and places 1 and 3 give
    // the two wins.
    Save().LiveOps.AddCompletedEventData(Contest("d3", 0.0f, -1));
    Save().VotingSaveData.GlobalCyclesCount = 7;
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ((std::vector<std::string>{"4.75", "2", "1", "2", "7"}), Texts(*screen));
    const auto opened = Events("profile_open");
    ASSERT_EQ(1u, opened.size());
    // The event also carries figures the screen's five texts do not show: the best rating, 5.0,
    // and the number of contests rated five hearts, here only "d2".
    EXPECT_FLOAT_EQ(5.0f, opened[0]["best_rated_value"].get<float>());
    EXPECT_FLOAT_EQ(4.75f, opened[0]["average_rating"].get<float>());
    EXPECT_EQ(2, opened[0]["designs_count"].get<int>());
    EXPECT_EQ(1, opened[0]["first_places_count"].get<int>());
    EXPECT_EQ(2, opened[0]["wins_count"].get<int>());
    EXPECT_EQ(1, opened[0]["five_hearts_count"].get<int>());
    EXPECT_EQ("a", opened[0]["avatar"].get<std::string>());
    EXPECT_EQ("Painter", opened[0]["name"].get<std::string>());
}

TEST_F(ProfileScreenTest, WithoutACompletedContestEveryStatisticIsThePlaceholder) {
    // There is a record in the save, but its contest has no result, so the screen must treat the
    // player as having completed none.
    Save().LiveOps.AddCompletedEventData(Contest("d1", 0.0f, -1));
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(std::vector<std::string>(5, "--"), Texts(*screen));
    const auto opened = Events("profile_open");
    ASSERT_EQ(1u, opened.size());
    // The placeholder is for the screen only; the event still sends numbers, all of them 0.
    for (const char* key : {"best_rated_value", "average_rating", "designs_count", "first_places_count", "wins_count", "five_hearts_count"})
        EXPECT_EQ(0.0, opened[0][key].get<double>()) << key;
}

// CellsCount is static and works from its arguments alone, so this runs without the fixture or an
// open screen.
TEST(ProfileGalleryCellsTest, TheViewportIsFilledAndHoldsEveryRecordInWholeRows) {
    Platform::GridLayoutGroup grid;
    grid.CellSize = {100, 100};
    grid.Spacing = {10, 10};
    grid.Padding.top = 5;
    grid.Padding.bottom = 5;
    struct Case {
        Platform::Vector2 viewport;
        std::int32_t records, cells;
    };
    // 3 columns: (320 + 10) / 110; 2 rows: (220 - 10 + 10) / 110.
    for (const auto& c : std::vector<Case>{{{320, 220}, 7, 9}, {{320, 220}, 0, 6}, {{320, 220}, 6, 6}, {{320, 220}, 13, 15},
                                           {{50, 220}, 3, 3}, {{0, 0}, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.viewport.x) + " x " + std::to_string(c.viewport.y) + ", " + std::to_string(c.records));
        // The result is columns times rows, with as many rows as the viewport or the records need,
        // whichever is more. With 3 columns, 7 records need 3 rows and 9 cells, 13 need 5 rows and
        // 15 cells, and none still fill 2 rows with 6. A viewport 50 wide would give (50 + 10) /
        // 110 = 0 columns, so one is the least: 3 records make 3 cells. An empty viewport likewise
        // gives one column, and 2 records make 2 cells.
        EXPECT_EQ(c.cells, Game::ProfileGalleryController::CellsCount(c.viewport, grid, c.records));
    }
}

TEST_F(ProfileScreenTest, CellsShowRatingCupAndPlaceAndEmptyCellsAreLocked) {
    // One record for each look: gold, bronze, a place too low for a cup, place 0, and -1 for no
    // result yet. Place 0 still shows its rating, so only -1 counts as unfinished.
    const std::vector<std::pair<float, std::int32_t>> shown{{4.5f, 1}, {3.25f, 3}, {2.0f, 5}, {1.5f, 0}, {0.0f, -1}};
    for (std::size_t i = 0; i < shown.size(); ++i)
        Save().LiveOps.AddCompletedEventData(Contest("d" + std::to_string(i), shown[i].first, shown[i].second, Picture()));
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    auto& gallery = *screen->_gallery;
    ASSERT_TRUE(StepUntil([&] { return gallery.IsLoaded(); }));
    const auto& items = gallery.Items();
    // Needs at least one cell beyond the records, or the check of the locked cells at the end
    // would have nothing to look at.
    ASSERT_GE(items.size(), shown.size() + 1);
    struct Look {
        const char* rating;
        bool cup;
        const char* cupSprite;
        Platform::Color colour;
        const char* place;
    };
    // The colours come from the template the cells are made from, not from literals, so restyling
    // the document does not break the test. They are indexed by place less one: 0 for the first
    // place, 2 for the third.
    const auto& template_ = *gallery._itemTemplate;
    const std::vector<Look> looks{{"4.50", true, "UI/Profile/cup_gold", template_._cupColors[0], "profile_place_1_key"},
                                  {"3.25", true, "UI/Profile/cup_bronze", template_._cupColors[2], "profile_place_3_key"},
                                  {"2.00", false, "", {1, 1, 1, 1}, ""},
                                  {"1.50", false, "", {1, 1, 1, 1}, ""}};
    // Covers the four records with a result; the fifth looks different and is checked after the
    // loop.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& cell = *items[i];
        EXPECT_FALSE(cell.IsLocked());
        EXPECT_EQ(looks[i].rating, cell._ratingText->GetText());
        EXPECT_TRUE(cell._ratingContainer->ActiveSelf());
        EXPECT_EQ(looks[i].cup, cell._cupAndPlaceContainer->ActiveSelf());
        // Cells without a cup must have an empty sprite name, a white text and no place, so that
        // nothing of a medal look is left on them.
        EXPECT_EQ(looks[i].cupSprite, cell._cupImage->SpriteName());
        EXPECT_EQ(looks[i].colour, cell._placeText->GetColor());
        EXPECT_EQ(looks[i].place, cell._placeText->GetText());
        EXPECT_NE(nullptr, cell._previewImage->GetSprite());
    }
    // A contest without its result: rating only, no cup.
    EXPECT_FALSE(items[4]->_ratingContainer->ActiveSelf());
    // A contest waiting for its result still fills its cell; it is not mistaken for an empty one.
    EXPECT_FALSE(items[4]->IsLocked());
    for (std::size_t i = shown.size(); i < items.size(); ++i) EXPECT_TRUE(items[i]->IsLocked()) << i;
    // Every record came with a picture that loads, so there was no reason to ask the server.
    EXPECT_TRUE(askedOfServer.empty());

    // Closing gives the pictures back.
    screen->InternalClose();
    // Checked before another frame is stepped, while the cells of the closing screen can still be
    // read.
    EXPECT_EQ(nullptr, items[0]->_previewImage->GetSprite());
}

TEST_F(ProfileScreenTest, AnEmptyCellShowsTheLockedPopupForThreeSecondsAndAFilledOneItsPicture) {
    // A single record leaves the last cell of the filled viewport empty, so one gallery offers
    // both a filled cell at the front and a locked one at the back.
    Save().LiveOps.AddCompletedEventData(Contest("d1", 4.0f, 2, Picture()));
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    auto& gallery = *screen->_gallery;
    ASSERT_TRUE(StepUntil([&] { return gallery.IsLoaded(); }));
    auto& popup = *gallery._lockedPopup;
    ASSERT_TRUE(gallery.Items().back()->IsLocked());
    gallery.Items().back()->_button->OnClick().Raise();
    EXPECT_TRUE(popup.IsShown());
    // Steps to shortly before the popup's three seconds are over; the wait after it then covers
    // the rest. Together they catch a popup that goes too early and one that never goes.
    for (int i = 0; i < 290; ++i) Step();
    EXPECT_TRUE(popup.IsShown()) << "still shown before 3 s";
    EXPECT_TRUE(StepUntil([&] { return !popup.IsShown(); }));
    // Its close button hides it at once, and no timer comes back later.
    gallery.Items().back()->_button->OnClick().Raise();
    popup._closeButton->OnClick().Raise();
    EXPECT_TRUE(StepUntil([&] { return !popup.IsShown(); }));

    auto& preview = *gallery._preview;
    EXPECT_FALSE(preview.IsShown());
    gallery.Items().front()->_button->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return preview.IsShown(); }));
    ASSERT_NE(nullptr, preview._image->GetSprite());
    // Picture() saves 64 x 32, so a width of 64 shows that the preview did not take a smaller
    // copy.
    EXPECT_EQ(64, preview._image->GetSprite()->GetTexture()->Width()) << "the full picture";
    preview._closeButton->OnClick().Raise();
    EXPECT_TRUE(StepUntil([&] { return !preview.IsShown(); }));
}

TEST_F(ProfileScreenTest, AMissingPictureIsMadeFromTheServerElseItsCellIsHidden) {
    // The record names a picture whose file does not exist. Having picture data is therefore not
    // enough; the gallery has to notice that loading it fails.
    Game::UserDesignScreenshotData gone{"/data/levels/abcdefgh.ijk.png", 4, 64, 32};
    Save().LiveOps.AddCompletedEventData(Contest("made", 4.0f, 2, gone));
    Save().LiveOps.AddCompletedEventData(Contest("lost", 3.0f, 4, gone));
    // Set before the screen opens, because the request goes out while the gallery loads. Only
    // "made" gets a picture, though the server reports success for the whole request.
    serverMakes = "made";
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    auto& gallery = *screen->_gallery;
    ASSERT_TRUE(StepUntil([&] { return gallery.IsLoaded(); }));
    // Both ids are asked for, in the order of the cells and once each.
    EXPECT_EQ((std::vector<std::string>{"made", "lost"}), askedOfServer);
    const auto& made = *gallery.Items()[0];
    EXPECT_TRUE(made.GetGameObject().ActiveSelf());
    EXPECT_NE(nullptr, made._previewImage->GetSprite());
    // The cell has to leave its loading state completely: marker gone, picture set, button usable.
    EXPECT_FALSE(made._loadingMarker->ActiveSelf());
    EXPECT_TRUE(made._button->Interactable());
    // A record whose picture cannot be had is hidden and not shown as locked, since locked stands
    // for a place with no contest.
    EXPECT_FALSE(gallery.Items()[1]->GetGameObject().ActiveSelf());
}

TEST_F(ProfileScreenTest, TheNameFieldRefusesMarksSurrogatesAndSymbolsAndKeepsATrimmedName) {
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    auto& field = *screen->_nameField->_inputField;
    EXPECT_EQ("Painter", field.GetText());
    // The field takes no input until the edit button is pressed.
    screen->_nameField->_editButton->OnClick().Raise();
    ASSERT_TRUE(field.TakesInput());
    // Emptied first, so that what is read back is only what typing let through.
    field.SetText("");
    // A letter and a currency sign, of two and three bytes in UTF-8, are both accepted; the filter
    // does not simply stop at ASCII.
    field.Type("\xC3\xA9\xE2\x82\xAC");  // é €
    EXPECT_EQ("\xC3\xA9\xE2\x82\xAC", field.GetText());
    // Each character is refused for its own reason: a combining mark, two kinds of symbol, and two
    // characters beyond U+FFFF. U+20000 is a letter, but in UTF-16 it takes a surrogate pair,
    // which is enough to refuse it.
    field.Type("\xCC\x81^\xC2\xA9\xF0\x9F\x98\x80\xF0\xA0\x80\x80");  // U+0301 ^ © 😀 U+20000
    EXPECT_EQ("\xC3\xA9\xE2\x82\xAC", field.GetText());

    struct Case {
        const char* typed;
        const char* kept;
    };
    // The cases run in order on one field, and a refused name falls back to the last kept one. "
    // ab " is trimmed to "ab"; " a " trims to a single character, which is too short, and "   " to
    // nothing, so both leave "ab". The last case is two letters long and replaces it.
    for (const auto& c : std::vector<Case>{{" ab ", "ab"}, {" a ", "ab"}, {"   ", "ab"}, {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}}) {
        SCOPED_TRACE(c.typed);
        field.ActivateInputField();
        field.SetText(c.typed);
        // Leaving the field is what trims, checks and saves the name; the text set before it is
        // only a draft.
        field.DeactivateInputField();
        EXPECT_EQ(c.kept, field.GetText());
        EXPECT_EQ(c.kept, Save().ProfileData.Name);
    }
    const auto renamed = Platform::NativeSdk::NativeSdk::Instance().Calls("trackEvent");
    std::size_t changes = 0;
    for (const auto& call : renamed) changes += call.Text(0) == "change_name";
    // "ab" and the two accented letters are new names. The two refused entries restore the old
    // name and must not be tracked as changes.
    EXPECT_EQ(2u, changes) << "one change per new name";
}

TEST_F(ProfileScreenTest, TheAvatarPopupListsVipUnlockedThenLockedAndOkConfirmsTheMarkedOne) {
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    screen->_settingsButton->OnClick().Raise();
    auto* popup = screen->SettingsPopup();
    ASSERT_NE(nullptr, popup);
    std::vector<std::string> ids;
    for (const auto* item : popup->Items()) ids.push_back(item->Id());
    // The VIP avatar comes first, then the owned "a" and "b", then the locked "c". The indexes
    // used below follow from this order.
    EXPECT_EQ((std::vector<std::string>{"v", "a", "b", "c"}), ids);
    // Refers into the open popup, so it must not be used once the popup has been destroyed.
    const auto& items = popup->Items();
    EXPECT_TRUE(items[1]->IsMarked());
    EXPECT_EQ(items[0]->_vipOutlineColor, items[0]->_rootGraphic->GetColor());
    EXPECT_FALSE(items[3]->_button->Interactable()) << "a locked avatar cannot be pressed";
    EXPECT_TRUE(items[3]->_lockMarker->ActiveSelf());
    EXPECT_FALSE(items[3]->_picture->GetGameObject().ActiveSelf());

    // OK on the avatar already selected still confirms it.
    popup->_okButton->OnClick().Raise();
    EXPECT_EQ(1u, Events("change_logo").size());
    // The flag records that the player confirmed an avatar, not that a different one was chosen:
    // "a" was selected before and still is.
    EXPECT_TRUE(Save().ProfileData.AvatarsData.IsAvatarChanged);
    ASSERT_TRUE(StepUntil([&] { return screen->SettingsPopup() == nullptr; })) << "destroyed as it closes";

    screen->_settingsButton->OnClick().Raise();
    // The popup is made anew on each opening, so the pointer has to be fetched again; the old one
    // was destroyed with its popup.
    popup = screen->SettingsPopup();
    ASSERT_NE(nullptr, popup);
    // Pressing an avatar only moves the mark within the popup, from "a" to "b". The save changes
    // on OK.
    popup->Items()[2]->_button->OnClick().Raise();
    EXPECT_TRUE(popup->Items()[2]->IsMarked());
    EXPECT_FALSE(popup->Items()[1]->IsMarked());
    EXPECT_TRUE(popup->Items()[1]->_checkMark.Get() && !popup->Items()[1]->_checkMark->ActiveSelf());
    popup->_closeButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return screen->SettingsPopup() == nullptr; }));
    EXPECT_EQ("a", Save().ProfileData.AvatarsData.SelectedAvatar) << "closing does not choose";

    screen->_settingsButton->OnClick().Raise();
    popup = screen->SettingsPopup();
    popup->Items()[2]->_button->OnClick().Raise();
    popup->_okButton->OnClick().Raise();
    EXPECT_EQ("b", Save().ProfileData.AvatarsData.SelectedAvatar);
    // One event for each OK. The popup closed by its close button sent none, or this would be 3.
    EXPECT_EQ(2u, Events("change_logo").size());
}

TEST_F(ProfileScreenTest, BackAndTheCloseButtonCloseTheScreenOnce) {
    auto* screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    PressBack();
    // Waits for both the callback and the screen's removal, so the next OpenScreen cannot find the
    // old screen.
    EXPECT_TRUE(StepUntil([&] { return closed == 1 && Platform::SceneManager::FindFirstObjectByType<ProfileScreen>() == nullptr; }));
    screen = OpenScreen();
    ASSERT_NE(nullptr, screen);
    screen->_closeButton->OnClick().Raise();
    // Pressed again with no frame in between, while the first close is still under way.
    screen->_closeButton->OnClick().Raise();
    EXPECT_TRUE(StepUntil([&] { return closed >= 2 && Platform::SceneManager::FindFirstObjectByType<ProfileScreen>() == nullptr; }));
    // A second report could arrive after the screen is gone, so a few more frames pass before the
    // final count. One close by Back and one by the button make 2.
    RunFrames(5);
    EXPECT_EQ(2, closed) << "one close for two presses";
}

}  // namespace
