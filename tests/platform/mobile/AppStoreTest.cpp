/*
 * Checks which links AppStore opens and records, and that review requests are answered as set.
 */
#include "platform/mobile/AppStore.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace {

using Platform::Mobile::AppStore;

class AppStoreTest : public ::testing::Test {};

TEST_F(AppStoreTest, ALinkWhoseSchemeNothingOpensFails) {
    // The scheme is given in capitals and the link in small letters, so the match ignores case.
    AppStore::SetSchemeAvailable("MARKET", false);
    EXPECT_THROW(AppStore::OpenUrl("market://details?id=a.b"), Platform::InvalidOperationException);
    EXPECT_THROW(AppStore::OpenUrl("no scheme at all"), Platform::InvalidOperationException);
    AppStore::OpenUrl("https://store.example/a.b");
    // The two refused links leave no record.
    EXPECT_EQ(std::vector<std::string>{"https://store.example/a.b"}, AppStore::OpenedUrls());
}

TEST_F(AppStoreTest, TheReviewPromptAnswersAsSetAndIsCounted) {
    EXPECT_TRUE(AppStore::RequestReview());
    AppStore::SetReviewAvailable(false);
    EXPECT_FALSE(AppStore::RequestReview());
    // A request that was answered with false counts too.
    EXPECT_EQ(2, AppStore::ReviewRequestCount());
}

}  // namespace
