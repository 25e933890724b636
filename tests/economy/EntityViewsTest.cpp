// Entity views: one view per reward look (bands, keys), their content from the libraries, empty
// entries, the loadable decoration view, the configured info views and the energy pictures.
#include "economy/EntityViewsHandler.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "economy/EnergyLibrary.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityViews.h"
#include "economy/EntityViewsLibrary.h"
#include "platform/core/Errors.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/Resources.h"
#include "state/HashedString.h"

namespace {

using Game::EntityType;
using Game::EntityViewsHandler;

// Two bands for resource type 0. A band's value is the largest amount it still covers, so 50 and
// 100 both fall in pack 0, while 150 is above 100 and falls in pack 1.
constexpr const char* SettingsJson = R"({
  "_resourcesSettings": {"_resourcesSettings": [
    {"resourceType": 0, "packsSettings": [{"packType": 0, "value": 100}, {"packType": 1, "value": 500}]}]}
})";

// Pack 1 gives only its big icon and 3D object, leaving out the other members that pack 0 fills,
// so its view has to be built from a partial descriptor. The packType numbers must match those in
// the settings above, because the band found there picks the descriptor here.
constexpr const char* ResourcesJson = R"({"_resourceDescriptors": [{"resourceType": 0, "packDescriptors": [
    {"packType": 0, "bigIcon": "gems_big_0", "bigIconOutlined": "gems_outlined_0", "resource2DObject": "gems_2d_0",
     "resource3DObject": "gems_3d_0", "shineColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
    {"packType": 1, "bigIcon": "gems_big_1", "resource3DObject": "gems_3d_1"}]}]})";

// The limits select by amount: 7 takes the entry for 5, and 60 takes the entry for 10. The last
// entry names no 3D object, so the 3D check below uses an amount that lands on the middle one.
constexpr const char* EnergyJson = R"({"_viewSettings": [
    {"_amountLimit": 1, "_view": "energy_1", "_view3DObject": "energy_3d_1"},
    {"_amountLimit": 5, "_view": "energy_5", "_view3DObject": "energy_3d_5"},
    {"_amountLimit": 10, "_view": "energy_10"}]})";

// The decoration catalogue's slots and their pooled icons, loaded when the test says.
class FakeIcon final : public Game::IItemIconLoad {
public:
    bool IsLoaded() const override { return loaded; }
    Platform::Event<>& Loaded() override { return loadedEvent; }
    // The rectangle starts at 0.25 rather than 0, so a view that dropped the icon's UV rectangle
    // and kept a zero one would be noticed.
    Game::ItemTexture GetTexture() override { return {texture, {0.25f, 0.5f, 0.25f, 0.25f}}; }
    // The flag is set before the event is raised, so a listener that asks IsLoaded() from inside
    // its handler already gets true.
    void Finish() {
        loaded = true;
        loadedEvent.Raise();
    }
    bool loaded = false;
    // Counts requests only. A request does not load the icon here; that waits for Finish(), which
    // lets a test look at the view in between.
    int loadRequests = 0;
    std::shared_ptr<Platform::Texture2D> texture = std::make_shared<Platform::Texture2D>(4, 4);
    Platform::Event<> loadedEvent;
};

// One object stands in for both links, and every icon request hands out the same shared icon.
// Finishing that icon therefore reaches whichever view asked for it, and the test needs no access
// to the view's internals.
class FakeSources final : public Game::IViewSources, public Game::IDecorationCatalogue {
public:
    std::shared_ptr<Game::IItemIconLoad> LoadFurnitureIcon(const Game::LibraryObject&) override { return icon; }
    std::shared_ptr<Game::IItemIconLoad> GetSlotIcon(const Game::DecorationSlot&) override { return icon; }
    void LoadSlotIconIfNeeded(Game::IItemIconLoad&) override { ++icon->loadRequests; }
    // Only "cat" has a picture. Any other id gives no settings, which the avatar test uses to get
    // an avatar view without an icon.
    std::optional<Game::PictureViewSettings> GetAvatarView(const std::string& id) const override {
        if (id != "cat") return std::nullopt;
        return Game::PictureViewSettings{Game::NamedSprite("avatar_cat"), "AvatarReward"};
    }
    std::optional<Game::PictureViewSettings> GetCupDescriptor(std::int32_t) const override { return std::nullopt; }

