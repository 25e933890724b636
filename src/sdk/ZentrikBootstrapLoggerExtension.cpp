#include "sdk/ZentrikBootstrapLoggerExtension.h"

#include <charconv>
#include <sstream>

#include "app/BootstrapTimeReport.h"
#include "framework/BootstrapLogger.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {
namespace {

template <class Number>
std::string NumberText(Number value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void AppendMember(std::string& json, const std::string& key, const std::string& number) {
    if (json.size() > 1) json += ",";
    json += "\"" + key + "\":" + number;
}

}  // namespace

ZentrikBootstrapLoggerExtension::ZentrikBootstrapLoggerExtension(ServicesTimeReportFlags flags)
    : _servicesTimeReportt(flags) {}

void ZentrikBootstrapLoggerExtension::MessageReceived(int, Platform::TimeSpan timestamp, const std::string&) {
    if (!_engineStartTime && timestamp.Ticks() != 0)
        _engineStartTime = static_cast<float>(Platform::Clock::RealtimeSinceStartup());
}

void ZentrikBootstrapLoggerExtension::MessageLogged(const std::string& message) {
    if (Zentrik::isInitialized()) Zentrik::trackEvent("bootstrap", message);
}

std::string ZentrikBootstrapLoggerExtension::ThreeComponentVersion(const std::string& version) {
    std::vector<std::string> parts;
    std::stringstream stream(version);
    for (std::string part; std::getline(stream, part, '.') && parts.size() < 3;)
        parts.push_back(part.empty() ? "0" : part);
    while (parts.size() < 3) parts.push_back("0");
    return parts[0] + "." + parts[1] + "." + parts[2];
}

ZentrikBootstrapLoggerExtension::LoggerData ZentrikBootstrapLoggerExtension::CountLaunch() {
    LoggerData data;
    auto stored = Platform::PlayerPrefs::GetString(PreferenceKey);
    if (!stored.empty()) {
        // Unreadable counters start again; the save below overwrites them.
        try {
            data = Platform::RecordSerializer::FromJson<LoggerData>(stored).value_or(LoggerData{});
        } catch (...) {
            data = LoggerData{};
        }
    }
    auto version = ThreeComponentVersion(Platform::ApplicationInfo::Version());
    if (version != data.LastVersion) {
        data.LastVersion = version;
        data.LastVersionLaunchCounter = 1;
    } else {
        ++data.LastVersionLaunchCounter;
    }
    ++data.AppLaunchCounter;
    Platform::PlayerPrefs::SetString(PreferenceKey, Platform::RecordSerializer::ToJson(data));
    // Written now: a launch that never reaches quit still counts.
    Platform::PlayerPrefs::Save();
    return data;
}

void ZentrikBootstrapLoggerExtension::LoggerStopped() {
    if (!Zentrik::isInitialized() || _servicesTimeReportt == ServicesTimeReportFlags::None) return;
    auto logger = Wendax::Loggers::BootstrapLogger::Current();
    if (!logger) return;
    auto timeReport =
        Vornis::BootstrapLoggerExtensions::GetReport<Vornis::ApplicationHost::BootstrapTimeReport>(*logger);
    if (!timeReport) return;
    auto data = CountLaunch();
    int launchKind = data.AppLaunchCounter <= 1 ? 1 : data.LastVersionLaunchCounter < 2 ? 2 : 0;
    auto report = GetServicesTimeReport(*timeReport);
    if (HasFlag(_servicesTimeReportt, ServicesTimeReportFlags::LogToAnalytics))
        Zentrik::trackEvent("services_time", data.AppLaunchCounter, data.LastVersionLaunchCounter, launchKind,
                            report.value_or(""));
    if (HasFlag(_servicesTimeReportt, ServicesTimeReportFlags::LogToConsole) && report) Platform::Console::Log(*report);
}

std::optional<std::string> ZentrikBootstrapLoggerExtension::GetServicesTimeReport(
    const Vornis::ApplicationHost::BootstrapTimeReport& report) const {
    const auto& services = report.Services();
    if (!services || services->empty()) return std::nullopt;
    std::string json = "{";
    for (const auto& [name, duration] : *services) AppendMember(json, name, NumberText(duration.TotalSeconds()));
    if (_engineStartTime) AppendMember(json, "EngineStartTime", NumberText(*_engineStartTime));
    AppendMember(json, "TotalTime", NumberText(report.TotalTime().TotalSeconds()));
    return json + "}";
}

}  // namespace ZentrikSdk
