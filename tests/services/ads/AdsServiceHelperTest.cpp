/*
 * Runs the ads facade with the game's own configuration and checks which ads it lets through and
 * how watched rewarded videos reach the save data. GameAds builds the host first, then Initialize
 * ties a save to the facade, and closing the fake platform's ad triggers the count.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsServiceHelper.h"
#include "services/ads/AdsServiceModule.h"

using namespace Wendax;

namespace {

struct SaveCount : IAdsServiceGameData {
    int count = 0;
    int WatchedRewardedVideoCount() const override { return count; }
    void SetWatchedRewardedVideoCount(int value) override { count = value; }
};

}  // namespace

class AdsServiceHelperTest : public AdsTestSupport::AdsHostTest {
protected:
    // Keeps the host in the fixture, so it stays alive while the test uses the returned facade.
    IAdsService& GameAds() {
        _host = RunHost([](auto& builder) { AdsServiceModuleExtensions::AddAdsService(builder, &AdsServiceHelper::Configure); });
        return *AdsService::Instance();
    }

private:
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(AdsServiceHelperTest, TheGameLetsOnlyRewardedVideosThrough) {
    auto& ads = GameAds();
    AdsTestSupport::Recorder callback;
    ads.ShowInterstitial("level_end", callback.Callback());
    // The fake platform reports ads as available, so this refusal comes from the game's
    // configuration.
    EXPECT_EQ(AdsImpressionResultCode::AdsNotAvailable, callback.LastCode());
    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerShown());
    EXPECT_EQ(0, platform->bannerShows);
    EXPECT_TRUE(platform->shown.empty()) << "the platform is never asked";
    EXPECT_TRUE(ads.IsRewardedVideoAvailable("shop"));
}

TEST_F(AdsServiceHelperTest, OnlyWatchedRewardedVideosAreCounted) {
    struct Case {
        const char* name;
        bool watched;
        int expected;
    };
    const Case cases[] = {{"watched to the end", true, 4}, {"closed early", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes new doubles, so no case sees an ad or a count left by the one before.
        SetUp();
        auto& ads = GameAds();
        auto save = std::make_shared<SaveCount>();
        save->count = 3;
        AdsServiceHelper::Initialize(save);
        // No callback is passed: the counting must not depend on the caller supplying one.
        ads.ShowRewardedVideo("shop", nullptr);
        platform->Close(c.watched);
        EXPECT_EQ(c.expected, save->count);
        TearDown();
    }
}

TEST_F(AdsServiceHelperTest, InitializingAgainCountsEachVideoOnce) {
    auto& ads = GameAds();
    auto first = std::make_shared<SaveCount>();
    auto second = std::make_shared<SaveCount>();
    AdsServiceHelper::Initialize(first);
    AdsServiceHelper::Initialize(second);  // a second launch of the game layer
    ads.ShowRewardedVideo("shop", nullptr);
    platform->Close(true);
    EXPECT_EQ(0, first->count) << "the first launch's subscription is gone";
    EXPECT_EQ(1, second->count);

    // The same save is bound twice now; a subscription left over would take the count from 1 to 3
    // and not to 2.
    AdsServiceHelper::Initialize(second);
    ads.ShowRewardedVideo("shop", nullptr);
    platform->Close(true);
    EXPECT_EQ(2, second->count);
}
