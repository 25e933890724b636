// The item popups: the preview's tier colours (the fourth tier's value is 4; a first-tier
// decoration keeps the popup's colours, a higher one takes the tier view colour), the pack price
// of the purchase popup, never below 0, and what the purchase popup shows from the decoration
// settings: the prices, the owned count and the free-items badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogItemPopups.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "game/GameManager.h"
#include "platform/ui/Text.h"
#include "state/RedecorSaveData.h"
#include "state/RedecorSettings.h"
#include "ui/kit/WenButton.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using Game::CatalogItemPopup;
using Game::CatalogItemPurchasePopup;
using Game::RedecorObjectPrice;
using Game::RedecorObjectPriceType;
using Game::RedecorObjectTier;

// The greys differ from each other, from the white the test popup starts with and from the tier
// view colour, so each expected colour can come from one source only.
constexpr Platform::Color Tier1Bg{0.1f, 0.1f, 0.1f, 1};
constexpr Platform::Color Tier4Bg{0.4f, 0.4f, 0.4f, 1};
// Has to equal the colour of the "tier": 1 entry registered in SetUp, which is the entry a Tier2
// slot is expected to resolve to.
constexpr Platform::Color Tier2View{0, 0, 1, 1};

class CatalogItemPopupTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Platform::Resources::RegisterText("ObjectsViewLibrary", R"({"_tierViewSettings": [
            {"tier": 1, "color": {"r": 0, "g": 0, "b": 1, "a": 1}, "name": "rare"}]})");
        // Stands in for the popup's prefab: the callback builds the one child the test reads and
        // wires the popup's fields by hand. _colors has no Tier2 entry on purpose, so a Tier2
        // result cannot have come from the popup itself.
        RegisterScreen<CatalogItemPopup>([](CatalogItemPopup& popup, Platform::GameObject& root) {
            auto& bg = root.CreateChild("TierBg");
            bg.AddComponent<Platform::RectTransform>();
            popup._tierBg = &bg.AddComponent<Platform::Image>();
            // White matches none of the expected colours, so a popup that never sets its tier
            // background fails the comparison.
            popup._tierBg->SetColor(Platform::Color::white);
            popup._colors = {{RedecorObjectTier::Tier1, Tier1Bg, Tier1Bg, Tier1Bg},
                             {RedecorObjectTier::Tier4, Tier4Bg, Tier4Bg, Tier4Bg}};
        });
        const std::string json = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [
            {"_assetRef": "sofa", "_guidString": "sofa", "_bundleID": 1, "_categoryType": 19, "_tier": 4}]}]})";
        furniture = std::make_shared<Game::RedecorLibrary>("RedecorLibrary",
                                                           std::vector<std::uint8_t>(json.begin(), json.end()));
    }
    // Runs one full popup cycle: show, wait until it is interactable, read the background colour,
    // close, wait until it is gone. The checks are EXPECT because gtest's fatal ASSERT macros
    // cannot be used in a function that returns a value; that is why the null popup is handled by
    // hand and yields clear.
    Platform::Color Shown(CatalogItemPopup::Input input) {
        CatalogItemPopup::Show(std::move(input));
        CatalogItemPopup* popup = nullptr;
        // The condition also assigns popup on every poll, so after the wait it holds the result of
        // the last Find.
        EXPECT_TRUE(RunUntil([&] { return (popup = Find<CatalogItemPopup>()) && popup->Interactable(); }));
        const auto colour = popup ? popup->_tierBg->GetColor() : Platform::Color::clear;
        if (popup) popup->InternalClose();
        // Without this wait a second call in the same test could find the closing popup and read
        // the previous item's colour.
        EXPECT_TRUE(RunUntil([&] { return Find<CatalogItemPopup>() == nullptr; }));
        return colour;
    }
    static std::shared_ptr<Game::DecorationLibrarySlot> Slot(RedecorObjectTier tier) {
        auto slot = std::make_shared<Game::DecorationLibrarySlot>("cup");
        slot->Tier = tier;
        return slot;
    }

    // Held by the fixture so that the library outlives the raw pointers GetObject returns.
    std::shared_ptr<Game::RedecorLibrary> furniture;
};

