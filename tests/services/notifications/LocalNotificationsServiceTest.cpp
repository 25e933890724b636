/*
 * Checks the notification service from its start to the posts it makes on the platform. Tests of
 * the service's control flow use a private service over a counting module, so a call that is
 * passed on or dropped shows up as a number. Tests of what ends up on the platform start the
 * shared service and read the notification centre back. Posting works after a successful start;
 * before that, or after a failed one, calls are dropped.
 */
#include "services/notifications/LocalNotificationsService.h"

#include <gtest/gtest.h>

#include "NotificationsTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "platform/core/Console.h"
#include "platform/mobile/NotificationCenter.h"
#include "platform/scene/GameObject.h"
#include "services/notifications/LocalNotificationsModule.h"

namespace {

using namespace Wendax::LocalNotifications;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Mobile::NotificationCenter;

/// A platform module that counts its calls and can refuse to start.
class CountingModule : public ILocalNotificationsServiceModule {
public:
    Platform::Task<void> RunAsync(const LocalNotificationsServiceConfig&, Platform::CancellationToken) override {
        // The failure travels in the returned task rather than as a throw from the call, the way
        // an asynchronous start reports it.
        if (fails)
            return Platform::Task<void>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("boom")));
        return Platform::CompletedTask();
    }
    void OnBackground() override { ++backgrounds; }
    void OnForeground() override { ++foregrounds; }
    void AddNotification(LocalNotification&) override { ++added; }
    void RemoveAllNotifications() override { ++removals; }

    bool fails = false;
    int backgrounds = 0, foregrounds = 0, added = 0, removals = 0;
};

class LocalNotificationsServiceTest : public NotificationsTests::NotificationsTest {
protected:
    std::shared_ptr<LocalNotificationsService> MakeService() {
        // The factory hands out the fixture's own module, so the tests can read the counters of
        // the object the service works with.
        return std::make_shared<LocalNotificationsService>([m = module] { return m; });
    }
    void Start(LocalNotificationsService& service, LocalNotificationsServiceConfig config = {}) {
        auto run = service.RunAsync(std::move(config), {});
        Drive(run);
        // A fatal assertion in a helper ends only the helper, and the test goes on after it. The
        // run has to finish within Drive's 20 frames.
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << "a failed start never fails the host";
    }
    static LocalNotification At(DateTime fireTime, std::optional<std::int32_t> id = std::nullopt) {
        LocalNotification notification;
        // Without an id the platform picks one and the service writes it back into the record,
        // hence the tests pass named variables.
        notification.Id = id;
        notification.Text = "text";
        notification.FireTime = fireTime;
        return notification;
    }

    std::shared_ptr<CountingModule> module = std::make_shared<CountingModule>();
};

TEST_F(LocalNotificationsServiceTest, StartRegistersTheDefaultChannelOnlyWhenMissing) {
    StartSharedService();
    auto channel = NotificationCenter::GetNotificationChannel("default");
    EXPECT_EQ("Default Channel", channel.Name);
    EXPECT_EQ("Generic notifications", channel.Description);
    EXPECT_EQ(Platform::Mobile::Importance::Default, channel.Importance);

    // Dropping the shared service makes the second start run in full, this time with a channel
    // already registered under the same id.
    LocalNotificationsService::ResetForTests();
    NotificationCenter::RegisterNotificationChannel(
        {"default", "Renamed by the player", "", Platform::Mobile::Importance::Low});
    StartSharedService();
    EXPECT_EQ("Renamed by the player", NotificationCenter::GetNotificationChannel("default").Name);
}

TEST_F(LocalNotificationsServiceTest, StartRemovesEarlierNotificationsWhenConfigured) {
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "remove on start" : "keep on start");
        LocalNotificationsService::ResetForTests();
        NotificationCenter::Reset();
        // The service has not started yet, so the test itself registers the channel its
        // notification names.
        NotificationCenter::RegisterNotificationChannel({"default", "Default Channel", "", {}});
        NotificationCenter::SendNotification({}, "default");
        LocalNotificationsServiceConfig config;
        config.RemoveAllNotificationsOnStart = remove;
        StartSharedService(config);
        EXPECT_EQ(remove ? 0u : 1u, NotificationCenter::ScheduledNotifications().size());
    }
}

