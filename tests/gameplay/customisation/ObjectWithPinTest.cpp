// Objects with a pin in a level with its HUD: where the screen pin goes, the content bounds, the
// pin's look; the variants: the tier table's draw, the count with predefined and gem variants,
// the shared draw per category, tags, categories with nothing on the device, the used flags and
// the saved form with hashes no longer in the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CustomisationTestSupport.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/storage/Resources.h"
#include "state/RenovationObjectData.h"

namespace {

using Game::ObjectWithPinAndV3Selector;
using Game::RedecorCategoryType;
using Game::UiPin;
using Platform::Vector3;
using CustomisationTests::Category;
using CustomisationTests::LocalObject;

// A concrete slot for the tests. CategoryType answers from a public field, so one class serves
// sofas, tables and walls, and Finish gives the tests a public way to call Complete.
class TestSlot : public ObjectWithPinAndV3Selector {
public:
    RedecorCategoryType category = RedecorCategoryType::Sofa;
    RedecorCategoryType CategoryType() const override { return category; }
    // The bundle is Local whatever variant the slot holds, so no test depends on which bundle a
    // chosen object comes from.
    Game::BundleID LoadedObjectBundleID() const override { return Game::BundleID::Local; }
    void Finish() { Complete(); }

protected:
    // Copies the whole component through its copy constructor, so the category field goes along
    // with the base state.
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<TestSlot>(*this); }
};

class ObjectWithPinTest : public CustomisationTests::LevelWithHudTest {
protected:
    // The base SetUp runs first, then the pool is added. The variant cache is static and outlives
    // a test, so without the clearing a slot could be handed objects drawn from the library of an
    // earlier test.
    void SetUp() override {
        LevelWithHudTest::SetUp();
        pool = &Platform::GameObject::Create("ContentPool").AddComponent<Game::RedecorUIContentItemsPool>();
        ObjectWithPinAndV3Selector::ClearCachedVariants();  // as each stage run starts
    }
    // The category is assigned after AddComponent returns, so whatever runs while the component is
    // being added still sees the default Sofa. Code that needs another category must run after
    // this helper.
    TestSlot& Slot(const std::string& name, RedecorCategoryType category = RedecorCategoryType::Sofa) {
        auto& slot = Platform::GameObject::Create(name).AddComponent<TestSlot>();
        slot.category = category;
        return slot;
    }
    // The position is a world position, not an offset from the parent: a cube at {2, 0, 0} under a
    // slot at {1, 0, 0} stays at x = 2.
    static void Cube(Platform::GameObject& parent, const std::string& name, Vector3 at) {
        auto& child = parent.CreateChild(name);
        child.GetTransform().SetPosition(at);
        child.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
        child.AddComponent<Platform::MeshRenderer>();
    }
    /// Sofas and tables of every tier, several of each.
    static void UseSofas() {
        std::vector<std::string> sofas, tables;
        // Four tier values with four objects each give 16 sofas and 16 tables. The tier value is
        // part of the guid, so a test can name an object directly, such as sofa_t4_0. The order
        // matters too: sofa_t0_0 is the first sofa in its category, and the loading test relies on
        // that.
        for (int tier : {0, 1, 2, 4})
            for (int i = 0; i < 4; ++i) {
                const auto suffix = "_t" + std::to_string(tier) + "_" + std::to_string(i);
                sofas.push_back(LocalObject("sofa" + suffix, tier));
                tables.push_back(LocalObject("table" + suffix, tier));
            }
        CustomisationTests::UseFurniture({Category("Sofa", RedecorCategoryType::Sofa, sofas), Category("Table", RedecorCategoryType::Table, tables)});
    }
    // An empty variant becomes an empty string instead of being dropped, so index i here is still
    // index i in Variants.
    static std::vector<std::string> Guids(const ObjectWithPinAndV3Selector& slot) {
        std::vector<std::string> guids;
        for (const auto& v : slot.Variants()) guids.push_back(v ? v->GuidString() : "");
        return guids;
    }
    Game::RedecorUIContentItemsPool* pool = nullptr;
};

