// The quality values the graphics window switches, their defaults and their bounds.
#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

#include "platform/core/ProcessState.h"

namespace {

using Platform::QualitySettings;

// The settings are process-wide, so they are reset after each test to keep changed values out of
// the next one.
class QualitySettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::ProcessState::ResetForTests(); }
};

TEST_F(QualitySettingsTest, ValuesStartAtTheirDefaultsAndKeepToTheirRanges) {
    // Reset here as well, since other tests in the same process may have changed the values
    // before.
    Platform::ProcessState::ResetForTests();
    EXPECT_EQ(0, QualitySettings::AntiAliasing());
    EXPECT_EQ(Platform::ShadowQuality::All, QualitySettings::Shadows());
    EXPECT_EQ(Platform::ShadowResolution::Medium, QualitySettings::GetShadowResolution());
    EXPECT_EQ(1, QualitySettings::VSyncCount());

    // A request is kept as the highest of 0, 2, 4 and 8 that does not exceed it: 3 gives 2, 16
    // gives 8, and 1 or a negative number gives 0.
    const struct {
        int samples, kept;
    } samples[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 8}, {16, 8}, {-2, 0}};
    for (const auto& c : samples) {
        QualitySettings::SetAntiAliasing(c.samples);
        EXPECT_EQ(c.kept, QualitySettings::AntiAliasing()) << c.samples;
    }
    // The count is held between 0 and 2 and not refused, so 5 becomes 2 and -1 becomes 0.
    QualitySettings::SetVSyncCount(5);
    EXPECT_EQ(2, QualitySettings::VSyncCount());
    QualitySettings::SetVSyncCount(-1);
    EXPECT_EQ(0, QualitySettings::VSyncCount());
    QualitySettings::SetShadows(Platform::ShadowQuality::HardOnly);
    QualitySettings::SetShadowResolution(Platform::ShadowResolution::VeryHigh);
    EXPECT_EQ(Platform::ShadowQuality::HardOnly, QualitySettings::Shadows());
    EXPECT_EQ(Platform::ShadowResolution::VeryHigh, QualitySettings::GetShadowResolution());

    Platform::ProcessState::ResetForTests();
    EXPECT_EQ(Platform::ShadowQuality::All, QualitySettings::Shadows()) << "a process reset puts the defaults back";
}

}  // namespace
