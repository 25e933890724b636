#pragma once
// A content download that reports itself to the publisher: "download_assets_started" once its
// size is known, "download_assets_completed" or "download_assets_failed" when it ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/DownloadOperation.h"
#include "platform/data/Members.h"

namespace ZentrikSdk {

/// The record each event carries as JSON, members in this order; the connection type and the
/// memory size are read when the record is made, so each event has its own.
struct ZTDownloadEventDataModel {
    /// The operation's tag.
    std::string Target;
    /// Bytes still to download when the operation started.
    std::int64_t DownloadSize = 0;
    /// The failure in full (type, message, stack trace); left out on start and success.
    std::optional<std::string> ErrorMessage;
    /// "off", "mobile_network", "wifi" or "undefined".
    std::string ConnectionType;
    /// The device's memory in MB.
    std::int64_t SystemMemorySize = 0;
    /// Seconds of real time since the size was known; left out in the start event.
    std::optional<float> Duration;

    /// A record of the device as it is now.
    static ZTDownloadEventDataModel Now(std::string target, std::int64_t downloadSize);
    static std::string ConnectionTypeName();
    static void Describe(Platform::Members<ZTDownloadEventDataModel>& m);
};

/// Main thread, as the asset service runs it.
class ZTDownloadOperation : public Wendax::Assets::DownloadOperation {
public:
    using DownloadOperation::DownloadOperation;

    /// The stem of the three event names.
    std::string EventName = "download_assets";

protected:
    /// Measures the size (a failing query fails the attempt before any event), then "_started".
    Platform::Task<void> OnStartAsync(Platform::CancellationToken cancellationToken) override;
    /// "_completed" after a success, "_failed" with the error after anything else.
    Platform::Task<void> OnCompleteAsync(Platform::CancellationToken cancellationToken) override;

private:
    void Send(const std::string& suffix, const ZTDownloadEventDataModel& record) const;

    std::int64_t _size = 0;
    /// Real time since start-up when the size became known.
    double _timestamp = 0;
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZTDownloadEventDataModel);
