/*
 * Checks that vibration calls are recorded in order with all their arguments, and that Reset
 * empties the record.
 */
#include "platform/mobile/VibrationManager.h"

#include <gtest/gtest.h>

namespace {

TEST(VibrationManager, RecordsEachCallInOrder) {
    using Platform::Mobile::VibrationManager;
    VibrationManager::PlayVibration(10, 40, true);
    VibrationManager::PlayVibration(35, 200, false);
    EXPECT_EQ((std::vector<Platform::Mobile::VibrationCall>{{10, 40, true}, {35, 200, false}}),
              VibrationManager::Calls());
    VibrationManager::Reset();
    EXPECT_TRUE(VibrationManager::Calls().empty());
}

}  // namespace
