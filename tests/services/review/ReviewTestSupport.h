/*
 * Stands in for the platform and the save in the review tests. Answers come from public fields
 * that a test may change at any time, and calls raise counters that nothing here clears, so a test
 * that reuses a fake resets them itself.
 */
#pragma once
// A platform review module and game data that record what the review code asks of them.
#include "services/review/IAppReviewGameData.h"
#include "services/review/IAppReviewServiceModule.h"

namespace ReviewTests {

class RecordingReviewModule : public Wendax::IAppReviewServiceModule {
public:
    bool HasReviewRequests() const override { return hasRequests; }
    bool TryRequestReview() override {
        // Counted before the answer is known, so requests holds the attempts made, refused ones
        // included.
        ++requests;
        return requestSucceeds;
    }
    void SetReviewed() override { ++reviewed; }

    bool hasRequests = false;
    bool requestSucceeds = true;
    int requests = 0;
    int reviewed = 0;
};

class FakeGameData : public Game::IAppReviewGameData {
public:
    int LevelNumber() const override { return level; }
    bool HasReviewRequests() const override { return hasRequests; }
    void SetHasReviewRequests(bool value) override { hasRequests = value; }
    int ShowRateAppAfterLevel() const override { return threshold; }
    void ShowBanner() override { ++banners; }

    int level = 1;
    int threshold = 5;
    bool hasRequests = false;
    int banners = 0;
};

}  // namespace ReviewTests
