#pragma once
// Shared set-up of the economy's tests: the manual clock with a network clock whose
// synchronisation the test sets, a player save in a data folder of the test's own, the settings
// hub from a document of the test's own, and recording stand-ins of the subsystems above.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "economy/EconomyLinks.h"
#include "platform/nativesdk/NativeSdk.h"
#include "services/time/IDateTimeService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"

namespace EconomyTests {

/// The device clock of the manual time, corrected by `offset` (none by default); synchronised
/// when the test says.
class FakeClock final : public Wendax::Timing::IDateTimeService {
public:
    bool IsEnabled() const override { return true; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return synchronized; }
    Platform::DateTime UtcNow() const override;
    Wendax::Timing::SyncStartedEvent& SyncStarted() override { return _started; }
    Wendax::Timing::SyncCompletedEvent& SyncCompleted() override { return _completed; }
    Wendax::Timing::DateTimeEvent& DateTimeChanged() override { return _changed; }
    Wendax::Timing::DateTimeEvent& SyncStateChanged() override { return _state; }
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken) override;
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(bool, Platform::CancellationToken) override;

    bool synchronized = true;
    Platform::TimeSpan offset;

private:
    Wendax::Timing::SyncStartedEvent _started;
    Wendax::Timing::SyncCompletedEvent _completed;
    Wendax::Timing::DateTimeEvent _changed;
    Wendax::Timing::DateTimeEvent _state;
};

/// Records what the economy asks of the subsystems above it; answers from its fields.
class Neighbours final : public Game::IInventory,
                         public Game::IDecorationCatalogue,
                         public Game::IMissionsHandler,
                         public Game::INarrative,
                         public Game::IMapObjects,
                         public Game::IRecycling,
                         public Game::IStoreScreens,
                         public Game::IProfileAvatars,
                         public Game::ILiveOps,
                         public Game::IGameHud {
public:
    void AddFurniture(std::int32_t guidHash, bool markAsNew) override { calls.push_back("furniture " + std::to_string(guidHash) + (markAsNew ? " new" : "")); }
    void AddDecorSlot(std::int32_t guidHash, std::int32_t index, bool markAsNew) override;
    void AddPack(Game::InventoryPackType packType) override { calls.push_back("pack " + std::to_string(static_cast<int>(packType))); }
    void AddDecorSlotsFromPack(const Game::ContentPack& pack) override { calls.push_back("decor pack " + pack.Id); }
    void AddFurnitureFromPack(const Game::ContentPack& pack) override { calls.push_back("furniture pack " + pack.Id); }
    const Game::LibraryObject* GetFurnitureObject(const std::string&) const override { return nullptr; }
    std::optional<Game::ContentPack> GetRedecorPack(const std::string& id) const override;
    std::optional<Game::ContentPack> GetDecorationsPack(const std::string& id) const override;
    std::shared_ptr<const Game::DecorationSlot> GetDecorationSlot(std::int32_t) const override { return nullptr; }
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t, const std::vector<std::string>&) const override { return unlockable; }
    std::int32_t GetObjectPriceAmount(const std::string&) const override { return 0; }
    std::int32_t CompletedMissionsCount() const override { return completedMissions; }
    Platform::Event<>& MissionCompleted() override { return missionCompleted; }
    void TryUnlockMission(const std::string& id) override { calls.push_back("mission " + id); }
    bool IsNarrativeActionCompleted(const std::string& id) const override { return narrative.count(id) > 0; }
    bool IsNarrativeActionCompletedInSession(const std::string& id) const override { return sessionNarrative.count(id) > 0; }
    bool IsObjectCompleted(const std::string& id) const override { return completedObjects.count(id) > 0; }
    void TryUnlockObject(const std::string& id) override { calls.push_back("unlock map object " + id); }
    void TryCompleteObjectReconstruction(const std::string& id) override { calls.push_back("reconstruct " + id); }
    std::int32_t CompletedOrdersCount() const override { return completedOrders; }
    std::int32_t CompletedPredefinedOrdersCount() const override { return completedPredefinedOrders; }
    std::int32_t GetPredefinedRecyclingOrdersCount() const override { return predefinedOrders; }
    std::int32_t GetRecyclingObjectsCount(Game::RecyclingObjectState state, const StateComparison& comparison) const override;
    void UnlockRecyclingObject(const std::string& id) override { calls.push_back("recycling object " + id); }
    std::int32_t GetAvailableRecyclingObjectsCount() const override { return 0; }
    void AddRecyclingResource(Game::Currency, std::int32_t, Platform::Vector2, const std::string&) override {}
    bool IsFreeGemRewardClaimed() const override { return false; }
    void SetFreeGemRewardClaimed() override {}
    void TrackCollectedRecyclingResources(const std::map<Game::Currency, std::int32_t>&, const std::string&) override {}
    bool IsRecyclingAvailable() const override { return recyclingAvailable; }
    void OpenRecyclingScreen(std::function<void()> closed) override {
        calls.push_back("recycling screen");
        recyclingClosed = std::move(closed);
    }
    void TryOpenStoreScreen(Game::StoreSectionType section, const std::string& source, Game::ActionInitiator) override;
    void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) override { calls.push_back("not enough energy popup"); }
    void ShowEnergyStore(const std::string& source, Game::ActionInitiator, std::function<void(bool)> closed) override {
        calls.push_back("energy store " + source);
        energyStoreClosed = std::move(closed);
    }
    bool IsAvatarUnlocked(const std::string& id) const override { return avatars.count(id) > 0; }
    void UnlockAvatar(const std::string& id) override { avatars.insert(id); }
    bool IsEnabledAndTimeToShow() const override { return liveOpsDue; }
    bool HasCurrencyControl(Game::Currency currency) const override { return currency != Game::Currency::Saw; }
    Wendax::CurrencyControl* GetCurrencyControl(Game::Currency currency) const override {
        auto found = controls.find(currency);
        return found == controls.end() ? nullptr : found->second;
    }
    void SetCurrency(Game::Currency currency, std::int32_t value, float duration) override;
    void SetCurrencyWithFx(Game::Currency, std::int32_t, std::function<std::int32_t()>, Platform::Vector3, float) override {}

    std::vector<std::string> calls;
    /// What the last energy store opened would call when it closes.
    std::function<void(bool)> energyStoreClosed;
    /// What the last recycling screen opened would call when it closes.
    std::function<void()> recyclingClosed;
    bool recyclingAvailable = false;
    std::map<Game::Currency, Wendax::CurrencyControl*> controls;
    std::vector<std::string> unlockable;
    std::map<std::string, std::vector<std::int32_t>> packs;
    std::int32_t completedMissions = 0;
    Platform::Event<> missionCompleted;
    std::set<std::string> narrative, sessionNarrative, completedObjects, avatars;
    std::int32_t completedOrders = 0, completedPredefinedOrders = 0, predefinedOrders = 0;
    std::vector<Game::RecyclingObjectState> recyclingObjects;
    bool liveOpsDue = false;
};

