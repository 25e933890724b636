// Reward definitions turned into entities: the table of kinds with their names, amounts and what
// they grant, sequences, bands, granting lists and in-game purchases.
#include "economy/EntitiesHelper.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "economy/EnergyController.h"
#include "economy/EntityViewsHandler.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/RewardsHelper.h"
#include "platform/core/Errors.h"
#include "state/HashedString.h"

namespace {

using EconomyTests::EconomyTest;
using Game::Currency;
using Game::EntityType;
using Game::RewardSettings;

// The "winner" sequence ends in a currency, which can't be used up, while "avatars_only" has
// nothing to fall back on. Resource type 3 is listed twice with different bands, so the bands test
// can tell which entry is used.
constexpr const char* SettingsJson = R"({
  "_rewardsSettings": {"_sequenceRewards": [
    {"_id": "winner", "_rewards": [
      {"_rewardType": 14, "_id": "avatar_a", "_value": 1, "_descriptionKey": "key_a"},
      {"_rewardType": 14, "_id": "avatar_b", "_value": 1, "_descriptionKey": "key_b"},
      {"_rewardType": 1, "_id": "Gems", "_value": 100, "_descriptionKey": "key_gems"}]},
    {"_id": "avatars_only", "_rewards": [{"_rewardType": 14, "_id": "avatar_a", "_value": 1}]}]},
  "_resourcesSettings": {"_resourcesSettings": [
    {"resourceType": 3, "packsSettings": [{"packType": 0, "value": 100}, {"packType": 1, "value": 500}, {"packType": 2, "value": 2000}]},
    {"resourceType": 0, "packsSettings": [{"packType": 3, "value": 100}]},
    {"resourceType": 3, "packsSettings": [{"packType": 9, "value": 1}]}]}
})";

class EntitiesHelperTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UseSettings(SettingsJson);
    }
    // Returns null for a type that has no entity, so callers check the result before using it.
    static std::unique_ptr<Game::IEntity> Entity(EntityType type, const std::string& id, std::int32_t value) {
        return Game::EntitiesHelper::GetEntity(RewardSettings::Create(type, id, value));
    }
    // Supplies a placement because some kinds, such as resources, refuse to be given without an
    // analytics context.
    void Give(Game::IEntity& entity) {
        const Game::EntityAnalyticsData analytics{"test_placement", std::nullopt};
        entity.Give(&analytics, nullptr);
    }
};

TEST_F(EntitiesHelperTest, EachKindHasItsNameAmountAndGrant) {
    // Creates the player save before anything is granted; the reference is used at the end to see
    // that no gems were added.
    auto& save = Save();
    struct Case {
        EntityType type;
        std::string id;
        std::int32_t value;
        std::optional<std::string> name;
        std::int32_t amount;
        std::vector<std::string> calls;
    };
    // The inventory receives hashes of ids, not the ids, so the expected text is built with the
    // same hash function.
    const auto hash = std::to_string(Game::HashedString::Compute("guid_1"));
    // The value isn't always the amount: a mechanic and an avatar of value 7 count as 1, and an
    // info of value 5 counts as 0. An items pack of value 3 makes three separate calls. An empty
    // furniture id or an unknown pack keeps its name and amount but grants nothing.
    const std::vector<Case> cases = {
        {EntityType::Mechanic, "wall_paint", 7, std::nullopt, 1, {}},
        {EntityType::Furniture, "guid_1", 2, "furniture_guid_1", 2, {"furniture " + hash + " new"}},
        {EntityType::Furniture, "", 2, "furniture_", 2, {}},
        {EntityType::RecyclingObject, "paper", 1, "recycling_object_paper", 1, {"recycling object paper"}},
        {EntityType::Mission, "m1", 1, "mission_m1", 1, {"mission m1"}},
        {EntityType::MapObject, "house", 1, "map_object_house", 1, {"unlock map object house"}},
        {EntityType::MapObjectRenovation, "house", 1, "map_object_renovation_house", 1, {"reconstruct house"}},
        {EntityType::Chest, "c", 3, "chest_c", 3, {}},
        {EntityType::ItemsPack, "Furniture_Gold", 3, "items_pack_Furniture_Gold", 3, {"pack 15", "pack 15", "pack 15"}},
        {EntityType::ItemsPack, "nothing", 3, "items_pack_nothing", 3, {}},
        {EntityType::DecorationItem, "guid_1", 1, "decoration_item_guid_1", 1, {"decor slot " + hash + " at 0 new"}},
        {EntityType::Avatar, "avatar_x", 7, std::nullopt, 1, {}},
        {EntityType::Info, "tip", 5, std::nullopt, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.id);
        // Leaves only this case's calls to compare. The set of unlocked avatars is not cleared.
        _neighbours->calls.clear();
        auto entity = Entity(c.type, c.id, c.value);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->Type(), c.type);
        EXPECT_EQ(entity->Name(), c.name);
        EXPECT_EQ(entity->Amount(), c.amount);
        EXPECT_EQ(entity->View(), Game::EntityViewsHandler::Instance().GetEntityView(c.type, c.id, c.value)) << "the cached view of its look";
        Give(*entity);
        EXPECT_EQ(_neighbours->calls, c.calls);
    }
    // Unlocking an avatar is stored in a set and not in `calls`, so the loop can't see it and it
    // is checked here.
    EXPECT_TRUE(_neighbours->IsAvatarUnlocked("avatar_x"));
    EXPECT_EQ(save.GetGems(), 0) << "none of these touches the currencies";
}

