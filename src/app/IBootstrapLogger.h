#pragma once
// The start-up logger contract the host writes to, and its report helpers.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"

namespace Vornis {

/// Base of the objects kept in a bootstrap logger's reports (for example the time report).
class BootstrapReport {
public:
    virtual ~BootstrapReport() = default;
    /// Full type name of the report; the id of a report added without one.
    virtual std::string ReportTypeName() const = 0;
};

/// Reports in insertion order, keyed by id.
using BootstrapReports = std::vector<std::pair<std::string, std::shared_ptr<BootstrapReport>>>;

/// Log categories as the engine numbers them: error 0, assert 1, warning 2, log 3, exception 4.
class IBootstrapLogger {
public:
    virtual ~IBootstrapLogger() = default;
    virtual bool EnableAutostop() const = 0;
    virtual bool IsRunning() const = 0;
    /// Absent (null) until the first report is added.
    virtual std::shared_ptr<BootstrapReports>& Reports() = 0;
    virtual void Start() = 0;
    virtual void Stop(bool success, std::exception_ptr error) = 0;
    virtual void Log(int logType, const std::string& message) = 0;
};

namespace BootstrapLoggerExtensions {

/// An information line.
inline void Log(IBootstrapLogger& logger, const std::string& message) { logger.Log(3, message); }

/// Throws DuplicateKeyException when the id is taken.
inline void AddReport(IBootstrapLogger& logger, const std::string& reportId, std::shared_ptr<BootstrapReport> report) {
    auto& reports = logger.Reports();
    if (!reports) reports = std::make_shared<BootstrapReports>();
    for (auto& [id, value] : *reports)
        if (id == reportId) throw Platform::DuplicateKeyException(reportId);
    reports->emplace_back(reportId, std::move(report));
}

inline void AddReport(IBootstrapLogger& logger, std::shared_ptr<BootstrapReport> report) {
    auto id = report ? report->ReportTypeName() : std::string("null");
    AddReport(logger, id, std::move(report));
}

inline std::shared_ptr<BootstrapReport> GetReport(IBootstrapLogger& logger, const std::string& reportId) {
    auto& reports = logger.Reports();
    if (!reports) return nullptr;
    for (auto& [id, value] : *reports)
        if (id == reportId) return value;
    return nullptr;
}

/// The report under the id as a T; throws InvalidCastException when it is not a T.
template <class T>
std::shared_ptr<T> GetReport(IBootstrapLogger& logger, const std::string& reportId) {
    auto report = GetReport(logger, reportId);
    if (!report) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(report);
    if (!typed) throw Platform::InvalidCastException();
    return typed;
}

/// The report stored under T's full name, else the first report that is a T.
template <class T>
std::shared_ptr<T> GetReport(IBootstrapLogger& logger) {
    auto& reports = logger.Reports();
    if (!reports) return nullptr;
    if (auto named = GetReport(logger, Platform::TypeName<T>())) {
        if (auto typed = std::dynamic_pointer_cast<T>(named)) return typed;
        throw Platform::InvalidCastException();
    }
    for (auto& [id, value] : *reports)
        if (auto typed = std::dynamic_pointer_cast<T>(value)) return typed;
    return nullptr;
}

}  // namespace BootstrapLoggerExtensions
}  // namespace Vornis
