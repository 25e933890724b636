/*
 * Binds the migration-state map to its stored field name, leaving the field out while the map is
 * absent.
 */
#include "backend/CloudSaveServiceData.h"

#include "platform/data/Members.h"

namespace Galvora {

void CloudSaveServiceData::Describe(Platform::Members<CloudSaveServiceData>& m) {
    m.Field("StorageMigrationStates", &CloudSaveServiceData::StorageMigrationStates).OmitWhenNone();
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::CloudSaveServiceData);
