// The HUD's offer buttons over the running sale: which houses get one, the countdown text and its
// refresh, pictures and avatars from the libraries, the animated appearance and change of an
// offer, taps, a sale that removes its button, and the libraries' lookups.
#include "map/UIHouseOffersController.h"

#include <gtest/gtest.h>

#include "economy/CharactersLibrary.h"
#include "framework/DeferredBehaviour.h"
#include "map/HouseOfferCountdown.h"
#include "map/HouseOffersController.h"
#include "map/HouseSalePopups.h"
#include "map/HousesViewLibrary.h"
#include "map/MapTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/GameSettings.h"
#include "state/HouseOffersSettings.h"
#include "support/TempDataFolder.h"

namespace {

using Game::HouseOfferState;
using Platform::TimeSpan;

// Each house has one random entry with one possible owner and no predefined offers, so the buyer
// is fixed although entries are drawn: owner 2 for house_2, owner 3 for house_3. The waits are in
// minutes.
constexpr const char* Sale = R"({"_houseOffers": [
    {"_houseId": "house_2", "_offersSettings": {"_randomOffers": [{"_waitingTime": 30, "_offerPossibleOwners": [2]}]}},
    {"_houseId": "house_3", "_offersSettings": {"_randomOffers": [{"_waitingTime": 30, "_offerPossibleOwners": [3]}]}}]})";

// Runs a real sale over the test's save and a HUD list over that sale. Records go into the save
// first, then Offers is called and then List, which shows the houses it finds on sale when it
// starts.
class HouseOfferButtonsTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        TestSupport::TempDataFolder::UseShippedContent();  // the pictures' libraries
        Wendax::DeferredBehaviour::InvokeDeferredEvents();  // the game layer is up
    }

    // Text that fails to parse marks the test failed but still yields default settings, so a sale
    // is returned either way. The reference lasts until the next call replaces the sale.
    Game::HouseOffersController& Offers(const std::string& json = Sale) {
        auto block = Platform::RecordSerializer::FromJson<Game::HouseOffersSettings>(json);
        EXPECT_TRUE(block);
        _settings = block ? std::move(*block) : Game::HouseOffersSettings{};
        _offers = std::make_unique<Game::HouseOffersController>(Save().HouseOffersData, _settings);
        return *_offers;
    }
    /// The HUD's list, started.
    Game::UIHouseOffersController& List() {
        // Each call builds another HUD object with its own list beside the earlier ones; the frame
        // run afterwards lets that list start.
        auto& hud = Platform::GameObject::Create("HUD");
        auto& list = Game::UIHouseOffersTemplate::Build(hud);
        RunFrames(1);
        return list;
    }
    static std::vector<std::string> Houses(const Game::UIHouseOffersController& list) {
        std::vector<std::string> houses;
        for (const auto& button : list.Buttons()) houses.push_back(button.Get() ? button.Get()->HouseOfferId() : "gone");
        return houses;
    }
    /// Up to the house's offer time, the offer coming in a short frame of its own.
    void NextOffer(const std::string& houseId) {
        // The offer must lie more than 10 ms ahead. A 30 minute wait is split into 1,799,990 ms
        // and 10 ms, so an animation started by the offer is not carried forward by the long step.
        const auto wait = _offers->GetHouseOfferData(houseId)->OfferTime - Platform::DateTime::UtcNow();
        Advance(wait.TotalMilliseconds() - 10);
        Advance(10);
    }
    // Reads the x axis for the whole part. Tests compare the result exactly with 0 and 1, so an
    // animation has to end on those values.
    static float Scale(const Platform::ObjectRef<Platform::GameObject>& part) { return part.Get()->GetTransform().LocalScale().x; }

    Game::HouseOffersSettings _settings;
    std::unique_ptr<Game::HouseOffersController> _offers;
};

