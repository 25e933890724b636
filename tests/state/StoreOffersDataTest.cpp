// The save's record of the bundle offers proposed on the HUD: a new save has an empty list, and a
// stored one comes back in its order beside the elements the record only keeps.
#include "state/StoreOffersData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/data/JsonText.h"

namespace {

class StoreOffersDataTest : public StateTests::StateTest {};

TEST_F(StoreOffersDataTest, TheProposedOffersComeBackInTheirOrderBesideTheKeptElements) {
    Game::GameSaveData fresh;
    EXPECT_TRUE(fresh.StoreOffersData.ProposedBundleOffers.empty());
    EXPECT_EQ(ToDocument(fresh)["StoreOffersData"], Platform::JsonText::Parse(R"({"ProposedBundleOffers": []})"));

    const auto save = LoadSave(R"({"DataVersion": 6, "StoreOffersData": {"Later": {"x": 1}, "ProposedBundleOffers": ["b", "a"]}})");
    EXPECT_EQ(save->StoreOffersData.ProposedBundleOffers, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(ToDocument(*save)["StoreOffersData"],
              Platform::JsonText::Parse(R"({"ProposedBundleOffers": ["b", "a"], "Later": {"x": 1}})"));
}

}  // namespace
