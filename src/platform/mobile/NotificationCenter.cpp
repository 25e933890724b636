/*
 * Keeps channels and posted notifications in one function-local static and answers queries with
 * copies. Both send methods go through Schedule, which throws unless the channel was registered
 * beforehand; they differ in where the id comes from. The state is reached without a lock.
 */
#include "platform/mobile/NotificationCenter.h"

#include <algorithm>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Platform::Mobile {
namespace {

struct CenterState {
    std::vector<NotificationChannel> channels;
    std::vector<PostedNotification> scheduled;
    std::int32_t nextId = 1;
    int cancelAllCount = 0;
};

// The registration is static as well, so Reset is registered once, on first use, however often
// State() is called.
CenterState& State() {
    static CenterState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Platform,
                                                          [] { NotificationCenter::Reset(); });
    return state;
}

// The pointer leads into the vector, so adding a channel may invalidate it; the callers here use
// it at once and do not keep it.
const NotificationChannel* FindChannel(const std::string& id) {
    const auto& channels = State().channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.Id == id; });
    return it == channels.end() ? nullptr : &*it;
}

void Schedule(const PlatformNotification& notification, const std::string& channelId, std::int32_t id) {
    if (!FindChannel(channelId))
        throw InvalidOperationException("There is no notification channel '" + channelId + "'.");
    auto& scheduled = State().scheduled;
    auto it = std::find_if(scheduled.begin(), scheduled.end(), [&](const auto& n) { return n.Id == id; });
    if (it != scheduled.end())
        *it = {id, channelId, notification};
    else
        scheduled.push_back({id, channelId, notification});
}

}  // namespace

NotificationChannel NotificationCenter::GetNotificationChannel(const std::string& id) {
    const auto* channel = FindChannel(id);
    return channel ? *channel : NotificationChannel{};
}

void NotificationCenter::RegisterNotificationChannel(NotificationChannel channel) {
    if (channel.Id.empty()) throw ArgumentException("A channel needs an id.", "channel");
    auto& channels = State().channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (it != channels.end())
        *it = std::move(channel);
    else
        channels.push_back(std::move(channel));
}

std::int32_t NotificationCenter::SendNotification(const PlatformNotification& notification,
                                                 const std::string& channelId) {
    const auto id = State().nextId;
    Schedule(notification, channelId, id);
    // The id is used up after Schedule has returned: for an unknown channel the exception leaves
    // nextId alone, and the next successful send gets that number.
    ++State().nextId;
    return id;
}

void NotificationCenter::SendNotificationWithExplicitId(const PlatformNotification& notification,
                                                        const std::string& channelId, std::int32_t id) {
    Schedule(notification, channelId, id);
    // Keep handed-out ids clear of the caller's, so a later post cannot replace this one.
    if (id >= State().nextId && id < std::numeric_limits<std::int32_t>::max()) State().nextId = id + 1;
}

void NotificationCenter::CancelAllNotifications() {
    // Channels and nextId survive, so numbering goes on after a cancel. The count rises even when
    // nothing was scheduled.
    State().scheduled.clear();
    ++State().cancelAllCount;
}

std::vector<PostedNotification> NotificationCenter::ScheduledNotifications() { return State().scheduled; }

std::vector<NotificationChannel> NotificationCenter::Channels() { return State().channels; }

int NotificationCenter::CancelAllCount() { return State().cancelAllCount; }

void NotificationCenter::Reset() { State() = CenterState(); }

}  // namespace Platform::Mobile
