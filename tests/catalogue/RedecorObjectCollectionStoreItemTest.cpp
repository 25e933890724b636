// The store cell over the real item purchase popup: a purchase request opens it with the cell's
// object, and the purchase sequence runs only when it closes reporting the object bought.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogItemPopups.h"
#include "catalogue/RedecorObjectCollectionItems.h"
#include "decor/RedecorLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "state/RedecorSaveData.h"
#include "state/RedecorSettings.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;
using S = RedecorCollectionItemStateType;

// Members are destroyed in reverse order, so the subscription goes first, then the recorded
// purchases, and the library that supplied the sofa goes last.
class StoreCellTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Registered before the cell exists, because TryPurchase leads to this popup being opened.
        RegisterScreen<CatalogItemPurchasePopup>();
        const std::string json = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [
            {"_assetRef": "sofa", "_guidString": "sofa", "_bundleID": 1, "_categoryType": 19, "_price": 300}]}]})";
        library = std::make_shared<RedecorLibrary>("RedecorLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
        controller.Initialize(settings, save);
        // The result is dereferenced unchecked, so the guid has to match the _guidString in the
        // JSON. shared_from_this joins the existing ownership rather than starting a second one.
        sofa = library->GetObject("sofa", false)->shared_from_this();
        // Unlocking comes before the cell is initialized, and the test's starting flags depend on
        // it.
        controller.UnlockObject(sofa.get(), true, "test");
        auto& root = Platform::GameObject::Create("Store cell");
        root.AddComponent<Platform::RectTransform>();
        cell = &root.AddComponent<RedecorObjectCollectionStoreItem>();
        RedecorObjectCollectionItemConfig config;
        config.id = "sofa";
        config.itemType = RedecorObjectCollectionItemType::Store;
        config.libraryObject = sofa;
        config.redecorController = &controller;
        config.source = RedecorObjectsCatalogSource::Store;
        cell->Initialize(config);
        bought = cell->ObjectPurchased().Subscribe([this](ObjectCollectionItemBase&, bool paid) { purchases.push_back(paid); });
    }
    void TearDown() override {
        controller.Deinit();
        ScreensTest::TearDown();
    }
    /// Asks the cell to buy and closes the popup it opens with `result`.
    void PurchaseAndClose(CatalogItemPurchasePopup::Output result) {
        cell->TryPurchase();
        CatalogItemPurchasePopup* popup = nullptr;
        // The popup may take some frames to appear, so each pass looks it up again and tests for
        // null before asking whether it is interactable. A failed assertion leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(RunUntil([&] { return (popup = Find<CatalogItemPurchasePopup>()) != nullptr && popup->Interactable(); }));
        popup->Close(result);
        // Waiting until the popup is gone keeps the next call's lookup from finding this one still
        // closing.
        ASSERT_TRUE(RunUntil([&] { return Find<CatalogItemPurchasePopup>() == nullptr; }));
    }

    std::shared_ptr<RedecorLibrary> library;
    RedecorSettings settings;
    RedecorSaveData save;
    RedecorController controller;
    std::shared_ptr<RedecorLibraryObject> sofa;
    RedecorObjectCollectionStoreItem* cell = nullptr;
    std::vector<bool> purchases;
    // Declared after purchases, which its callback writes to, so it is released while that vector
    // still exists.
    Platform::Subscription bought;
};

TEST_F(StoreCellTest, TheSequenceRunsOnlyWhenThePopupReportsThePurchase) {
    // 257 is 256 + 1, so exactly two flags are set.
    ASSERT_EQ(static_cast<int>(cell->ActiveStates()), 257) << "new and unlocked";
    PurchaseAndClose({});
    EXPECT_EQ(static_cast<int>(cell->ActiveStates()), 257) << "flags unchanged";
    // The popups' results arrive in order: once the second one's is in, the first one's was.
    PurchaseAndClose({true});
    ASSERT_TRUE(RunUntil([&] { return !purchases.empty(); }));
    // Extra frames give a late or repeated notification time to arrive before the exact comparison
    // below.
    RunFrames(5);
    EXPECT_EQ(purchases, std::vector<bool>{true}) << "one paid purchase, from the confirmed popup";
    EXPECT_TRUE(Has(cell->ActiveStates(), S::Default));
    EXPECT_EQ(controller.ObjectsCountInStash("sofa"), 0) << "the cell itself charges nothing";
}

}  // namespace
