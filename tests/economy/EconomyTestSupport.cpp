/*
 * Builds the world that every economy test runs in. SetUp resets the process state, points
 * persistent data at a fresh temporary folder, builds a host with the fake clock bound as its time
 * service, and installs one Neighbours object behind the economy's links. What the economy asks of
 * those subsystems is then written, in call order, to a single list of strings that tests compare
 * exactly. The player save is not part of SetUp: it is created by the first call to Save().
 * TearDown resets the process state again, then drops the host and deletes the folder.
 */
#include "economy/EconomyTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "economy/ConditionsHelper.h"
#include "framework/Random.h"
#include "framework/Resources.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Application.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/Resources.h"
#include "services/localization/LocalizationService.h"
#include "services/time/TimeManager.h"

namespace EconomyTests {

Platform::DateTime FakeClock::UtcNow() const { return Platform::DateTime::UtcNow() + offset; }

// Completes at once, raises none of the sync events and leaves `synchronized` as the test set it.
Platform::Task<void> FakeClock::SynchronizeAsync(Platform::CancellationToken) { co_return; }

Platform::Task<std::optional<Platform::DateTime>> FakeClock::GetVerifiedDateTimeAsync(bool, Platform::CancellationToken) {
    co_return synchronized ? std::optional<Platform::DateTime>(UtcNow()) : std::nullopt;
}

void Neighbours::AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew) {
    calls.push_back("decor slot " + std::to_string(guidHash) + " at " + std::to_string(index) + (markAsNew ? " new" : ""));
}

// Furniture and decoration packs share the `packs` map and are told apart by key prefix, so a test
// fills "furniture:x" for this lookup and "decor:x" for the next. The returned pack carries the
// bare id.
std::optional<Game::ContentPack> Neighbours::GetRedecorPack(const std::string& id) const {
    auto found = packs.find("furniture:" + id);
    if (found == packs.end()) return std::nullopt;
    return Game::ContentPack{id, found->second};
}

std::optional<Game::ContentPack> Neighbours::GetDecorationsPack(const std::string& id) const {
    auto found = packs.find("decor:" + id);
    if (found == packs.end()) return std::nullopt;
    return Game::ContentPack{id, found->second};
}

std::int32_t Neighbours::GetRecyclingObjectsCount(Game::RecyclingObjectState state, const StateComparison& comparison) const {
    std::int32_t count = 0;
    // A given comparison receives the wanted state first and the object's state second; an empty
    // one falls back to equality.
    for (auto object : recyclingObjects)
        if (comparison ? comparison(state, object) : object == state) ++count;
    return count;
}

void Neighbours::TryOpenStoreScreen(Game::StoreSectionType section, const std::string& source, Game::ActionInitiator) {
    calls.push_back("store " + std::to_string(static_cast<int>(section)) + " " + source);
}

// std::to_string prints a float with six decimals, so 1.5 s is recorded as "over 1.500000".
void Neighbours::SetCurrency(Game::Currency currency, std::int32_t value, float duration) {
    calls.push_back("hud " + Game::CurrencyInfo::Name(currency) + " " + std::to_string(value) + " over " + std::to_string(duration));
}

// The frame runs before the wait, so native work it starts is finished when the journal is copied.
std::vector<Platform::NativeSdk::NativeCall> TakeTrackedEvents(std::size_t& seen, const std::string& prefix) {
    auto& native = Platform::NativeSdk::NativeSdk::Instance();
    Platform::FrameLoop::Instance().RunFrame(Platform::TimeSpan::Zero());
    EXPECT_TRUE(native.WaitIdle());
    const auto journal = native.Journal();
    std::vector<Platform::NativeSdk::NativeCall> events;
    for (std::size_t i = seen; i < journal.size(); ++i)
        if (journal[i].Method == "trackEvent" && journal[i].Text(0).rfind(prefix, 0) == 0) events.push_back(journal[i]);
    // Entries with another prefix are passed over for good too: a later call with the same `seen`
    // won't find them.
    seen = journal.size();
    return events;
}

namespace {

void ResetProcess() { Platform::ProcessState::ResetForTests(); }

}  // namespace

void EconomyTest::SetUp() {
    FrameLoopTest::SetUp();
    ResetProcess();
    Tovik::Random::InitState(2024);
    // The process id separates test programs running side by side, and the counter separates tests
    // within one program.
    static std::atomic<int> counter{0};
    _folder = (std::filesystem::temp_directory_path() / ("economy-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))).string();
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    Platform::Application::SetPersistentDataPath(_folder);
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    auto builder = Vornis::AppHost::CreateDefault();
    // The host shares the very object held in `_clock`, so changing `synchronized` or `offset` in
    // a test takes effect at once. The binding has to be in the container before Build().
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
        .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(_clock))
        .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
        .AsSingleton();
    _host = builder->Build();
    Vornis::AppHost::AttachAppHost(_host);
    Game::EconomyLinks::Install({.Inventory = _neighbours,
                                 .Catalogue = _neighbours,
                                 .MapObjects = _neighbours,
                                 .Missions = _neighbours,
                                 .Narrative = _neighbours,
                                 .Recycling = _neighbours,
                                 .Store = _neighbours,
                                 .Avatars = _neighbours,
                                 .LiveOps = _neighbours});
    // The flow holds a plain pointer; the fixture's `_neighbours` keeps the object alive.
    _flow.hud = _neighbours.get();
    Game::EconomyLinks::SetGameFlow(&_flow);
}

void EconomyTest::TearDown() {
    ResetProcess();
    _host.reset();
    Platform::Application::SetPersistentDataPath("");
    std::error_code ignored;
    // The error_code overload reports a failed deletion instead of throwing, so leftovers on disk
    // don't fail a test.
    std::filesystem::remove_all(_folder, ignored);
    FrameLoopTest::TearDown();
}

void EconomyTest::UseSettings(const std::string& json) { Platform::Resources::RegisterText("GameSettings", json); }

// The provider is set only while no save exists, so later calls return the same object and keep
// its changes.
Game::GameSaveData& EconomyTest::Save() {
    if (!Game::GameSaveData::Instance()) Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    return *Game::GameSaveData::Instance();
}

}  // namespace EconomyTests