TEST_F(EntitiesHelperTest, ResourcesParseOnlyDefinedCurrenciesAndAddToTheSave) {
    auto& save = Save();
    // Names match in either case, and the number of a defined currency works as well: "3" is
    // Bucks. Undefined numbers and unknown names fall back to Gems.
    const std::pair<const char*, Currency> cases[] = {
        {"bucks", Currency::Bucks}, {"BUCKS", Currency::Bucks}, {"3", Currency::Bucks},
        {"7", Currency::Gems}, {"2000000000", Currency::Gems}, {"no_such", Currency::Gems},
    };
    for (const auto& [id, currency] : cases) {
        SCOPED_TRACE(id);
        auto entity = Entity(EntityType::Resource, id, 250);
        auto* resource = dynamic_cast<Game::ResourceEntity*>(entity.get());
        ASSERT_TRUE(resource);
        EXPECT_EQ(resource->ResourceType, currency);
        EXPECT_EQ(resource->Description(), "250");
    }
    auto bucks = Entity(EntityType::Resource, "Bucks", 250);
    // The name is in lower case whatever the case of the id.
    EXPECT_EQ(bucks->Name(), "resource_bucks");
    _neighbours->calls.clear();
    Give(*bucks);
    EXPECT_EQ(save.GetBucks(), 250);
    EXPECT_EQ(_neighbours->calls, std::vector<std::string>{"hud Bucks 250 over 1.500000"});
    EXPECT_THROW(bucks->Give(nullptr, nullptr), Platform::ArgumentNullException) << "its placement is required";
    // Amounts in the thousands are shortened, 1500 to "1.5K", while 250 above is written out in
    // full.
    EXPECT_EQ(Entity(EntityType::Resource, "Gems", 1500)->Description(), "1.5K");
}