/// The game controller's part: the controllers a test made, the neighbours' HUD.
class TestFlow final : public Game::IGameFlow {
public:
    Game::EnergyController* Energy() override { return energy; }
    Game::ProgressController* Progress() override { return progress; }
    Game::IGameHud* Hud() override { return hud; }
    void ShowLevelUpScreen() override { ++levelUpScreens; }
    bool IsEnergyTutorialEnabled(std::int32_t& minutes) override {
        minutes = tutorialMinutes;
        return tutorialDue;
    }

    Game::EnergyController* energy = nullptr;
    Game::ProgressController* progress = nullptr;
    Game::IGameHud* hud = nullptr;
    int levelUpScreens = 0;
    bool tutorialDue = false;
    std::int32_t tutorialMinutes = 0;
};

/// The analytics events whose names start with `prefix`, sent since journal entry `seen` (moved
/// past them), after a frame that leaves the clock where it is and the native side's work.
std::vector<Platform::NativeSdk::NativeCall> TakeTrackedEvents(std::size_t& seen, const std::string& prefix);

class EconomyTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The hub from `json` (its members over the defaults), registered as "GameSettings".
    static void UseSettings(const std::string& json);
    /// The player save of the data folder (a new one on the first call).
    Game::GameSaveData& Save();
    Game::GameSettings& Settings() { return *Game::GameSettings::Instance(); }

    std::shared_ptr<FakeClock> _clock = std::make_shared<FakeClock>();
    std::shared_ptr<Neighbours> _neighbours = std::make_shared<Neighbours>();
    TestFlow _flow;
    std::shared_ptr<Vornis::IAppHost> _host;
    std::string _folder;
};

}  // namespace EconomyTests
