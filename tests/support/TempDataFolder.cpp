/*
 * Gives a test its own data folder and points the process-wide paths at it. The folder has to
 * exist before its path is set, and the path has to be set before the preferences are reloaded, or
 * they would come from the earlier folder. Destruction runs in the opposite sense: reset first,
 * then delete.
 */
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TemporaryFolder.h"

namespace TestSupport {
namespace {

// The running test's name, kept to characters any file system takes.
std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no info. A parameterised Kit/PopupTest with Opens/0 becomes
    // Kit_PopupTest-Opens_0, since a slash would split the path.
    std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "no-test";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return name;
}

}  // namespace

TempDataFolder::TempDataFolder(TestContent content) {
    _path = CreateTemporaryFolder("test-data-" + TestName() + "-").string();
    Platform::Application::SetPersistentDataPath(_path);
    Platform::PlayerPrefs::Reload();
    if (content == TestContent::None) Platform::Application::SetContentPath(PathOf("no-content"));
}

TempDataFolder::~TempDataFolder() {
    try {
        Platform::ProcessState::ResetForTests();
    } catch (...) {
        ADD_FAILURE() << Platform::FullText(std::current_exception());
    }
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// An empty content path is found again on the next read.
void TempDataFolder::UseShippedContent() { Platform::Application::SetContentPath({}); }

std::string TempDataFolder::PathOf(const std::string& name) const {
    return (std::filesystem::path(_path) / name).string();
}

}  // namespace TestSupport