TEST_F(ObjectWithPinTest, ThePinGoesToTheOverriddenPointOverTheAuthoredPinOverTheContent) {
    struct Case {
        bool authoredPin, overridePosition;
        Vector3 expected;
    };
    // The slot stands at {1, 0, 0}. With neither option the pin goes to the cube's centre, {2, 0,
    // 0}. The authored pin's local {0, 5, 0} gives {1, 5, 0}, and the override's local {0, 2, 0}
    // gives {1, 2, 0}, even though an authored pin is present.
    for (const Case c : {Case{false, false, {2, 0, 0}}, Case{true, false, {1, 5, 0}}, Case{true, true, {1, 2, 0}}}) {
        auto& slot = Slot("slot");
        slot.GetTransform().SetPosition({1, 0, 0});
        Cube(slot.GetGameObject(), "model", {2, 0, 0});
        Platform::GameObject* authored = nullptr;
        if (c.authoredPin) {
            authored = &slot.GetGameObject().CreateChild("Pin");
            authored->GetTransform().SetLocalPosition({0, 5, 0});
            authored->AddComponent<Game::Pin>();
            // The icon lies far from the pin's own transform, so a pin placed by the icon's mesh,
            // or by bounds that include it, would miss the expected point by a wide margin.
            Cube(*authored, "icon", {40, 40, 40});
        }
        // Both fields are set before InitPin. PinLocalPos has a value in every case, so the first
        // two cases also show that it is ignored while OverridePinPosition is false.
        slot.OverridePinPosition = c.overridePosition;
        slot.PinLocalPos = {0, 2, 0};
        slot.InitPin({}, nullptr);
        auto* pin = slot.ScreenPin();
        ASSERT_TRUE(pin);
        // The two flags are printed on failure to tell the cases apart: "10" is the authored pin
        // without the override.
        EXPECT_NEAR((pin->LinkToPos - c.expected).Magnitude(), 0.0f, 1e-4f) << c.authoredPin << c.overridePosition;
        EXPECT_EQ(pin->GetGameObject().Name(), "slot_pin");
        if (authored) {
            EXPECT_FALSE(authored->ActiveSelf()) << "the authored pin is put away";
        }
    }
}

TEST_F(ObjectWithPinTest, EmptyContentIsMeasuredAgainUntilItHasASize) {
    auto& slot = Slot("slot");
    auto& child = slot.GetGameObject().CreateChild("model");
    // The child has no mesh yet, so the bounds are zero. This result must not be kept, or the mesh
    // added below would never be measured.
    EXPECT_EQ(slot.GetContentBounds().size(), Vector3::zero);
    EXPECT_EQ(slot.GetContentBounds().center, Vector3::zero);
    child.GetTransform().SetPosition({0, 3, 0});
    child.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    child.AddComponent<Platform::MeshRenderer>();
    EXPECT_NEAR(slot.GetContentBounds().center.y, 3.0f, 1e-4f);
    // Moving the content after a successful measurement does not change the bounds: the centre
    // stays at y = 3, not 9.
    child.GetTransform().SetPosition({0, 9, 0});
    EXPECT_NEAR(slot.GetContentBounds().center.y, 3.0f, 1e-4f) << "kept once measured";
}

TEST_F(ObjectWithPinTest, ACompletedObjectShowsDoneAndNeverTheNoItemsMark) {
    level->selectorFrom3 = false;  // the inventory selector: the player owns no sofa
    auto& slot = Slot("slot");
    slot.InitPin({}, std::make_shared<Platform::Sprite>("sofa_icon"));
    auto* pin = slot.ScreenPin();
    ASSERT_TRUE(pin);
    slot.ShowPin();
    EXPECT_EQ(pin->CurrentType(), UiPin::PinType::Custom);
    EXPECT_TRUE(pin->IsNoItemsMarkVisible());
    EXPECT_EQ(pin->Icon()->SpriteName(), "sofa_icon");
    // The player still owns no sofa after this, so the mark's absence below comes from completion
    // alone. ShowPin is called again before the new look is checked.
    slot.Finish();
    slot.ShowPin();
    EXPECT_EQ(pin->CurrentType(), UiPin::PinType::Done);
    EXPECT_FALSE(pin->IsNoItemsMarkVisible());
    EXPECT_TRUE(slot.IsPinVisible());
    slot.SetDisablePin(true);
    // The request to show comes after the disabling, so this checks that the disabled state wins
    // over a later call and not just over the current visibility.
    slot.ShowEditPin(true);
    EXPECT_FALSE(slot.IsPinVisible()) << "a disabled pin stays hidden";
}