TEST_F(HouseOfferButtonsTest, HousesOnSaleGetAButtonInSaveOrder) {
    auto& records = Save().HouseOffersData.HouseOffers;
    const auto later = Platform::DateTime::UtcNow().AddHours(1);
    // The first element is spelled out as a pair to fix the type for the braced ones after it. The
    // offer times lie an hour ahead, so no offer falls due and the states stay as written.
    for (const auto& [id, state] : {std::pair{"ready", HouseOfferState::ReadyToPutOn}, {"house_3", HouseOfferState::OfferIsReady},
                                    {"sold", HouseOfferState::OfferAccepted}, {"waiting", HouseOfferState::WaitingOffer}})
        records.push_back({.HouseId = id, .State = state, .OfferTime = later});
    Offers();
    auto& list = List();
    EXPECT_EQ(Houses(list), (std::vector<std::string>{"house_3", "waiting"}));
    _offers->AddReadyForSaleHouse("house_2");
    _offers->PutUpHouseOnAuction("house_2");
    EXPECT_EQ(Houses(list), (std::vector<std::string>{"house_3", "waiting", "house_2"})) << "a house put up gets its button";
}

TEST_F(HouseOfferButtonsTest, WithTheAuctionOffNoButtonIsMadeAndNoEventFollowed) {
    Save().HouseOffersData.HouseOffers.push_back({.HouseId = "house_3", .State = HouseOfferState::WaitingOffer,
                                                  .OfferTime = Platform::DateTime::UtcNow().AddHours(1)});
    // Position 1 is just behind the opening brace, so the switch is added and the two plans stay.
    // The waiting record above would get a button if the auction were on.
    auto& offers = Offers(std::string(Sale).insert(1, R"("_isAuctionEnabled": false, )"));
    auto& list = List();
    EXPECT_TRUE(list.Buttons().empty());
    offers.AddReadyForSaleHouse("house_2");
    offers.PutUpHouseOnAuction("house_2");
    EXPECT_TRUE(list.Buttons().empty());
}

TEST_F(HouseOfferButtonsTest, TheCountdownShowsTotalsAndRefreshesFasterNearTheEnd) {
    struct Case {
        const char* name;
        TimeSpan untilOffer;
        const char* text;
        double interval;
    };
    const auto s = [](int h, int m, int sec) { return TimeSpan::FromHours(h) + TimeSpan::FromMinutes(m) + TimeSpan::FromSeconds(sec); };
    // The shown time runs one second ahead of the time left: 59 s reads 01m 00s and 59m 59s reads
    // 60m 00s. By that reading, times up to an hour have minutes and seconds, longer ones hours
    // and minutes, with hours never wrapped into days. The refresh takes 60 s above an hour, 1 s
    // down to a minute and 0.1 s from there. A passed time stays at zero.
    const Case cases[] = {
        {"over two hours", s(2, 5, 10), "2h 05m", 60},
        {"just under an hour", s(0, 59, 58), "59m 59s", 1},
        {"a minute left", s(0, 0, 59), "01m 00s", 0.1},
        {"passed", -s(0, 0, 3), "00m 00s", 0.1},
        {"over a day", s(25, 10, 0), "25h 10m", 60},
        {"exactly an hour", s(0, 59, 59), "60m 00s", 1},
        {"an hour and a second", s(1, 0, 0), "1h 00m", 60},
    };
    Save().HouseOffersData.HouseOffers.push_back({.HouseId = "house_2", .State = HouseOfferState::WaitingOffer});
    Offers();
    auto& list = List();
    auto* button = list.Buttons().at(0).Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().HouseOffersData.HouseOffers[0].OfferTime = Platform::DateTime::UtcNow() + c.untilOffer;
        const auto remaining = button->GetRemainingTime();
        EXPECT_EQ(Game::HouseOfferCountdown::Text(remaining), c.text);
        EXPECT_DOUBLE_EQ(Game::UIHouseOfferButton::GetUpdateInterval(remaining), c.interval);
    }
    // The routine shows the record's time as it moves, on game time.
    auto& text = *button->_remainingTime.Get();
    // After the first second 1m 29s are left, which reads 01m 30s. Thirty seconds later 59 s are
    // left, still 01m 00s but already on the fast refresh, so 150 ms more are enough to show 00m
    // 59s.
    Save().HouseOffersData.HouseOffers[0].OfferTime = Platform::DateTime::UtcNow() + s(0, 1, 30);
    Loop().RunFor(1000);
    EXPECT_EQ(text.GetText(), "01m 30s");
    Loop().RunFor(30'000);
    EXPECT_EQ(text.GetText(), "01m 00s");
    Loop().RunFor(150);
    EXPECT_EQ(text.GetText(), "00m 59s") << "refreshed within a tenth of a second";
}

