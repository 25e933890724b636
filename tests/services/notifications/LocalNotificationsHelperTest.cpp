/*
 * Checks which reminders are scheduled when the game goes to the background, at what time and with
 * what text, and that coming back clears them. The tests set the state of a fake game, call the
 * helper and read the platform's notification centre, so the helper, the shared service and the
 * localized texts run together. The service is started before the helper gets the game, because a
 * service that is not ready drops what it is given.
 */
#include "services/notifications/LocalNotificationsHelper.h"

#include <gtest/gtest.h>

#include "NotificationsTestSupport.h"
#include "platform/core/Console.h"
#include "platform/mobile/NotificationCenter.h"
#include "services/localization/LocalizationService.h"
#include "services/notifications/LocalNotificationsService.h"

namespace {

using Game::ILocalNotificationsGame;
using Game::LocalNotificationsHelper;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Mobile::NotificationCenter;
using State = ILocalNotificationsGame::RecyclingObjectState;

/// The game's state as a test sets it.
class FakeGame : public ILocalNotificationsGame {
public:
    const Game::LocalNotificationsSettings* Settings() const override { return hasSettings ? &settings : nullptr; }
    std::optional<std::vector<RecyclingObject>> GetRecyclingObjects() const override { return recycling; }
    std::optional<Energy> GetEnergy() const override { return energy; }

    bool hasSettings = true;
    Game::LocalNotificationsSettings settings{true, true};
    // Empty by default, so a fresh fake offers no recycling objects and the energy tests see
    // energy reminders alone.
    std::optional<std::vector<RecyclingObject>> recycling;
    std::optional<Energy> energy;
};

const DateTime T(2026, 5, 10, 8, 0, 0, DateTimeKind::Utc);

class LocalNotificationsHelperTest : public NotificationsTests::NotificationsTest {
protected:
    void SetUp() override {
        // The base runs first because the reminders take their texts from the localization service
        // it starts.
        NotificationsTest::SetUp();
        StartSharedService();
        LocalNotificationsHelper::SetGame(game);
    }

