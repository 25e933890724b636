/*
 * Merges one JSON value into another in place, descending as long as both sides are objects.
 */
#include "state/OpenRecord.h"


namespace Game::OpenRecords {

void Join(Platform::JsonValue& kept, const Platform::JsonValue& overlay) {
    if (!kept.is_object() || !overlay.is_object()) {
        kept = overlay;
        return;
    }
    // A name not kept yet starts as null here, so the nested call takes the overlay's value whole.
    for (const auto& [key, item] : overlay.items()) Join(kept[key], item);
}

}  // namespace Game::OpenRecords
