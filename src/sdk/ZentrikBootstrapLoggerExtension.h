#pragma once
// A start-up logger extension that counts launches and reports each service's start-up time to
// the SDK when the start-up logger stops.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/IBootstrapLoggerExtension.h"
#include "platform/data/Members.h"

namespace Vornis::ApplicationHost {
class BootstrapTimeReport;
}

namespace ZentrikSdk {

enum class ServicesTimeReportFlags : std::int32_t { None = 0, LogToConsole = 1, LogToAnalytics = 2 };

constexpr ServicesTimeReportFlags operator|(ServicesTimeReportFlags a, ServicesTimeReportFlags b) {
    return static_cast<ServicesTimeReportFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(ServicesTimeReportFlags value, ServicesTimeReportFlags flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

/// Main thread (the start-up logger's calls).
class ZentrikBootstrapLoggerExtension final : public Wendax::Loggers::IBootstrapLoggerExtension {
public:
    static constexpr const char* PreferenceKey = "ZT_BootstrapData";

    /// The launch counters, kept as JSON under the preference key.
    struct LoggerData {
        std::string LastVersion;
        std::int32_t LastVersionLaunchCounter = 0;
        std::int32_t AppLaunchCounter = 0;

        bool IsFirstLaunchAfterInstall() const { return AppLaunchCounter < 2; }
        bool IsFirstLaunchAfterUpdate() const { return LastVersionLaunchCounter < 2; }

        static void Describe(Platform::Members<LoggerData>& m) {
            m.Field("LastVersion", &LoggerData::LastVersion)
                .Field("LastVersionLaunchCounter", &LoggerData::LastVersionLaunchCounter)
                .Field("AppLaunchCounter", &LoggerData::AppLaunchCounter);
        }
    };

    explicit ZentrikBootstrapLoggerExtension(ServicesTimeReportFlags flags = ServicesTimeReportFlags::LogToAnalytics);

    void LoggerStarted() override {}
    /// Sends "services_time" with the launch counters and the report (and/or logs the report).
    void LoggerStopped() override;
    /// Notes the engine's start time at the first line with a time stamp.
    void MessageReceived(int logType, Platform::TimeSpan timestamp, const std::string& message) override;
    /// Each line as the event "bootstrap" once the SDK is initialised.
    void MessageLogged(const std::string& message) override;

    /// {"<service>":seconds,...,["EngineStartTime":seconds,]"TotalTime":seconds}; none without
    /// services.
    std::optional<std::string> GetServicesTimeReport(const Vornis::ApplicationHost::BootstrapTimeReport& report) const;
    /// Reads, counts and stores this launch.
    static LoggerData CountLaunch();
    /// The application version as three components ("1.4" is "1.4.0").
    static std::string ThreeComponentVersion(const std::string& version);

private:
    ServicesTimeReportFlags _servicesTimeReportt;
    std::optional<float> _engineStartTime;
};

}  // namespace ZentrikSdk
