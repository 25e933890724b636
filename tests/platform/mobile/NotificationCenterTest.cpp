/*
 * Tests the channels and the list of scheduled notifications kept by NotificationCenter. A channel
 * must be registered before anything is sent to it, so the fixture registers "default" first; the
 * tests then send, replace and cancel, and read the list back.
 */
#include "platform/mobile/NotificationCenter.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace {

using Platform::Mobile::NotificationCenter;
using Platform::Mobile::PlatformNotification;

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::RegisterNotificationChannel({"default", "Default Channel", "Generic", {}});
    }

    static PlatformNotification Named(const std::string& text) {
        PlatformNotification n;
        n.Text = text;
        return n;
    }
};

TEST_F(NotificationCenterTest, AMissingChannelIsAnsweredWithAnEmptyId) {
    EXPECT_TRUE(NotificationCenter::GetNotificationChannel("other").Id.empty());
    EXPECT_EQ("Default Channel", NotificationCenter::GetNotificationChannel("default").Name);
    // Asking for an unknown channel is harmless, but sending to one throws, and so does
    // registering a channel without an id.
    EXPECT_THROW(NotificationCenter::SendNotification(Named("x"), "other"), Platform::InvalidOperationException);
    EXPECT_THROW(NotificationCenter::RegisterNotificationChannel({}), Platform::ArgumentException);
}

TEST_F(NotificationCenterTest, AnExplicitIdReplacesAndIsNeverHandedOutAgain) {
    NotificationCenter::SendNotificationWithExplicitId(Named("first"), "default", 5);
    // The same id replaces the first notification instead of adding one, so two remain after the
    // third is sent.
    NotificationCenter::SendNotificationWithExplicitId(Named("second"), "default", 5);
    // The generated id must skip 5, or this notification would replace the one sent explicitly.
    const auto id = NotificationCenter::SendNotification(Named("third"), "default");
    EXPECT_NE(5, id);
    auto scheduled = NotificationCenter::ScheduledNotifications();
    ASSERT_EQ(2u, scheduled.size());
    EXPECT_EQ(5, scheduled[0].Id);
    EXPECT_EQ("second", scheduled[0].Notification.Text);
    EXPECT_EQ(id, scheduled[1].Id);
}

TEST_F(NotificationCenterTest, CancelAllClearsEverything) {
    NotificationCenter::SendNotification(Named("a"), "default");
    NotificationCenter::SendNotification(Named("b"), "default");
    NotificationCenter::CancelAllNotifications();
    EXPECT_TRUE(NotificationCenter::ScheduledNotifications().empty());
    // Counts the calls, not the two notifications they removed.
    EXPECT_EQ(1, NotificationCenter::CancelAllCount());
}

}  // namespace
