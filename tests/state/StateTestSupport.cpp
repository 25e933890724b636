#include "StateTestSupport.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "app/AppHost.h"
#include "framework/Random.h"
#include "framework/Resources.h"
#include "framework/records/BuildInfo.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Application.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/GameSettings.h"

namespace StateTests {

void StateTest::ResetState() {
    Wendax::WenGameSaveData::ResetForTests();
    Vornis::AppHost::ResetForTests();
    Wendax::WenGameSettings<>::ResetForTests();
    Wendax::BuildInfo::ResetForTests();
    Tovik::Resources::UnloadAll();
    Platform::Resources::UnregisterAll();
    Game::GameSaveData::SetSaveFailedHandler(nullptr);
}

void StateTest::SetUp() {
    FrameLoopTest::SetUp();
    ResetState();
    Tovik::Random::InitState(12345);
    static std::atomic<int> counter{0};
    _folder = std::filesystem::temp_directory_path() / ("state-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    _previousDataPath = Platform::Application::PersistentDataPath();
    Platform::Application::SetPersistentDataPath(_folder.string());
    _shippedContent = Platform::Application::ContentPath();
    Platform::Application::SetContentPath((_folder / "no-content").string());
}

void StateTest::TearDown() {
    ResetState();
    Platform::Application::SetContentPath(_shippedContent);
    Platform::Application::SetPersistentDataPath(_previousDataPath);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    FrameLoopTest::TearDown();
}

void StateTest::UseShippedContent() { Platform::Application::SetContentPath(_shippedContent); }

void StateTest::RegisterSettings(const std::string& json) { Platform::Resources::RegisterText("GameSettings", json); }

std::unique_ptr<Game::GameSaveData> StateTest::LoadSave(const std::string& json) {
    auto save = std::make_unique<Game::GameSaveData>();
    Platform::RecordSerializer::Populate(Platform::JsonText::Parse(json), *save);
    save->OnAfterLoad();
    return save;
}

Platform::JsonValue StateTest::ToDocument(const Game::GameSaveData& save) { return Platform::RecordSerializer::ToDocument(save); }

void StateTest::Record(Game::GameSaveData& save, std::vector<CurrencyEvent>& events) {
    save.CurrencyChanged.SubscribeForever([&events](std::int32_t index, std::int32_t value, std::int32_t delta, const std::string& placement) {
        events.push_back({index, value, delta, placement});
    });
}

void StateTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream file(_folder / name, std::ios::binary);
    file << bytes;
}

std::vector<std::string> StateTest::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string StateTest::ReadFile(const std::string& name) const {
    std::ifstream file(_folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace StateTests
