/*
 * Seeds the random generator before each state test and gives the tests their ways to load a
 * record, watch its currency changes and look into the data folder. Each helper that touches a
 * file waits for the save worker first, so a test meets finished saves and not one still being
 * written.
 */
#include "StateTestSupport.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "app/storage/SaveWorker.h"
#include "framework/Random.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/GameSettings.h"

namespace StateTests {

void StateTest::SetUp() { Tovik::Random::InitState(12345); }

void StateTest::RegisterSettings(const std::string& json) { Platform::Resources::RegisterText("GameSettings", json); }

std::unique_ptr<Game::GameSaveData> StateTest::LoadSave(const std::string& json) {
    auto save = std::make_unique<Game::GameSaveData>();
    Platform::RecordSerializer::Populate(Platform::JsonText::Parse(json), *save);
    // Runs on the filled record, so it has to follow `Populate`.
    save->OnAfterLoad();
    return save;
}

Platform::JsonValue StateTest::ToDocument(const Game::GameSaveData& save) { return Platform::RecordSerializer::ToDocument(save); }

void StateTest::Record(Game::GameSaveData& save, std::vector<CurrencyEvent>& events) {
    // The handler keeps a reference to `events`, which must therefore outlive the last currency
    // change of the save.
    save.CurrencyChanged.SubscribeForever([&events](std::int32_t index, std::int32_t value, std::int32_t delta, const std::string& placement) {
        events.push_back({index, value, delta, placement});
    });
}

void StateTest::WaitForSaves() { Vornis::Storage::SaveWorker::Instance().WaitForAll(); }

bool StateTest::FileExists(const std::string& name) const {
    WaitForSaves();
    return std::filesystem::exists(_folder / name);
}

void StateTest::WriteFile(const std::string& name, const std::string& bytes) const {
    WaitForSaves();
    std::ofstream file(_folder / name, std::ios::binary);
    file << bytes;
}

std::vector<std::string> StateTest::Files() const {
    WaitForSaves();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) names.push_back(entry.path().filename().string());
    // A directory is listed in no defined order; sorting lets tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string StateTest::ReadFile(const std::string& name) const {
    WaitForSaves();
    std::ifstream file(_folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace StateTests
