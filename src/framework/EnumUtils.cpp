/*
 * Keeps one process-wide table of enumeration records behind a mutex. The generic forms go through
 * Find, which builds a record on first use; the run-time forms go through Get, which only looks
 * up.
 */
#include "framework/EnumUtils.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "platform/core/Errors.h"

namespace Wendax {
namespace {

struct Cache {
    std::mutex mutex;
    // Records never move once made: callers keep references to them.
    std::map<std::type_index, std::unique_ptr<EnumUtils::Record>> records;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::optional<std::string> EnumUtils::Record::GetNameOf(std::int64_t value) const {
    // When members share a value the earliest entry wins, which the stable sort in Build makes the
    // first declared of those listed.
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (Values[i] == value) return Names[i];
    return std::nullopt;
}

const EnumUtils::Record& EnumUtils::Find(const Platform::Type& type, Builder build) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto& record = cache.records[type.Index()];
    // The builder runs with the mutex held, so it must not call Find or Get, which lock it again.
    if (!record) record = build();
    return *record;
}

const EnumUtils::Record& EnumUtils::Get(const Platform::Type& type) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto found = cache.records.find(type.Index());
    if (found == cache.records.end()) throw Platform::ArgumentException("Type provided must be an Enum.", "enumType");
    return *found->second;
}

void EnumUtils::ThrowNoElement(const std::string& typeName, const std::string& value) {
    throw Platform::Exception("Enum '" + typeName + "' has no element with value '" + value + "'.");
}

std::vector<std::int32_t> EnumUtils::ToInt32(const std::vector<std::int64_t>& values) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(values.size());
    // Values beyond 32 bits are narrowed, not rejected: 4,294,967,295 from an unsigned enumeration
    // becomes -1.
    for (auto value : values) numbers.push_back(static_cast<std::int32_t>(value));
    return numbers;
}

}  // namespace Wendax