TEST_F(CatalogItemPopupTest, TheTierColoursComeFromTheEntryOfTheItemsTierValue) {
    auto* sofa = furniture->GetObject("sofa", false);
    ASSERT_NE(sofa, nullptr);
    // Checks the parsed "_tier": 4 first, so a parsing failure is not mistaken for a wrong colour
    // lookup.
    ASSERT_EQ(sofa->Tier(), RedecorObjectTier::Tier4);
    CatalogItemPopup::Input furnitureInput;
    // GetObject returns a raw pointer; locking weak_from_this joins the existing shared ownership,
    // where building a new shared_ptr from the pointer would create a second owner and a double
    // delete.
    furnitureInput.LibraryObject = sofa->weak_from_this().lock();
    EXPECT_EQ(Shown(furnitureInput), Tier4Bg) << "Tier4 is the entry of value 4";

    CatalogItemPopup::Input common;
    common.DecorationSlot = Slot(RedecorObjectTier::Tier1);
    EXPECT_EQ(Shown(common), Tier1Bg) << "a first-tier decoration keeps the popup's colour";
    CatalogItemPopup::Input rare;
    rare.DecorationSlot = Slot(RedecorObjectTier::Tier2);
    EXPECT_EQ(Shown(rare), Tier2View) << "a higher tier takes the tier view colour";
}

TEST(CatalogItemPurchasePopupPrice, APackCostsItsPaidItemsAndNeverLessThanNothing) {
    struct Case {
        RedecorObjectPrice price;
        int packCount, freeItems, expected;
    };
    // The amount is price x (packCount - freeItems), floored at 0: 50 x (10 - 2) = 400, while 50 x
    // (2 - 5) = -150 becomes 0. With no free items the whole pack is paid: 3 x 5 = 15.
    const std::vector<Case> cases = {
        {{RedecorObjectPriceType::Money, 50, 1}, 10, 2, 400},
        {{RedecorObjectPriceType::AD, 0, 1}, 10, 2, 0},
        {{RedecorObjectPriceType::Money, 50, 1}, 2, 5, 0},  // more free items than the pack holds
        {{RedecorObjectPriceType::Gems, 3, 1}, 5, 0, 15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogItemPurchasePopup::GetPackPriceAmount(c.price, c.packCount, c.freeItems), c.expected)
            << c.price.Amount() << " x (" << c.packCount << " - " << c.freeItems << ")";
}

// The purchase popup over the game controller's decoration controller: one object's price, the
// pack's price for its paid items and the badge of its free items, shown only while the pack sale
// is on.
class CatalogItemPurchasePopupTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Platform::Resources::RegisterText("ObjectsViewLibrary", R"({"_tierViewSettings": [
            {"tier": 0, "color": {"r": 1, "g": 1, "b": 1, "a": 1}, "name": "common"}]})");
        RegisterScreen<CatalogItemPurchasePopup>([](CatalogItemPurchasePopup& popup, Platform::GameObject& root) {
            // Adds a label under the given parent, or under the root when none is given. Each
            // label starts as "?", so a test can tell a text the popup wrote from one it left
            // alone.
            const auto text = [&root](const std::string& name, Platform::GameObject* parent = nullptr) {
                auto& object = (parent ? *parent : root).CreateChild(name);
                object.AddComponent<Platform::RectTransform>();
                auto& shown = object.AddComponent<Platform::Text>();
                shown.SetText("?");
                return &shown;
            };
            popup._itemsCount = text("ItemsCount");
            popup._simpleButtonCurrencyAmount = text("SimpleAmount");
            auto& pack = root.CreateChild("PackButton");
            pack.AddComponent<Platform::RectTransform>();
            popup._packButton = &pack.AddComponent<Wendax::UI::WenButton>();
            popup._packButtonCurrencyAmount = text("PackAmount", &pack);
            // The badge is a child of the pack button, so hiding the button hides the badge too,
            // whatever the badge's own active flag says.
            auto& badge = pack.CreateChild("FreeItems");
            popup._packButtonFreeItems = &badge.AddComponent<Platform::RectTransform>();
            popup._packButtonFreeItemsValue = text("Value", &badge);
        });
        // Both objects carry a price of 50 and differ in guid and "_allUsesForAd", so a shown
        // price of 0 for the second comes from the ad flag and not from its stored price.
        const std::string json = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [
            {"_assetRef": "sofa", "_guidString": "sofa", "_bundleID": 1, "_categoryType": 19, "_price": 50},
            {"_assetRef": "sofa", "_guidString": "ad_sofa", "_bundleID": 1, "_categoryType": 19, "_price": 50,
             "_allUsesForAd": true}]}]})";
        furniture = std::make_shared<Game::RedecorLibrary>("RedecorLibrary",
                                                           std::vector<std::uint8_t>(json.begin(), json.end()));
        // Uses are recorded for the guid "sofa" only. The second object shares the asset "sofa"
        // but must still show 0 owned, which proves the count goes by guid.
        decorSave.AddObjectUses("sofa", 3);
        Platform::GameObject::Create("GameManager")
            .AddComponent<Game::GameManager>()
            .DecorObjectsController()
            .Initialize(decorSettings, decorSave);
    }

    // The test changes these settings after Initialize has received them and expects the next
    // popup to follow, so the controller must work from this object and not from a snapshot taken
    // in SetUp.
    Game::RedecorSettings decorSettings;
    Game::RedecorSaveData decorSave;
    std::shared_ptr<Game::RedecorLibrary> furniture;
};