    const Game::LibraryObject* GetFurnitureObject(const std::string&) const override { return nullptr; }
    std::optional<Game::ContentPack> GetRedecorPack(const std::string&) const override { return std::nullopt; }
    std::optional<Game::ContentPack> GetDecorationsPack(const std::string&) const override { return std::nullopt; }
    // The slot is asked for by the hash of its id, not by the text, so the fake must compute the
    // same hash as the caller. Each hit makes a new slot; any other hash gives null, the case of a
    // slot the catalogue lacks.
    std::shared_ptr<const Game::DecorationSlot> GetDecorationSlot(std::int32_t guidHash) const override {
        return guidHash == Game::HashedString::Compute("vase") ? std::make_shared<Game::DecorationSlot>(Game::DecorationSlot{guidHash, {}}) : nullptr;
    }
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t, const std::vector<std::string>&) const override { return {}; }
    std::int32_t GetObjectPriceAmount(const std::string&) const override { return 0; }

    std::shared_ptr<FakeIcon> icon = std::make_shared<FakeIcon>();
};

class EntityViewsTest : public EconomyTests::EconomyTest {
protected:
    // The base set-up runs first because the current links are copied here, two of them replaced
    // and the whole set installed again. Building a fresh set instead would lose the links that
    // this test does not replace.
    void SetUp() override {
        EconomyTest::SetUp();
        UseSettings(SettingsJson);
        Platform::Resources::RegisterText("ResourcesLibrary", ResourcesJson);
        Platform::Resources::RegisterText("EnergyLibrary", EnergyJson);
        auto links = Game::EconomyLinks::Current();
        links.Catalogue = _sources;
        links.ViewSources = _sources;
        Game::EconomyLinks::Install(links);
    }
    // Returns the handler's own pointer, so comparing two results tells whether two rewards share
    // one cached view. The result is null for a look that has no view.
    static Game::EntityView* View(EntityType type, const std::string& id, std::int32_t amount) {
        return EntityViewsHandler::Instance().GetEntityView(type, id, amount);
    }
    std::shared_ptr<FakeSources> _sources = std::make_shared<FakeSources>();
};

// Sharing is checked by pointer, and the hash code is checked on its own as well, since it is what
// separates one look from another.
TEST_F(EntityViewsTest, AmountsOfOneBandShareAViewAndAnotherBandGetsItsOwn) {
    auto* fifty = View(EntityType::Resource, "Gems", 50);
    // The lower-case id must reach the same view as "Gems"; the spelling of a currency is not part
    // of the key.
    auto* hundred = View(EntityType::Resource, "gems", 100);
    auto* oneFifty = View(EntityType::Resource, "Gems", 150);
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty, hundred);
    EXPECT_NE(fifty, oneFifty);
    // The name and the number "0" are the same currency, and 50 and 100 the same band, so both
    // calls must agree although neither the id nor the amount is equal.
    EXPECT_EQ(EntityViewsHandler::GetEntityHashCode(EntityType::Resource, "Gems", 50),
              EntityViewsHandler::GetEntityHashCode(EntityType::Resource, "0", 100));
    EXPECT_NE(EntityViewsHandler::GetEntityHashCode(EntityType::Resource, "Gems", 100),
              EntityViewsHandler::GetEntityHashCode(EntityType::Resource, "Gems", 150));

    // A cast to a reference throws when the type does not fit, so this line also checks that the
    // view is a resource view.
    const auto& small = dynamic_cast<const Game::ResourceEntityView&>(*fifty);
    EXPECT_EQ(small.Icon()->Name(), "gems_big_0");
    EXPECT_EQ(small.IconOutlined()->Name(), "gems_outlined_0");
    EXPECT_EQ(small.Entity2DView(), "gems_2d_0");
    EXPECT_EQ(small.Entity3DView(), "gems_3d_0");
    EXPECT_FLOAT_EQ(small.ShineColor().g, 0.5f);
    EXPECT_EQ(dynamic_cast<const Game::ISpriteView&>(*oneFifty).Icon()->Name(), "gems_big_1");

    // The entities of those rewards carry the cached view.
    auto entity = Game::EntitiesHelper::GetEntity(Game::RewardSettings::Create(EntityType::Resource, "Gems", 80));
    // 80 lies in the band up to 100, so the entity gets the very view that was made for 50.
    EXPECT_EQ(entity->View(), fifty);
}

