/*
 * Wraps a content download in analytics events. The start hook measures the size and stamps the
 * clock, and the completion hook uses both to describe the outcome, so the two members carry state
 * from one to the other. Each event gets a newly built record, which is turned into JSON and
 * tracked under the event stem plus a suffix.
 */
#include "assets/ZTDownloadOperation.h"

#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/device/Network.h"
#include "platform/device/SystemInfo.h"
#include "platform/runtime/FrameLoop.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {
namespace {

double Realtime() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }

}  // namespace

std::string ZTDownloadEventDataModel::ConnectionTypeName() {
    switch (Platform::Network::InternetReachability()) {
        case Platform::NetworkReachability::NotReachable: return "off";
        case Platform::NetworkReachability::ReachableViaCarrierDataNetwork: return "mobile_network";
        case Platform::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    // Reached only by a value outside the three handled above, since the switch has no default.
    return "undefined";
}

// Error and duration stay unset here; the completion hook fills them where they apply.
ZTDownloadEventDataModel ZTDownloadEventDataModel::Now(std::string target, std::int64_t downloadSize) {
    ZTDownloadEventDataModel record;
    record.Target = std::move(target);
    record.DownloadSize = downloadSize;
    record.ConnectionType = ConnectionTypeName();
    record.SystemMemorySize = Platform::SystemInfo::SystemMemorySize();
    return record;
}

// The quoted names are the JSON keys the event's readers see, so renaming a member is harmless but
// changing a key is not. The two optional members are omitted when unset.
void ZTDownloadEventDataModel::Describe(Platform::Members<ZTDownloadEventDataModel>& m) {
    m.Field("target", &ZTDownloadEventDataModel::Target);
    m.Field("download_size", &ZTDownloadEventDataModel::DownloadSize);
    m.Field("error_reason", &ZTDownloadEventDataModel::ErrorMessage).OmitWhenNone();
    m.Field("connection_type", &ZTDownloadEventDataModel::ConnectionType);
    m.Field("ram", &ZTDownloadEventDataModel::SystemMemorySize);
    m.Field("duration", &ZTDownloadEventDataModel::Duration).OmitWhenNone();
}

Platform::Task<void> ZTDownloadOperation::OnStartAsync(Platform::CancellationToken cancellationToken) {
    auto size = GetDownloadSizeAsync(cancellationToken);
    _size = co_await size;
    // Stamped after the size query, so the time spent asking does not count towards the duration.
    _timestamp = Realtime();
    Send("_started", ZTDownloadEventDataModel::Now(Tag(), _size));
}

Platform::Task<void> ZTDownloadOperation::OnCompleteAsync(Platform::CancellationToken) {
    auto record = ZTDownloadEventDataModel::Now(Tag(), _size);
    // Subtracted as doubles and narrowed afterwards, which keeps short durations exact after a
    // long uptime: 100.25 to 103.75 gives 3.5.
    record.Duration = static_cast<float>(Realtime() - _timestamp);
    if (Status() == Wendax::Assets::OperationStatus::Succeeded) {
        Send("_completed", record);
    } else {
        // A failure without an exception is still sent, just without a reason.
        if (const auto error = Exception()) record.ErrorMessage = Platform::FullText(error);
        Send("_failed", record);
    }
    return Platform::CompletedTask();
}

void ZTDownloadOperation::Send(const std::string& suffix, const ZTDownloadEventDataModel& record) const {
    // With the default stem, "_started" makes "download_assets_started".
    Zentrik::trackEvent(EventName + suffix, Platform::RecordSerializer::ToJson(record));
}

}  // namespace ZentrikSdk

PLATFORM_RECORD_CODEC(ZentrikSdk::ZTDownloadEventDataModel);