// A waiting house's button: its countdown in its longest words reads on one line on its plate
// below the house's picture, clear of it, within the height of a waiting house's button.
TEST_F(HouseOfferButtonsTest, TheCountdownReadsOnOneLineBelowTheHousePicture) {
    Save().HouseOffersData.HouseOffers.push_back(
        {.HouseId = "house_2", .State = HouseOfferState::WaitingOffer, .OfferTime = Platform::DateTime::UtcNow() + TimeSpan::FromMinutes(5)});
    Offers();
    auto& list = List();
    // One second is longer than the button's appearance takes, so the rectangles are measured at
    // rest and not at a partial scale.
    Loop().RunFor(1000);
    auto* button = list.Buttons().at(0).Get();
    ASSERT_NE(button, nullptr);
    // Rectangles are taken in the root's space, so parts can be compared whatever their parents
    // are. The y axis grows upward: a part lies below another when its y plus its height does not
    // pass the other's y.
    const auto box = [](const Platform::Component& part) { return part.GetComponent<Platform::RectTransform>()->RectInRoot(); };
    const auto picture = box(*button->_icon.Get());
    for (const char* longest : {"04m 59s", "59m 59s", "25h 10m"}) {
        SCOPED_TRACE(longest);
        auto& text = *button->_remainingTime.Get();
        text.SetText(longest);
        EXPECT_EQ(text.Layout().LineCount(), 1u);
        EXPECT_FALSE(text.Layout().Truncated());
        EXPECT_GE(text.Layout().FontSizeUsed(), 20) << "big enough to read";
        const auto time = box(text);
        EXPECT_LE(time.y + time.height, picture.y + 1) << "below the picture, clear of it";
        EXPECT_LE(picture.y + picture.height - time.y, button->_waitingOfferHeight + 1) << "within a waiting house's button";
    }
}

TEST_F(HouseOfferButtonsTest, ANewOfferAppearsPartByPartAndATapOpensItsPopup) {
    auto& offers = Offers();
    offers.AddReadyForSaleHouse("house_2");
    offers.PutUpHouseOnAuction("house_2");
    auto& list = List();
    auto* button = list.Buttons().at(0).Get();
    ASSERT_TRUE(button->_button.Get()->Press());
    ASSERT_NE(Game::HouseOnSaleWaitingOfferPopup::Current(), nullptr) << "waiting for the first buyer";
    // The popup has to go before the skip: an offer arriving while its house's waiting popup is
    // open leads straight to the offer popup and is not marked new, which would leave no badge to
    // animate.
    Game::HouseOnSaleWaitingOfferPopup::Current()->Close();
    offers.UpdateOffer("house_2", Game::HouseOfferUpdateType::SkipAds);
    EXPECT_TRUE(offers.GetHouseOfferData("house_2")->IsNew);

    // A list made now shows the offer on the table; every part starts collapsed.
    auto& shown = List();
    button = shown.Buttons().at(0).Get();
    // `started` is the first sampled time with a scale other than 0, `ended` the first with a
    // scale of exactly 1. The value -1 means not seen yet and fails the checks below if it stays.
    struct Part {
        const char* name;
        Platform::ObjectRef<Platform::GameObject> object;
        double start, end;
        double started = -1, ended = -1;
    };
    // Each part grows for 0.2 s and starts 0.1 s after the one before it, so neighbours overlap:
    // the avatar begins at 0.3 s while the content grows until 0.4 s.
    std::vector<Part> parts = {{"content", button->_content, 0.2, 0.4},
                               {"avatar", button->_avatarRoot, 0.3, 0.5},
                               {"message", button->_messageRoot, 0.4, 0.6},
                               {"badge", button->_offerIsNewNotification, 0.5, 0.7}};
    double sized = -1;
    // Ninety steps of 10 ms reach 0.9 s, beyond the last end at 0.7 s. A change is noticed at a
    // step's end, hence the tolerance of 0.011 s: one step and a little for rounding.
    for (int step = 1; step <= 90; ++step) {
        Advance(10);
        const double t = step * 0.01;
        for (auto& part : parts) {
            const float scale = Scale(part.object);
            if (part.started < 0 && scale != 0.0f) part.started = t;
            if (part.ended < 0 && scale == 1.0f) part.ended = t;
        }
        if (sized < 0 && button->_layoutElement.Get()->PreferredHeight == button->GetLayoutSize().y) sized = t;
    }
    EXPECT_NEAR(sized, 0.2, 0.011);
    EXPECT_FLOAT_EQ(button->GetLayoutSize().y, 210.0f + 12.0f) << "the offer's height";
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        EXPECT_NEAR(part.started, part.start, 0.011);
        EXPECT_NEAR(part.ended, part.end, 0.011);
    }
    EXPECT_TRUE(button->_offerOwnerContainer.Get()->ActiveSelf());
    ASSERT_TRUE(button->_button.Get()->Press());
    auto* popup = Game::HouseOnSaleOfferPopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Parameters().Source, "hud_button");
    EXPECT_FALSE(offers.GetHouseOfferData("house_2")->IsNew);
    Advance(300);
    EXPECT_EQ(Scale(button->_offerIsNewNotification), 0.0f) << "seen: the badge scales away";
    EXPECT_EQ(Scale(parts[1].object), 1.0f);
}