TEST_F(EntityViewsTest, LooksWithoutAViewCacheAnEmptyEntryOnce) {
    auto& handler = EntityViewsHandler::Instance();
    EXPECT_EQ(View(EntityType::Experience, "any", 10), nullptr);
    // The count is taken after the first lookup, so it already includes whatever that one added.
    // The second lookup uses another amount and must add nothing: for experience the amount is not
    // part of the key, though the id is.
    const auto cached = handler.CachedCount();
    EXPECT_EQ(View(EntityType::Experience, "any", 99), nullptr);
    EXPECT_EQ(handler.CachedCount(), cached);
    EXPECT_NE(EntityViewsHandler::GetEntityHashCode(EntityType::Experience, "any", 1),
              EntityViewsHandler::GetEntityHashCode(EntityType::Experience, "other", 1));

    // An id that names no currency, or no pack: an empty view rather than none.
    const auto* unknown = dynamic_cast<const Game::ISpriteView*>(View(EntityType::Resource, "rubies", 5));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Icon(), nullptr);
    const auto* info = dynamic_cast<const Game::I2DView*>(View(EntityType::Info, "missing", 0));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Entity2DView().empty());
}

// The id is part of the key even where the picture is the same: both ids show energy_10 for 60,
// the largest limit not above it, yet they get separate views.
TEST_F(EntityViewsTest, EnergyViewsAreKeyedByIdAndAmountAndPictureTheAmountsLimit) {
    auto* limited = View(EntityType::Energy, "Limited", 60);
    auto* unlimited = View(EntityType::Energy, "Unlimited", 60);
    ASSERT_NE(limited, nullptr);
    EXPECT_NE(limited, unlimited);
    EXPECT_EQ(dynamic_cast<const Game::ISpriteView&>(*limited).Icon()->Name(), "energy_10");
    EXPECT_EQ(dynamic_cast<const Game::ISpriteView&>(*unlimited).Icon()->Name(), "energy_10");
    EXPECT_EQ(dynamic_cast<const Game::I3DView&>(*View(EntityType::Energy, "Limited", 7)).Entity3DView(), "energy_3d_5");
}

TEST_F(EntityViewsTest, EnergyLibraryPicksTheLargestLimitNotAboveTheAmount) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> limits;
        std::int32_t amount;
        std::optional<std::int32_t> expected;
    };
    // An exact hit counts as not above, so 10 finds limit 10. When every limit is above the amount
    // nothing is found; there is no falling back to the smallest one.
    const std::vector<Case> cases = {
        {"between", {1, 5, 10}, 7, 5}, {"exact", {1, 5, 10}, 10, 10}, {"all above", {10, 20}, 7, std::nullopt}, {"empty", {}, 3, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::EnergyLibrary library;
        for (auto limit : c.limits) library._viewSettings.push_back({limit, "v" + std::to_string(limit), ""});
        const auto* found = library.GetViewSettingsByAmount(c.amount);
        // Checked with ASSERT so that the test stops here when the two disagree; otherwise the
        // code below could read an empty expected value.
        ASSERT_EQ(found != nullptr, c.expected.has_value());
        if (found) {
            EXPECT_EQ(found->AmountLimit(), *c.expected);
        }
    }
    // Two entries with the same limit make the choice by amount ambiguous, and the lookup throws.
    // The default settings are simply the first entry, so they still work on the same list.
    Game::EnergyLibrary repeated;
    repeated._viewSettings = {{5, "a", ""}, {5, "b", ""}};
    EXPECT_THROW(repeated.GetViewSettingsByAmount(5), Platform::ArgumentException);
    EXPECT_EQ(repeated.GetDefaultViewSettings()->View(), "a");
}