TEST_F(LocalNotificationsServiceTest, NotificationsBeforeTheStartAreDropped) {
    auto service = MakeService();
    auto notification = At(DateTime(2026, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    service->AddNotification(notification);
    service->RemoveAllNotifications();
    // Both counters only go up, so a sum of zero means that neither call got through.
    EXPECT_EQ(0, module->added + module->removals);
    // The id stays empty because nothing was posted that could supply one.
    EXPECT_FALSE(notification.Id);
}

TEST_F(LocalNotificationsServiceTest, AModuleThatFailsToStartLeavesTheServiceNotReady) {
    module->fails = true;
    Platform::ConsoleCapture console;
    auto service = MakeService();
    // Start still succeeds here: the service turns the module's failure into a log entry and a
    // false IsReady.
    Start(*service);
    EXPECT_FALSE(service->IsReady());
    EXPECT_EQ(1u, console.Count("Failed to run LocalNotificationsService.\nSystem.InvalidOperationException: boom"));
    auto notification = At(DateTime(2026, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    service->AddNotification(notification);
    service->RemoveAllNotifications();
    EXPECT_EQ(0, module->added + module->removals);
}

TEST_F(LocalNotificationsServiceTest, PostingKeepsTheRecordAndConvertsLocalTimesToUtc) {
    StartSharedService();
    auto& service = LocalNotificationsService::Instance();
    // The device clock is two hours ahead, so 12:00 local is posted as 10:00 UTC, while the second
    // record, already in UTC, keeps 12:00.
    auto local = At(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Local));
    local.Title = "Title";
    local.BadgeNumber = 3;
    local.SmallIconId = "small";
    service.AddNotification(local);
    auto utc = At(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    service.AddNotification(utc);

    auto posted = NotificationCenter::ScheduledNotifications();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(local.Id, posted[0].Id) << "the platform's id is stored back";
    EXPECT_EQ(utc.Id, posted[1].Id);
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 0, 0).Ticks(), posted[0].Notification.FireTimeUtcTicks);
    EXPECT_EQ(DateTime(2026, 3, 1, 12, 0, 0).Ticks(), posted[1].Notification.FireTimeUtcTicks);
    EXPECT_EQ("default", posted[0].ChannelId);
    EXPECT_EQ("Title", posted[0].Notification.Title);
    EXPECT_EQ(3, posted[0].Notification.Number);
    EXPECT_EQ("small", posted[0].Notification.SmallIcon);
    EXPECT_EQ("", posted[0].Notification.LargeIcon);
    EXPECT_TRUE(posted[0].Notification.ShouldAutoCancel);
    // An unset badge number stays unset; it does not turn into 0.
    EXPECT_FALSE(posted[1].Notification.Number);
}

TEST_F(LocalNotificationsServiceTest, PostingUnderAnIdTwiceReplacesTheFirst) {
    StartSharedService();
    auto first = At(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc), 41);
    auto second = At(DateTime(2026, 3, 1, 13, 0, 0, DateTimeKind::Utc), 41);
    second.Text = "second";
    LocalNotificationsService::Instance().AddNotification(first);
    LocalNotificationsService::Instance().AddNotification(second);
    auto posted = NotificationCenter::ScheduledNotifications();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(41, posted[0].Id);
    // The later text shows that the entry was replaced. A count of one alone would also fit a
    // second post that was ignored.
    EXPECT_EQ("second", posted[0].Notification.Text);
}

TEST_F(LocalNotificationsServiceTest, PauseAndResumeReachTheModuleAndTheCallbacks) {
    int foregroundCalls = 0;
    int backgroundCalls = 0;
    LocalNotificationsServiceConfig config;
    config.EnterForegroud = [&] { ++foregroundCalls; };
    config.EnterBackground = [&] { ++backgroundCalls; };
    auto service = MakeService();
    Start(*service, config);
    EXPECT_EQ(1, module->foregrounds) << "the start runs the foreground hooks";
    EXPECT_EQ(1, foregroundCalls);
    // The default configuration removes earlier notifications at the start, which accounts for
    // this one call.
    EXPECT_EQ(1, module->removals);

    Loop().SetApplicationPaused(true);
    // A frame after each flip lets the loop deliver the change before the next one.
    RunFrames(1);
    Loop().SetApplicationPaused(false);
    RunFrames(1);
    // The start counted as one foreground and no background, so one pause and one resume give 1
    // and 2.
    EXPECT_EQ(1, module->backgrounds);
    EXPECT_EQ(1, backgroundCalls);
    EXPECT_EQ(2, module->foregrounds);
    EXPECT_EQ(2, foregroundCalls);
}

TEST_F(LocalNotificationsServiceTest, TheModuleStartsTheSharedServiceWithItsActionOnce) {
    int actionCalls = 0;
    auto builder = Vornis::AppHost::CreateDefault();
    LocalNotificationsModuleExtensions::AddLocalNotifications(*builder, [&](LocalNotificationsServiceConfig& config) {
        ++actionCalls;
        // The default would remove them, so the notification left at the end proves that the
        // action's change reached the service.
        config.RemoveAllNotificationsOnStart = false;
    });
    auto host = builder->Build();
    NotificationCenter::RegisterNotificationChannel({"default", "Default Channel", "", {}});
    NotificationCenter::SendNotification({}, "default");
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    Drive(run, 100);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(1, actionCalls);
    EXPECT_TRUE(LocalNotificationsService::Instance().IsReady());
    EXPECT_EQ(1u, NotificationCenter::ScheduledNotifications().size()) << "the action's configuration is used";
}

}  // namespace
