#pragma once
// The providers' records in a service's state file: how a provider takes its record, and how a
// damaged one is set aside so start-up goes on. The mail and offers services share it.
#include <exception>
#include <memory>
#include <string>

#include "framework/ILogger.h"
#include "mail/JsonRawDictionary.h"
#include "platform/core/Errors.h"

namespace Wendax::Mail::ProviderRecords {

/// Copies the raw record under `id` to "<id>.unreadable-<n>" (the first free n) and logs the
/// warning "<id>: Stored record is unreadable. Create new instead." with `error` to `logger`.
void SetUnreadableRecordAside(Json::JsonRawDictionary& records, const std::string& id,
                              const std::exception_ptr& error, Loggers::ILogger* logger);

/// The record under `id` as a T (see JsonRawDictionary::TryResolveValue); when there is none, a
/// new T stored under `id` with `create`, else null. With `create`, a stored record that is not an
/// object or does not read as a T (a damaged state file) is set aside and replaced by a new T;
/// without `create`, and for a typed record of another type, the cast error stays.
template <class T>
std::shared_ptr<T> Resolve(Json::JsonRawDictionary& records, const std::string& id, bool create,
                           Loggers::ILogger* logger) {
    std::shared_ptr<T> value;
    if (!create) {
        records.TryResolveValue<T>(id, value);
        return value;
    }
    const bool stored = records.IsRaw(id);
    try {
        if (records.TryResolveValue<T>(id, value)) return value;
    } catch (const Platform::Exception&) {
        if (!stored) throw;
        SetUnreadableRecordAside(records, id, std::current_exception(), logger);
    }
    value = std::make_shared<T>();
    records.Set(id, value);
    return value;
}

}  // namespace Wendax::Mail::ProviderRecords