TEST_F(HouseOfferButtonsTest, ANewBuyerSwapsTheAvatarAndASaleCollapsesTheButton) {
    auto& offers = Offers();
    offers.AddReadyForSaleHouse("house_2");
    offers.PutUpHouseOnAuction("house_2");
    auto& list = List();
    auto* button = list.Buttons().at(0).Get();
    Advance(500);
    EXPECT_FALSE(button->_offerOwnerContainer.Get()->ActiveSelf()) << "no buyer yet";
    // Without a buyer the button is 162 high, with one 222: the height of 210 takes the place of
    // 150, and 12 is added to both.
    EXPECT_FLOAT_EQ(button->_layoutElement.Get()->PreferredHeight, 150.0f + 12.0f);
    NextOffer("house_2");
    Advance(700);
    auto* avatar = button->_avatar.Get();
    EXPECT_TRUE(button->_offerOwnerContainer.Get()->ActiveSelf());
    ASSERT_NE(avatar->GetSprite(), nullptr);
    const auto* sarah = Game::CharactersLibrary::Instance()->FindDescriptor(Game::CharacterType::Sarah);
    ASSERT_NE(sarah, nullptr);
    EXPECT_EQ(avatar->GetSprite()->Name(), sarah->avatar) << "the buyer's portrait, from the shipped library";
    EXPECT_EQ(Scale(button->_avatarRoot), 1.0f);
    EXPECT_EQ(Scale(button->_offerIsNewNotification), 1.0f) << "not seen yet";
    EXPECT_FLOAT_EQ(button->_layoutElement.Get()->PreferredHeight, 210.0f + 12.0f);

    // The next buyer: the avatar and the message go and come back.
    NextOffer("house_2");
    // Both offers come from owner 2, the sole owner in this house's plan, so the swap is started
    // by the new offer and not by a different face. At 150 ms the parts are caught below full
    // size; at 700 ms in total they are back.
    Advance(150);
    EXPECT_LT(Scale(button->_avatarRoot), 1.0f) << "the old buyer leaves";
    EXPECT_LT(Scale(button->_messageRoot), 1.0f);
    Advance(550);
    EXPECT_EQ(Scale(button->_avatarRoot), 1.0f);
    EXPECT_EQ(Scale(button->_messageRoot), 1.0f);
    EXPECT_EQ(_offers->GetHouseOfferData("house_2")->SummaryOfferNumber, 2);

    // The button stays in the list while it collapses, so it is still counted right after the
    // sale. The last checks read it through the old pointer, so the component has to outlive its
    // place in the list.
    offers.AcceptHouseOnSaleOffer("house_2", "hud_button");
    EXPECT_EQ(list.Buttons().size(), 1u);
    Advance(250);
    EXPECT_TRUE(list.Buttons().empty()) << "collapsed, it leaves the list";
    EXPECT_EQ(button->_layoutElement.Get()->PreferredHeight, 0.0f);
    EXPECT_EQ(Scale(button->_content), 0.0f);
}