TEST_F(EntitiesHelperTest, ExperienceEnergyBundlesAndTypesWithoutKind) {
    auto experience = Entity(EntityType::Experience, "", 40);
    EXPECT_EQ(experience->Name(), "experience_40");

    // The "decor:" prefix puts the pack where GetDecorationsPack looks for it.
    _neighbours->packs["decor:six"] = {1, 2, 3, 4, 5, 6};
    auto bundle = Entity(EntityType::DecorationItemsBundle, "six", 1);
    // The amount is the pack's number of items, here 6, and not the reward's value of 1.
    EXPECT_EQ(bundle->Amount(), 6);
    _neighbours->calls.clear();
    Give(*bundle);
    EXPECT_EQ(_neighbours->calls, std::vector<std::string>{"decor pack six"});
    // A bundle whose pack doesn't exist is still an entity, but its amount is 0 and giving it
    // calls nothing.
    auto missing = Entity(EntityType::FurnitureItemsBundle, "none", 1);
    EXPECT_EQ(missing->Amount(), 0);
    _neighbours->calls.clear();
    Give(*missing);
    EXPECT_TRUE(_neighbours->calls.empty());

    // The energy name comes from the kind alone, without the value, unlike "experience_40" above.
    // The id is read in either case, and an unknown one gives "energy_none".
    EXPECT_EQ(Entity(EntityType::Energy, "unlimited", 60)->Name(), "energy_unlimited");
    EXPECT_EQ(Entity(EntityType::Energy, "Limited", 5)->Name(), "energy_limited");
    EXPECT_EQ(Entity(EntityType::Energy, "bogus", 5)->Name(), "energy_none");
    EXPECT_EQ(Entity(EntityType::RecyclingObject, "x", 1)->Type(), EntityType::RecyclingObject);
    // Types without an entity, including a number outside the enum, give null and don't throw.
    EXPECT_FALSE(Entity(EntityType::Cup, "", 1));
    EXPECT_FALSE(Entity(EntityType::None, "", 1));
    EXPECT_FALSE(Entity(static_cast<EntityType>(42), "", 1));
}

TEST_F(EntitiesHelperTest, ItemsPacksReportTheirGroupRarityAndCount) {
    // The lower-case id still finds Decor_Gold.
    auto entity = Entity(EntityType::ItemsPack, "decor_gold", 2);
    auto* pack = dynamic_cast<Game::ItemsPackEntity*>(entity.get());
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->PackType, Game::InventoryPackType::Decor_Gold);
    _neighbours->calls.clear();
    // Unlike a resource, an items pack accepts a null context: both packs of value 2 are added.
    entity->Give(nullptr, nullptr);
    EXPECT_EQ(_neighbours->calls.size(), 2u) << "without a context the packs are added and nothing is reported";
}

TEST_F(EntitiesHelperTest, SequencesSkipUnlockedAvatarsAndCarryDescriptionKeys) {
    // No avatar is unlocked yet, so the first reward of the sequence is chosen.
    auto first = Game::EntitiesHelper::GetSequenceRewardsEntity("winner");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Type(), EntityType::Avatar);
    EXPECT_EQ(dynamic_cast<Game::AvatarEntity&>(*first).Id, "avatar_a");
    auto details = std::dynamic_pointer_cast<Game::EntityDescriptionDetails>(first->Details());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->descriptionKey, "key_a");

    _neighbours->avatars = {"avatar_a"};
    // A reward of type SequenceRewards resolves through the same sequence and gives the chosen
    // reward's entity, not one for the sequence itself. With avatar_a unlocked, that is avatar_b.
    auto second = Game::EntitiesHelper::GetEntity(RewardSettings::Create(EntityType::SequenceRewards, "winner", 0));
    ASSERT_TRUE(second);
    EXPECT_EQ(dynamic_cast<Game::AvatarEntity&>(*second).Id, "avatar_b");
    _neighbours->avatars = {"avatar_a", "avatar_b"};
    // With both avatars owned, the sequence moves on to its last entry, the 100 gems.
    auto third = Game::EntitiesHelper::GetSequenceRewardsEntity("winner");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Type(), EntityType::Resource);
    // avatar_a is still unlocked here, so this sequence has nothing left and gives null, as an
    // unknown id does.
    EXPECT_FALSE(Game::EntitiesHelper::GetSequenceRewardsEntity("avatars_only"));
    EXPECT_FALSE(Game::EntitiesHelper::GetSequenceRewardsEntity("unknown"));
}