TEST_F(CatalogItemPurchasePopupTest, ShowsThePricesAndTheFreeItemsBadgeOnlyWhileThePackSaleIsOn) {
    struct Case {
        const char* what;
        const char* guid;
        bool packs;
        int sale;
        const char* simple;
        bool packShown;
        const char* pack;
        bool badgeShown;
    };
    // With 10 items, 2 of them free, the pack costs 50 x 8 = 400. Turning the sale off leaves that
    // amount as it is and removes only the badge. In the last case the pack label keeps its
    // initial "?", meaning the popup does not fill in a pack price it does not offer.
    const std::vector<Case> cases = {
        {"price 50, a pack of 10 with 2 free, sale 1", "sofa", true, 1, "50", true, "400", true},
        {"the sale off hides the badge, free items or not", "sofa", true, 0, "50", true, "400", false},
        {"an ad-priced object", "ad_sofa", true, 1, "0", true, "0", true},
        {"without pack purchase only the one-item button", "sofa", false, 1, "50", false, "?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every setting is written again for each case and before Show, so no case depends on what
        // the one before it left behind.
        decorSettings._isPackPurchaseInCatalogAvailable = c.packs;
        decorSettings._itemsPackCount = 10;
        decorSettings._itemsPackFreeItems = 2;
        decorSettings._itemsPackSale = c.sale;
        auto* object = furniture->GetObject(c.guid, false);
        ASSERT_NE(object, nullptr);
        CatalogItemPurchasePopup::Show(CatalogItemPurchasePopup::Input{object->weak_from_this().lock()});
        CatalogItemPurchasePopup* popup = nullptr;
        // Fatal here, unlike in a helper that returns a value, because the lines below dereference
        // popup.
        ASSERT_TRUE(RunUntil([&] { return (popup = Find<CatalogItemPurchasePopup>()) && popup->Interactable(); }));
        EXPECT_EQ(popup->_itemsCount->GetText(), std::string(c.guid) == "sofa" ? "3" : "0") << "the uses owned";
        EXPECT_EQ(popup->_simpleButtonCurrencyAmount->GetText(), c.simple);
        // The button is checked by its own flag, but the badge by ActiveInHierarchy, since it also
        // counts as hidden when its parent button is.
        EXPECT_EQ(popup->_packButton->GetGameObject().ActiveSelf(), c.packShown);
        EXPECT_EQ(popup->_packButtonCurrencyAmount->GetText(), c.pack);
        EXPECT_EQ(popup->_packButtonFreeItems->GetGameObject().ActiveInHierarchy(), c.badgeShown);
        if (c.badgeShown) EXPECT_EQ(popup->_packButtonFreeItemsValue->GetText(), "+2");
        popup->InternalClose();
        // The next case must not find this popup while it is still closing, or it would check the
        // old texts.
        ASSERT_TRUE(RunUntil([&] { return Find<CatalogItemPurchasePopup>() == nullptr; }));
    }
}

}  // namespace