    /// Energy 2 of 5, 2 restored every 600 s, last changed at T.
    static ILocalNotificationsGame::Energy RefillingEnergy() {
        ILocalNotificationsGame::Energy energy;
        energy.IsEnergyEnabled = true;
        energy.EnergyCount = 2;
        energy.MaxEnergy = 5;
        energy.RestoreEnergyCount = 2;
        energy.RestoreIntervalSeconds = 600;
        // The ticks are those of a UTC time, and the expected fire times carry no two-hour shift,
        // so the value is read as UTC in spite of the field's name.
        energy.EnergyChangedTimeLocal = T.Ticks();
        return energy;
    }
    static std::vector<Platform::Mobile::PostedNotification> Scheduled() {
        return NotificationCenter::ScheduledNotifications();
    }

    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
};

TEST_F(LocalNotificationsHelperTest, GoingToTheBackgroundSchedulesRecyclingAndEnergyReminders) {
    // Two of the three objects are still processing. Start plus duration gives 0 + 120 = 120 s and
    // 30 + 3600 = 3630 s after T; the one ready to claim gets no reminder.
    game->recycling = std::vector<ILocalNotificationsGame::RecyclingObject>{
        {State::Processing, T, 120}, {State::ReadyToClaim, T, 60}, {State::Processing, T.AddSeconds(30), 3600}};
    game->energy = RefillingEnergy();
    LocalNotificationsHelper::OnStateChanged(true);

    auto posted = Scheduled();
    // The list follows the order of posting, not of fire time: recycling first, then energy,
    // although 900 s comes before 3630 s.
    ASSERT_EQ(3u, posted.size());
    EXPECT_EQ(T.AddSeconds(120).Ticks(), posted[0].Notification.FireTimeUtcTicks);
    EXPECT_EQ(T.AddSeconds(3630).Ticks(), posted[1].Notification.FireTimeUtcTicks);
    EXPECT_EQ(T.AddSeconds(900).Ticks(), posted[2].Notification.FireTimeUtcTicks) << "3 missing, 2 per 600 s";
    EXPECT_EQ("Your tools are ready!", posted[0].Notification.Text);
    EXPECT_EQ("Your energy is full!", posted[2].Notification.Text);
    for (const auto& notification : posted) {
        EXPECT_EQ("notification_small_0", notification.Notification.SmallIcon);
        EXPECT_EQ("notification_large_0", notification.Notification.LargeIcon);
        EXPECT_EQ("", notification.Notification.Title);
        EXPECT_FALSE(notification.Notification.Number);
    }
}

TEST_F(LocalNotificationsHelperTest, FractionsOfARestoreStepCount) {
    auto energy = RefillingEnergy();
    // One point is missing and a step restores 3 in 90 s, so a third of a step gives 30 s; a
    // rounded-up step would give 90 s, integer division 0 s.
    energy.EnergyCount = 4;
    energy.RestoreEnergyCount = 3;
    energy.RestoreIntervalSeconds = 90;
    game->energy = energy;
    LocalNotificationsHelper::OnEnterBackground();
    ASSERT_EQ(1u, Scheduled().size());
    EXPECT_EQ(T.AddSeconds(30).Ticks(), Scheduled()[0].Notification.FireTimeUtcTicks);
}

TEST_F(LocalNotificationsHelperTest, NoEnergyReminderWhenEnergyNeedsNone) {
    struct Case {
        const char* name;
        void (*arrange)(FakeGame&);
        // Warnings expected: states that need no reminder stay silent, while a restore count of
        // zero or less is reported once.
        std::size_t warnings;
    };
    // Why the odd rows matter: 7 of 5 leaves -2 missing, which would give -600 s; a restore count
    // of 0 has no quotient; -2 would give 3 / -2 * 600 = -900 s, a time before the last change.
    const Case cases[] = {
        {"energy full", [](FakeGame& g) { g.energy->EnergyCount = 5; }, 0},
        {"energy over its maximum", [](FakeGame& g) { g.energy->EnergyCount = 7; }, 0},
        {"unlimited energy", [](FakeGame& g) { g.energy->IsUnlimited = true; }, 0},
        {"energy switched off", [](FakeGame& g) { g.energy->IsEnergyEnabled = false; }, 0},
        {"no energy controller", [](FakeGame& g) { g.energy.reset(); }, 0},
        {"reminder switched off", [](FakeGame& g) { g.settings.IsEnergyNotificationsEnabled = false; }, 0},
        {"settings restore nothing", [](FakeGame& g) { g.energy->RestoreEnergyCount = 0; }, 1},
        {"settings restore less than nothing", [](FakeGame& g) { g.energy->RestoreEnergyCount = -2; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationCenter::CancelAllNotifications();
        *game = FakeGame();
        game->energy = RefillingEnergy();
        c.arrange(*game);
        Platform::ConsoleCapture console;
        LocalNotificationsHelper::OnStateChanged(true);
        EXPECT_TRUE(Scheduled().empty());
        EXPECT_EQ(c.warnings, console.Count(LocalNotificationsHelper::EnergySkippedWarning));
    }
}

TEST_F(LocalNotificationsHelperTest, NothingIsScheduledWithoutTheGameOrItsSwitches) {
    struct Case {
        const char* name;
        bool hasGame;
        bool hasSettings;
        bool recyclingOn;
        bool energyOn;
    };
    const Case cases[] = {
        {"no game manager", false, true, true, true},
        {"no settings hub", true, false, true, true},
        {"both switches off", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *game = FakeGame();
        game->hasSettings = c.hasSettings;
        game->settings = {c.recyclingOn, c.energyOn};
        game->recycling = std::vector<ILocalNotificationsGame::RecyclingObject>{{State::Processing, T, 120}};
        game->energy = RefillingEnergy();
        // Set again for each row, since the first row takes the game away and the later ones need
        // it back.
        LocalNotificationsHelper::SetGame(c.hasGame ? game : nullptr);
        LocalNotificationsHelper::OnStateChanged(true);
        EXPECT_TRUE(Scheduled().empty());
    }
}

TEST_F(LocalNotificationsHelperTest, OnlyTheSwitchedOnReminderIsScheduled) {
    game->settings = {true, false};
    game->recycling = std::vector<ILocalNotificationsGame::RecyclingObject>{{State::Processing, T, 120}};
    game->energy = RefillingEnergy();
    LocalNotificationsHelper::OnEnterBackground();
    ASSERT_EQ(1u, Scheduled().size());
    EXPECT_EQ("Your tools are ready!", Scheduled()[0].Notification.Text);
}

TEST_F(LocalNotificationsHelperTest, ComingBackRemovesEveryReminder) {
    game->recycling = std::vector<ILocalNotificationsGame::RecyclingObject>{{State::Processing, T, 120}};
    game->energy = RefillingEnergy();
    LocalNotificationsHelper::OnStateChanged(true);
    ASSERT_EQ(2u, Scheduled().size());
    // Starting the service in SetUp may already have cancelled, so the count is compared with this
    // baseline and not with zero.
    const int cancelled = NotificationCenter::CancelAllCount();
    LocalNotificationsHelper::OnStateChanged(false);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(cancelled + 1, NotificationCenter::CancelAllCount());

    // The switches may be turned off after reminders were scheduled, so coming back must cancel
    // without regard to them.
    game->settings = {false, false};
    LocalNotificationsHelper::OnStateChanged(false);
    EXPECT_EQ(cancelled + 2, NotificationCenter::CancelAllCount()) << "also with both switches off";
}

TEST_F(LocalNotificationsHelperTest, AFailureNeverReachesTheGameManagersPauseHandling) {
    Wendax::Localization::LocalizationService::ResetForTests();  // not ready: texts cannot be looked up
    game->energy = RefillingEnergy();
    Platform::ConsoleCapture console;
    EXPECT_NO_THROW(LocalNotificationsHelper::OnStateChanged(true));
    EXPECT_TRUE(Scheduled().empty());
    // The failed text lookup is caught inside the helper and logged once as an exception, and no
    // reminder without its text is posted.
    EXPECT_EQ(1u, console.Entries().size());
    EXPECT_EQ(Platform::LogType::Exception, console.Entries()[0].Type);
}

TEST_F(LocalNotificationsHelperTest, TheGamesConfigurationAsksPermissionAndClearsOnStart) {
    Wendax::LocalNotifications::LocalNotificationsServiceConfig config;
    // Both flags start at false, so the true values below can only come from Configure, which
    // writes into the caller's object.
    config.RequestPermissionOnStart = false;
    config.RemoveAllNotificationsOnStart = false;
    LocalNotificationsHelper::Configure(config);
    EXPECT_TRUE(config.RequestPermissionOnStart);
    EXPECT_TRUE(config.RemoveAllNotificationsOnStart);
    EXPECT_FALSE(config.EnterForegroud);
}

}  // namespace
