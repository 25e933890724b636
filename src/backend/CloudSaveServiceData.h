#pragma once
// The cloud save service's small persistent record, kept as JSON text under the preference
// "wx-cloud-save-service".
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"

namespace Galvora {

struct CloudSaveServiceData {
    static constexpr const char* PreferenceKey = "wx-cloud-save-service";
    /// The state of each storage migration by its id: 1 done; left out while none.
    std::optional<std::map<std::string, std::int32_t>> StorageMigrationStates;

    static void Describe(Platform::Members<CloudSaveServiceData>& m);
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::CloudSaveServiceData);