TEST_F(EntityViewsTest, ADecorationViewTurnsLoadedWhenItsIconDoes) {
    // Making the view asks for the icon once, which the request count below confirms. Until the
    // icon is loaded the view gives a null texture.
    auto* view = View(EntityType::DecorationItem, "vase", 1);
    auto& loadable = dynamic_cast<Game::ILoadable&>(*view);
    const auto& texture = dynamic_cast<const Game::IItemViewTexture&>(*view);
    EXPECT_FALSE(loadable.IsLoaded());
    EXPECT_EQ(texture.Texture(), nullptr);
    EXPECT_EQ(_sources->icon->loadRequests, 1);
    int raised = 0;
    auto subscription = loadable.Loaded().Subscribe([&] { ++raised; });
    _sources->icon->Finish();
    EXPECT_TRUE(loadable.IsLoaded());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(texture.Texture(), _sources->icon->texture);
    EXPECT_FLOAT_EQ(texture.UVRect().x, 0.25f);
    // The icon raises its event a second time, but the view has already reported itself loaded and
    // must not tell its listeners again.
    _sources->icon->loadedEvent.Raise();
    EXPECT_EQ(raised, 1);
    // A slot the catalogue lacks: an empty view that never loads.
    EXPECT_FALSE(dynamic_cast<Game::ILoadable&>(*View(EntityType::DecorationItem, "nothing", 1)).IsLoaded());
}

TEST_F(EntityViewsTest, InfoAndAvatarViewsReadTheirLibraries) {
    // Two entries share the id "tip" under different types, so the lookup has to match type and id
    // together. The "bad" entry has a number where text is needed, and its view must come out
    // empty.
    const std::string document = R"({"_entityViewsSettings": [
        {"_type": 16, "_id": "tip", "_entity2DView": "TipView"},
        {"_type": 16, "_id": "bad", "_entity2DView": 7},
        {"_type": 14, "_id": "tip", "_entity2DView": "Other"}]})";
    // The library is built from bytes and put in place before the first view is asked for, since
    // the views made below read it.
    Game::EntityViewsLibrary::SetInstance(
        std::make_shared<Game::EntityViewsLibrary>("EntityViewsLibrary", std::vector<std::uint8_t>(document.begin(), document.end())));
    EXPECT_EQ(Game::EntityViewsLibrary::Instance()->_entityViewsSettings.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Game::I2DView&>(*View(EntityType::Info, "tip", 0)).Entity2DView(), "TipView");
    EXPECT_TRUE(dynamic_cast<const Game::I2DView&>(*View(EntityType::Info, "bad", 0)).Entity2DView().empty());

    // An unknown avatar id still gives an avatar view, only without an icon, so callers can cast
    // it without a null check.
    const auto& avatar = dynamic_cast<const Game::AvatarEntityView&>(*View(EntityType::Avatar, "cat", 1));
    EXPECT_EQ(avatar.Icon()->Name(), "avatar_cat");
    EXPECT_EQ(avatar.Entity2DView(), "AvatarReward");
    EXPECT_EQ(dynamic_cast<const Game::AvatarEntityView&>(*View(EntityType::Avatar, "dog", 1)).Icon(), nullptr);
}

}  // namespace
