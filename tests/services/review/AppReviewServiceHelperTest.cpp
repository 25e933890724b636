/*
 * Checks the static helper that joins the game's save data to the shared review service. The
 * fixture hands the helper a fake save before each test and takes it away afterwards, because that
 * pointer is static and would outlive the test. RunService then starts the singleton service with
 * the helper's own filter, so both the save and the recording module have a say in whether a
 * review is requested. Tests change the fakes' fields between cases and read their counters
 * afterwards.
 */
#include "services/review/AppReviewServiceHelper.h"

#include <gtest/gtest.h>

#include "ReviewTestSupport.h"
#include "services/review/AppReviewService.h"

namespace {

using Game::AppReviewServiceHelper;
using ReviewTests::FakeGameData;
using ReviewTests::RecordingReviewModule;

class AppReviewServiceHelperTest : public ::testing::Test {
protected:
    void SetUp() override { AppReviewServiceHelper::SetGameData(data); }
    void TearDown() override { AppReviewServiceHelper::SetGameData(nullptr); }
    /// The review service as the game starts it: the rules' filter over the platform module.
    void RunService(bool withModule = true) {
        Wendax::AppReviewService::Instance()->Run({"123", &AppReviewServiceHelper::ReviewRequestsFilter},
                                                  withModule ? module : nullptr);
    }

    std::shared_ptr<FakeGameData> data = std::make_shared<FakeGameData>();
    std::shared_ptr<RecordingReviewModule> module = std::make_shared<RecordingReviewModule>();
};

TEST_F(AppReviewServiceHelperTest, AReviewIsOfferedFromTheLevelThresholdUntilOneWasAsked) {
    struct Case {
        const char* name;
        int level;
        int threshold;
        bool savedRequest;
        bool platformRequest;
        bool withModule;
        bool filter;
        bool allowed;
    };
    // The filter only compares level with threshold, so level 12 against 5 passes it even when a
    // request is on record. Permission then still drops to false, because the save or the module
    // reports that request.
    const Case cases[] = {
        {"below the threshold", 4, 5, false, false, true, false, false},
        {"at the threshold", 5, 5, false, false, true, true, true},
        {"past the threshold", 12, 5, false, false, true, true, true},
        {"the save records a request", 12, 5, true, false, true, true, false},
        {"the platform reports a request", 12, 5, false, true, true, true, false},
        {"no platform review module", 12, 5, false, false, false, true, false},
        {"threshold 0 allows the first level", 1, 0, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->level = c.level;
        data->threshold = c.threshold;
        data->hasRequests = c.savedRequest;
        module->hasRequests = c.platformRequest;
        // The service is a process-wide singleton. Without this reset the module of an earlier
        // case could still be attached when withModule is false.
        Wendax::AppReviewService::ResetForTests();
        RunService(c.withModule);
        EXPECT_EQ(c.filter, AppReviewServiceHelper::ReviewRequestsFilter());
        EXPECT_EQ(c.savedRequest || c.platformRequest, AppReviewServiceHelper::HasReviewRequests());
        EXPECT_EQ(c.allowed, AppReviewServiceHelper::IsReviewRequestAllowed());
    }
}

TEST_F(AppReviewServiceHelperTest, WithoutASaveTheFilterRefuses) {
    AppReviewServiceHelper::SetGameData(nullptr);
    // A module is still supplied, so the refusals below come from the missing save alone.
    RunService();
    EXPECT_FALSE(AppReviewServiceHelper::ReviewRequestsFilter());
    EXPECT_FALSE(AppReviewServiceHelper::IsReviewRequestAllowed());
    EXPECT_FALSE(AppReviewServiceHelper::HasReviewRequests());
}

TEST_F(AppReviewServiceHelperTest, TheBannerFollowsOnlyARequestThePlatformMade) {
    struct Case {
        const char* name;
        int level;
        bool platformAccepts;
        int requests;
        int banners;
    };
    // The threshold stays at the fake's default of 5, so level 9 is allowed, while level 2 is
    // stopped before the module is called.
    const Case cases[] = {
        {"allowed and made", 9, true, 1, 1},
        {"allowed, the platform refuses", 9, false, 1, 0},
        {"below the threshold", 2, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->level = c.level;
        // The fakes live for the whole test and their counters only go up, so each case clears
        // them.
        data->banners = 0;
        module->requests = 0;
        module->requestSucceeds = c.platformAccepts;
        RunService();
        AppReviewServiceHelper::TryRequestReview();
        EXPECT_EQ(c.requests, module->requests);
        EXPECT_EQ(c.banners, data->banners);
    }
}

TEST_F(AppReviewServiceHelperTest, ValidatingReconcilesTheSaveWithThePlatform) {
    struct Case {
        const char* name;
        bool saved;
        bool pending;
        bool savedAfter;
        int reviewed;
    };
    // A request known only to the save makes the helper call SetReviewed once. One known only to
    // the platform is written into the save, and SetReviewed is not called.
    const Case cases[] = {
        {"the platform lost the request", true, false, true, 1},
        {"the save lost the request", false, true, true, 0},
        {"both agree there was one", true, true, true, 0},
        {"both agree there was none", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->hasRequests = c.saved;
        module->hasRequests = c.pending;
        module->reviewed = 0;
        RunService();
        AppReviewServiceHelper::ValidateReviewStatus();
        EXPECT_EQ(c.savedAfter, data->hasRequests);
        EXPECT_EQ(c.reviewed, module->reviewed);
    }
    AppReviewServiceHelper::SetGameData(nullptr);
    // With a save attached this pending request would be copied into it; reviewed is still 0 from
    // the last case.
    module->hasRequests = true;
    AppReviewServiceHelper::ValidateReviewStatus();
    EXPECT_EQ(0, module->reviewed) << "without a save nothing is reconciled";
}

}  // namespace
