/*
 * Steps a predictor through simulated time, where a prediction has to stay pending for 999 units
 * and complete on the thousandth. Results first replay the constructor's list in order, then fall
 * between Min and Max.
 */
#include "services/payer/TestPayerPredictor.h"

#include <gtest/gtest.h>

#include "support/FrameLoopFixture.h"

namespace {

using namespace Wendax::PayerPrediction;

class TestPayerPredictorTest : public TestSupport::FrameLoopTest {
protected:
    /// One prediction, answered after its second of real time.
    PayerPredictionResult Predict(TestPayerPredictor& predictor) {
        auto task = predictor.PredictAsync({});
        Advance(999);
        EXPECT_FALSE(task.IsCompleted()) << "a second first";
        Advance(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

TEST_F(TestPayerPredictorTest, GivesItsProbabilitiesInOrderThenRandomOnes) {
    TestPayerPredictor predictor({0.1f, 0.9f});
    predictor.Min = 0.3f;
    predictor.Max = 0.4f;
    EXPECT_EQ(0.1f, Predict(predictor).Probability());
    EXPECT_EQ(0.9f, Predict(predictor).Probability());
    // The two listed values are used up by now, so these draws come from the random range, whose
    // bounds count as valid results.
    for (int i = 0; i < 20; ++i) {
        auto result = Predict(predictor);
        EXPECT_TRUE(result.Success());
        EXPECT_EQ(std::nullopt, result.Error());
        EXPECT_GE(result.Probability(), 0.3f);
        EXPECT_LE(result.Probability(), 0.4f);
    }
}

}  // namespace
