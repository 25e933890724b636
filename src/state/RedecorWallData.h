#pragma once
// The save of one redecorated wall or floor: its painted tiles, its material boxes and the
// variants offered.
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/MaterialBoxData.h"
#include "state/VariantSlots.h"

namespace Game {

/// A material box's state as the wall saves it.
struct MaterialBoxState {
    std::string guid;
    std::int32_t capacity = 0;
    Platform::Vector3 position;
};

/// "IsCompleted", "Tiles", "Boxes" and "v" (VariantSlots).
class RedecorWallData : public VariantSlots {
public:
    bool IsCompleted = false;
    std::vector<std::string> Tiles;
    std::vector<MaterialBoxData> Boxes;

    /// Adds records until there is one per box, then writes box i into record i; records beyond
    /// the boxes given stay as they are.
    void SaveBoxes(const std::vector<MaterialBoxState>& boxes);

    static void Describe(Platform::Members<RedecorWallData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorWallData);