TEST_F(EntitiesHelperTest, BandsPickThePackOfAnAmountAndARepeatedCurrencyKeepsItsFirstEntry) {
    const auto& resources = Settings().ResourcesSettings();
    const auto* bucks = resources.FindResourceSettings(Currency::Bucks);
    ASSERT_TRUE(bucks);
    // Each band's value is its inclusive upper limit: 100 is still Pack0 and 101 is Pack1. Amounts
    // above the last limit stay in the last band, so 1000000 is Pack2.
    const std::pair<int, Game::ResourcePackType> cases[] = {{100, Game::ResourcePackType::Pack0}, {101, Game::ResourcePackType::Pack1},
                                                            {500, Game::ResourcePackType::Pack1}, {501, Game::ResourcePackType::Pack2},
                                                            {1000000, Game::ResourcePackType::Pack2}};
    for (const auto& [amount, pack] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(bucks->GetResourceDescriptor(amount), pack);
    }
    // Gems have a single band with a limit of 100, and 5000 still falls into it.
    EXPECT_EQ(resources.FindResourceSettings(Currency::Gems)->GetResourceDescriptor(5000), Game::ResourcePackType::Pack3);
    EXPECT_FALSE(resources.FindResourceSettings(Currency::Keys));
}

TEST_F(EntitiesHelperTest, GivingAListSkipsDefinitionsWithoutEntityAndRaisesOnce) {
    auto& save = Save();
    int raised = 0;
    auto given = Game::RewardsHelper::RewardsWereGiven().Subscribe([&] { ++raised; });
    // An empty list raises no event.
    Game::RewardsHelper::GiveRewards({}, true, "");
    EXPECT_EQ(raised, 0);
    // The cup has no entity and is skipped without stopping the gems after it. The event is raised
    // once for the list, not once per reward.
    Game::RewardsHelper::GiveRewards({RewardSettings::Create(EntityType::Cup, "", 1), RewardSettings::Create(EntityType::Resource, "Gems", 30)},
                                     true, "level_up");
    EXPECT_EQ(save.GetGems(), 30);
    EXPECT_EQ(raised, 1);
}

TEST_F(EntitiesHelperTest, PurchasesSpendOrSendThePlayerToTheStore) {
    auto& save = Save();
    // One gem short of the price: nothing is spent, the callback isn't run, and the store opens
    // with the purchase's source.
    save.SetCurrency(0, 49, "test");
    int calledBack = 0;
    Game::IngamePurchasesHelper::TryPurchase(Currency::Gems, 50, "buy", "shop_button", [&] { ++calledBack; });
    EXPECT_EQ(save.GetGems(), 49);
    EXPECT_EQ(calledBack, 0);
    EXPECT_EQ(_neighbours->calls.back(), "store 2 shop_button");

    // Exactly the price is enough.
    save.SetCurrency(0, 50, "test");
    Game::IngamePurchasesHelper::TryPurchase(Currency::Gems, 50, "buy", "shop_button", [&] { ++calledBack; });
    EXPECT_EQ(save.GetGems(), 0);
    EXPECT_EQ(calledBack, 1);
    // The HUD is given the balance after the purchase, 0, and not the 50 spent.
    EXPECT_EQ(_neighbours->calls.back(), "hud Gems 0 over 1.500000");

    save.SetCurrency(static_cast<int>(Currency::Saw), 3, "test");
    // Caught by hand because the message is checked as well: it names the currency that has no
    // store section.
    try {
        Game::IngamePurchasesHelper::TryPurchase(Currency::Saw, 10, "buy", "shop_button", {});
        FAIL() << "no store section for saws";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "Saw");
    }
}

TEST_F(EntitiesHelperTest, EnergyRewardsReachTheGameLayersController) {
    Game::EnergySaveData data;
    Game::EnergySettings settings;
    Game::EnergyController energy(data, settings);
    // Energy rewards reach the controller through the game flow, so it has to be set before the
    // first one is given.
    _flow.energy = &energy;
    Give(*Entity(EntityType::Energy, "unlimited", 60));
    EXPECT_EQ(energy.ActiveEnergyIAPOffer(), "vip1");
    Give(*Entity(EntityType::Energy, "limited", 5));
    EXPECT_EQ(energy.EnergyCount(), 5);
    // The controller is a local that ends with this test body, while `_flow` lives on through
    // TearDown; clearing the pointer keeps it from dangling.
    _flow.energy = nullptr;
}

}  // namespace