TEST_F(HouseOfferButtonsTest, TheHousePictureFollowsItsOutfitAndAMissingOneIsLogged) {
    struct Case {
        const char* house;
        std::int32_t outfit;
        const char* sprite;  // empty: no picture, logged
    };
    Offers();
    // Outfits count from 1: outfit 2 gives the second skin picture. 0 is below the range, 4 is
    // beyond the pictures house_2 has and nowhere is not in the library; all three still give a
    // button, but without a sprite.
    for (const auto& c : {Case{"house_2", 2, "house_2_skin_2"}, Case{"house_2", 1, "house_2_skin_1"}, Case{"house_2", 0, ""},
                          Case{"house_2", 4, ""}, Case{"nowhere", 1, ""}}) {
        SCOPED_TRACE(std::string(c.house) + " outfit " + std::to_string(c.outfit));
        Save().GetOrCreateHouseData(c.house).OutfitVariant = c.outfit;
        // The save holds no offers, so the list starts without buttons, and the one logged line
        // belongs to the button made below.
        auto& list = List();
        Platform::ConsoleCapture console;
        auto* button = list.CreateOfferButton({.HouseId = c.house, .State = HouseOfferState::WaitingOffer});
        ASSERT_NE(button, nullptr);
        const auto& sprite = button->_icon.Get()->GetSprite();
        if (*c.sprite) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->Name(), c.sprite);
        } else {
            EXPECT_EQ(sprite, nullptr);
            EXPECT_EQ(console.Count("no picture of '" + std::string(c.house) + "'"), 1u);
        }
    }
}

TEST_F(HouseOfferButtonsTest, ARepeatedHouseInThePictureLibraryIsLoggedAndTheFirstEntryWins) {
    Game::HousesViewLibrary houses;
    // The id a stands first and last, so an index that let later entries overwrite earlier ones
    // would return second. The three lookups together log the repeat once.
    houses._houseViewDescriptors = {{"a", {"first"}}, {"b", {"b"}}, {"a", {"second"}}};
    Platform::ConsoleCapture console;
    EXPECT_EQ(houses.FindDescriptor("a")->skinIcons, (std::vector<std::string>{"first"}));
    EXPECT_EQ(houses.FindDescriptor("b")->skinIcons, (std::vector<std::string>{"b"}));
    EXPECT_EQ(houses.FindDescriptor("c"), nullptr);
    EXPECT_EQ(console.Count("lists the id 'a' more than once"), 1u);
}

TEST_F(HouseOfferButtonsTest, TheShippedLibrariesHaveAnAvatarForEveryCharacterAndPicturesForEveryHouse) {
    const auto* characters = Game::CharactersLibrary::Instance();
    ASSERT_NE(characters, nullptr);
    for (int type = 1; type <= 18; ++type) {
        const auto* descriptor = characters->FindDescriptor(static_cast<Game::CharacterType>(type));
        ASSERT_NE(descriptor, nullptr) << type;
        EXPECT_FALSE(descriptor->avatar.empty());
    }
    const auto* houses = Game::HousesViewLibrary::Instance();
    ASSERT_NE(houses, nullptr);
    for (const auto& house : Game::GameSettings::Instance()->MapSettings().Houses()) {
        SCOPED_TRACE(house.houseScene);
        // The library is keyed by the house's scene name, the same name that plans and save
        // records use.
        const auto* descriptor = houses->FindDescriptor(house.houseScene);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_FALSE(descriptor->skinIcons.empty());
    }
}

}  // namespace
