/*
 * Checks which vibrations WenVibrationsService_Android triggers by comparing the calls
 * VibrationManager recorded with expected tables. Patterns are played directly through
 * PlayVibration, while feedback kinds go through a service built by MakeService, so that degrading
 * and mapping are tested together. The recorded calls are static state shared by the cases, which
 * is why the loops reset them before each one.
 */
#include "services/haptics/WenVibrationsService_Android.h"

#include <gtest/gtest.h>

#include "HapticsTestSupport.h"
#include "platform/core/Console.h"
#include "services/haptics/HapticServiceExtensions.h"

namespace {

using namespace Wendax;
using Platform::Mobile::VibrationCall;
using Platform::Mobile::VibrationManager;
using Calls = std::vector<VibrationCall>;

class WenVibrationsServiceTest : public HapticsTests::HapticsTest {};

TEST_F(WenVibrationsServiceTest, EveryPatternButNonePlaysItsPreset) {
    struct Case {
        VibrationType type;
        VibrationCall call;
    };
    const Case cases[] = {
        {VibrationType::Pop, {15, 10, true}},
        {VibrationType::Peek, {15, 10, true}},
        {VibrationType::NotificationError, {15, 20, true}},
        {VibrationType::NotificationSuccess, {15, 20, true}},
        {VibrationType::NotificationWarning, {15, 20, true}},
        {VibrationType::ImpactSoft, {15, 40, true}},
        {VibrationType::ImpactLight, {10, 40, true}},
        {VibrationType::ImpactMedium, {15, 100, false}},
        {VibrationType::ImpactHeavy, {35, 200, false}},
        {VibrationType::Selection, {10, 20, true}},
        {VibrationType::Failed, {150, 70, false}},
        {VibrationType::Cancel, {50, 70, false}},
        {VibrationType::TryAgain, {150, 50, false}},
        {VibrationType::Standard, {150, 50, false}},
        {VibrationType::Alert, {150, 50, false}},
    };
    WenVibrationsService_Android service;
    // A preset added without a row in the table changes the size and fails here, so the table
    // stays complete.
    EXPECT_EQ(std::size(cases), service.Presets().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        VibrationManager::Reset();
        service.PlayVibration(c.type);
        EXPECT_EQ(Calls{c.call}, VibrationManager::Calls());
    }
    VibrationManager::Reset();
    service.PlayVibration(VibrationType::None);
    EXPECT_TRUE(VibrationManager::Calls().empty());
}

TEST_F(WenVibrationsServiceTest, AFeedbackVibratesAsItsKindDegradesAndMaps) {
    // Through the haptic service without emphasis, as the game runs.
    struct Case {
        const char* name;
        // The lambdas in the rows capture nothing, so they convert to this plain function pointer;
        // a row with a capture would not compile.
        void (*request)(IHapticService&);
        Calls calls;
    };
    // The expected calls show which preset a kind ends up with. The plain soft impact gives {10,
    // 40, true}, the preset of ImpactLight and not of ImpactSoft, and the rigid one gives {15,
    // 100, false}, that of ImpactMedium. The first row expects no call, because there is no
    // emphasis backend to support it.
    const Case cases[] = {
        {"soft impact where supported", [](IHapticService& s) { HapticServiceExtensions::DoSoftImpact(s, true); }, {}},
        {"soft impact", [](IHapticService& s) { HapticServiceExtensions::DoSoftImpact(s, false); }, {{10, 40, true}}},
        {"rigid impact", [](IHapticService& s) { HapticServiceExtensions::DoRigidImpact(s); }, {{15, 100, false}}},
        {"heavy impact", [](IHapticService& s) { HapticServiceExtensions::DoHeavyImpact(s); }, {{35, 200, false}}},
        {"warning", [](IHapticService& s) { s.DoFeedback(HapticFeedbackType::Warning); }, {{10, 40, true}}},
        {"success", [](IHapticService& s) { HapticServiceExtensions::DoSuccess(s); }, {{15, 20, true}}},
        {"failure", [](IHapticService& s) { HapticServiceExtensions::DoFailure(s); }, {{15, 20, true}}},
        {"selection", [](IHapticService& s) { HapticServiceExtensions::DoSelection(s); }, {{10, 20, true}}},
        {"medium impact", [](IHapticService& s) { HapticServiceExtensions::DoMediumImpact(s); }, {{15, 100, false}}},
        {"default feedback", [](IHapticService& s) { HapticServiceExtensions::DoFeedback(s); }, {{10, 40, true}}},
    };
    // The playing lock defaults to 0, so one service can play the rows one after another without a
    // frame in between and without dropping a request.
    auto service = MakeService(std::make_shared<WenVibrationsService_Android>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VibrationManager::Reset();
        c.request(*service);
        EXPECT_EQ(c.calls, VibrationManager::Calls());
    }
}

TEST_F(WenVibrationsServiceTest, KindsPassedStraightToTheBackendMapToTheirOwnPatterns) {
    // Nothing is degraded without the haptic service in between: a rigid impact maps to the heavy
    // pattern here, while the table above expects the medium preset.
    EXPECT_EQ(VibrationType::ImpactSoft, WenVibrationsService::ToVibrationType(HapticFeedbackType::SoftLightImpact));
    EXPECT_EQ(VibrationType::ImpactLight, WenVibrationsService::ToVibrationType(HapticFeedbackType::SoftNoneImpact));
    EXPECT_EQ(VibrationType::ImpactHeavy, WenVibrationsService::ToVibrationType(HapticFeedbackType::RigidImpact));
}

TEST_F(WenVibrationsServiceTest, ADisabledBackendPlaysNothing) {
    WenVibrationsService_Android service;
    service.SetIsEnabled(false);
    // Both entry points are tried, a pattern played directly and a feedback kind that is mapped
    // first.
    service.PlayVibration(VibrationType::Alert);
    service.DoFeedback(HapticFeedbackType::Success);
    EXPECT_TRUE(VibrationManager::Calls().empty());
}

TEST_F(WenVibrationsServiceTest, APatternWithoutPresetIsAnInternalError) {
    Platform::ConsoleCapture console;
    WenVibrationsService_Android service;
    // The cast produces a value that has no preset; it must be reported once on the console and
    // must neither vibrate nor throw.
    service.PlayVibration(static_cast<VibrationType>(5));
    EXPECT_TRUE(VibrationManager::Calls().empty());
    EXPECT_EQ(1u, console.Count("Internal error. Vibration type '5' is not implemented."));
}

}  // namespace