TEST_F(ObjectWithPinTest, VariantsFollowTheTierTableAndAreSharedPerCategoryUntilCleared) {
    UseSofas();
    auto& first = Slot("first");
    auto& second = Slot("second");
    // True means this call filled the variants. The second slot also gets true, although it takes
    // the shared draw instead of making its own.
    ASSERT_TRUE(first.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt));
    ASSERT_EQ(first.Variants().size(), 3u);
    const auto tier = [&](std::size_t i) { return first.Variants()[i]->Tier(); };
    EXPECT_EQ(tier(0), Game::RedecorObjectTier::Tier1);
    EXPECT_TRUE(tier(1) == Game::RedecorObjectTier::Tier2 || tier(1) == Game::RedecorObjectTier::Tier3);
    EXPECT_TRUE(tier(2) == Game::RedecorObjectTier::Tier3 || tier(2) == Game::RedecorObjectTier::Tier4);
    const auto drawn = Guids(first);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u) << "no repeats";
    EXPECT_TRUE(second.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt));
    EXPECT_EQ(Guids(second), Guids(first));
    EXPECT_FALSE(first.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt)) << "drawn once";
    // Three calls with three variants each make 9. The repeated call on the first slot counts as
    // well: it returns false but still preloads.
    EXPECT_EQ(pool->Items().size(), 9u) << "each call preloads its variants, each one still handed out";

    ObjectWithPinAndV3Selector::ClearCachedVariants();
    EXPECT_TRUE(ObjectWithPinAndV3Selector::CachedGeneratedVariants().empty());
    // The new guids are not compared with the earlier ones, because a fresh random draw may happen
    // to pick the same objects.
    auto& third = Slot("third");
    EXPECT_TRUE(third.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt));
    EXPECT_EQ(Guids(third).size(), 3u);
    const auto& cached = ObjectWithPinAndV3Selector::CachedGeneratedVariants().at(RedecorCategoryType::Sofa);
    EXPECT_EQ(cached.size(), 3u);
    EXPECT_EQ(cached[0]->GuidString(), Guids(third)[0]) << "a fresh draw is shared from then on";
}

TEST_F(ObjectWithPinTest, PredefinedVariantsSetTheCountWithTheGemVariantAndAreCutWithout) {
    // The gem variant is on for tables; sofas are black-listed.
    Platform::Resources::RegisterText("GameSettings", R"({"_v4Settings": {"Enabled": true, "StartLevel": 1, "PinBlackList": [)" +
                                                          std::to_string(static_cast<int>(RedecorCategoryType::Sofa)) + "]}}");
    UseSofas();
    auto& without = Slot("without");
    // Five entries are cut to three. Index 0 is found once its spaces are removed, index 1 matches
    // nothing and gets a drawn object, index 2 is used as written, and the last two are dropped.
    without._predefinedVariants = {" sofa_t4_0 ", "missing", "sofa_t0_1", "sofa_t0_2", "sofa_t0_3"};
    without.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt);
    ASSERT_EQ(Guids(without).size(), 3u);
    EXPECT_EQ(Guids(without)[0], "sofa_t4_0") << "trimmed";
    EXPECT_NE(Guids(without)[1], "") << "a guid not found is drawn";
    EXPECT_EQ(Guids(without)[2], "sofa_t0_1");
    EXPECT_TRUE(ObjectWithPinAndV3Selector::CachedGeneratedVariants().empty()) << "predefined draws are not shared";

    auto& withGem = Slot("withGem", RedecorCategoryType::Table);
    // With the gem variant on, the list's length sets the count, so two entries give two variants.
    // Without a list, the next slot gets four.
    withGem._predefinedVariants = {"table_t0_0", "table_t1_0"};
    withGem.InitVariantsIfNeeded(RedecorCategoryType::Table, std::nullopt);
    EXPECT_EQ(Guids(withGem), (std::vector<std::string>{"table_t0_0", "table_t1_0"}));
    auto& drawnWithGem = Slot("drawnWithGem", RedecorCategoryType::Table);
    drawnWithGem.InitVariantsIfNeeded(RedecorCategoryType::Table, std::nullopt);
    EXPECT_EQ(drawnWithGem.Variants().size(), 4u);
}

