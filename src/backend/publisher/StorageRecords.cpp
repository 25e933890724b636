/*
 * Binds the storage listing's pages and entries to their wire names.
 */
#include "backend/publisher/StorageRecords.h"

#include "platform/data/Members.h"

namespace Galvora {

void ApiStorageDeclaration::Describe(Platform::Members<ApiStorageDeclaration>& m) {
    using R = ApiStorageDeclaration;
    m.Field("collection", &R::Collection).Field("key", &R::Key).Field("create_time", &R::CreateTime).Field("update_time", &R::UpdateTime);
}

void ApiStorageDeclarationsList::Describe(Platform::Members<ApiStorageDeclarationsList>& m) {
    // The entries travel as "objects", though the code calls them declarations. Both members are
    // optional, so a page without a cursor can be told from one with an empty cursor.
    m.Field("objects", &ApiStorageDeclarationsList::_declarations).Field("cursor", &ApiStorageDeclarationsList::_cursor);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::ApiStorageDeclaration);
PLATFORM_RECORD_CODEC(Galvora::ApiStorageDeclarationsList);
