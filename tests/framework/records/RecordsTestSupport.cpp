/*
 * Keeps settings tests apart from each other by clearing process-wide state after the base
 * fixture's set-up and again before its tear-down. Between the two, the content path points at a
 * temp subfolder, unless a test switches back to the shipped one.
 */
#include "RecordsTestSupport.h"

#include <filesystem>

#include "framework/BootstrapLogger.h"
#include "framework/Resources.h"
#include "framework/records/BuildInfo.h"
#include "platform/core/Application.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/storage/Resources.h"

namespace RecordsTests {

namespace {

void ResetSettingsState() {
    Wendax::WenGameSettings<>::ResetForTests();
    Wendax::BuildInfo::ResetForTests();
    Wendax::Loggers::BootstrapLogger::ResetForTests();
    Tovik::Resources::UnloadAll();
    Platform::Resources::UnregisterAll();
    Platform::ApplicationInfo::Reset();
}

}  // namespace

void SettingsTest::SetUp() {
    FrameLoopTest::SetUp();
    ResetSettingsState();
    // Read before the override below, because TearDown and UseShippedContent both restore from
    // this copy.
    _shippedContent = Platform::Application::ContentPath();
    Platform::Application::SetContentPath(
        (std::filesystem::temp_directory_path() / "records-tests-without-content").string());
}

void SettingsTest::TearDown() {
    Platform::Application::SetContentPath(_shippedContent);
    ResetSettingsState();
    FrameLoopTest::TearDown();
}

void SettingsTest::UseShippedContent() { Platform::Application::SetContentPath(_shippedContent); }

}  // namespace RecordsTests