TEST_F(ObjectWithPinTest, AWallTaskTagLimitsTheDrawWhileAnyObjectCarriesIt) {
    const auto paint = [](const std::string& guid, int tier) { return LocalObject(guid, tier, R"("Wall_Paint")"); };
    const auto paper = [](const std::string& guid, int tier) { return LocalObject(guid, tier, R"("Wall_Wallpaper")"); };
    // Each tier value has one paint and one wallpaper, so a draw that ignored the tag could pick
    // wallpaper at any tier.
    CustomisationTests::UseFurniture({Category("Wall", RedecorCategoryType::Wall,
                                              {paper("paper_0", 0), paint("paint_0", 0), paper("paper_2", 2), paint("paint_2", 2),
                                               paper("paper_4", 4), paint("paint_4", 4), paint("paint_1", 1), paper("paper_1", 1)})});
    // The draw is random, so one run could give only paint by luck. The cache is cleared each
    // time, or the later runs would just repeat the first draw.
    for (int run = 0; run < 5; ++run) {
        ObjectWithPinAndV3Selector::ClearCachedVariants();
        auto& wall = Slot("wall", RedecorCategoryType::Wall);
        wall.InitVariantsIfNeeded(RedecorCategoryType::Wall, std::string("Wall_Paint"));
        for (const auto& v : wall.Variants()) EXPECT_TRUE(v && v->IsPaint()) << (v ? v->GuidString() : "empty");
    }
    CustomisationTests::UseFurniture({Category("Wall", RedecorCategoryType::Wall, {paper("paper_0", 0), paper("paper_2", 2), paper("paper_4", 4)})});
    // Without this the slot would receive the paints cached by the last run, and the fallback
    // would not be reached.
    ObjectWithPinAndV3Selector::ClearCachedVariants();
    auto& papered = Slot("papered", RedecorCategoryType::Wall);
    papered.InitVariantsIfNeeded(RedecorCategoryType::Wall, std::string("Wall_Paint"));
    const auto drawn = Guids(papered);
    // Compared as sets because the order does not matter here. With three wallpapers and three
    // variants, each one has to appear.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()),
              (std::set<std::string>{"paper_0", "paper_2", "paper_4"}))
        << "no paint on the device: any wall material";
}

TEST_F(ObjectWithPinTest, ACategoryWithNothingOnTheDeviceLeavesTheVariantsEmpty) {
    CustomisationTests::UseFurniture(
        {Category("Sofa", RedecorCategoryType::Sofa, {R"({"_guidString": "remote_sofa", "_bundleID": 12, "_tier": 0})"})});
    auto& slot = Slot("slot");
    // The call still reports true when nothing could be found. The variants keep their count of
    // three, and the empty ones are saved as 0.
    EXPECT_NO_THROW(EXPECT_TRUE(slot.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt)));
    EXPECT_EQ(slot.Variants().size(), 3u);
    Game::RenovationObjectData data;
    slot.SaveVariants(data);
    EXPECT_EQ(data.Variant1(), 0);
    EXPECT_EQ(data.Variant3(), 0);
}

TEST_F(ObjectWithPinTest, ChosenAdAndGemVariantsAreSavedAndLoadedWithHashesReplaced) {
    UseSofas();
    auto& slot = Slot("slot");
    slot.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt);
    slot.UserSelectedObject(slot.Variants()[0].get());
    EXPECT_FALSE(slot.AdVariantWasUsed());
    // Index 2 is the last of the three variants. Choosing it sets the ad flag, while choosing
    // index 0 above did not.
    slot.UserSelectedObject(slot.Variants()[2].get());
    EXPECT_TRUE(slot.AdVariantWasUsed());
    EXPECT_FALSE(slot.GemVariantWasUsed()) << "three variants have no gem variant";
    EXPECT_EQ(slot.GetVariantIndex(slot.Variants()[1].get()), 1);
    // An index past the end gives 0, the same value that stands for an empty variant in the saved
    // data.
    EXPECT_EQ(slot.GetVariant(7), 0);

    Game::RenovationObjectData data;
    slot.SaveVariants(data);
    EXPECT_EQ(data.Variant2(), slot.GetVariant(1));
    EXPECT_TRUE(data.AdVariantWasUsed());
    EXPECT_EQ(data.Variant4(), 0);

    // A non-zero hash that matches nothing is replaced on loading, whereas a zero, as in the
    // fourth entry, is skipped. The other two hashes are left as saved, to show that only the
    // unknown one changes.
    data.SetVariant1(12345);  // no longer in the library
    auto& loaded = Slot("loaded");
    loaded.LoadVariants(data);
    EXPECT_TRUE(loaded.AdVariantWasUsed());
    ASSERT_EQ(loaded.Variants().size(), 3u) << "the empty fourth entry is skipped";
    EXPECT_EQ(loaded.Variants()[0]->GuidString(), "sofa_t0_0") << "the category's first downloaded object";
    EXPECT_EQ(loaded.GetVariant(2), slot.GetVariant(2));
    // False here means the saved choice survives: a slot that loaded its variants can go through
    // the usual initialisation without losing them.
    EXPECT_FALSE(loaded.InitVariantsIfNeeded(RedecorCategoryType::Sofa, std::nullopt)) << "loaded variants are not drawn again";
}

}  // namespace
