#pragma once
// The save of one placed item of a level: the object it stands on, its placement and its cell
// area, in the compact elements of the level records.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/data/InlineVector.h"
#include "platform/data/RecordCodec.h"
#include "platform/math/Vector3.h"
#include "state/SavedTransform.h"

namespace Game {

/// A (column, row) cell of a shelf's snapping grid.
struct GridCell {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

/// Elements "h" (parent hash, always), "p", "r", "s"/"u" (when not default) and "i" (always:
/// area bottom-left column and row, top-right column and row, rotation index, catalogue guid
/// hash). Older documents name the parent by id ("d", "parentID") or give all floats in "f".
class StuffData {
public:
    Platform::Vector3 pos() const { return _transform.position; }
    void SetPos(Platform::Vector3 value) { _transform.position = value; }
    Platform::Vector3 locRot() const { return _transform.rotation; }
    void SetLocRot(Platform::Vector3 value) { _transform.rotation = value; }
    Platform::Vector3 scale() const { return _transform.scale; }
    void SetScale(Platform::Vector3 value) { _transform.scale = value; }

    /// Bottom-left and top-right cells from "i" entries 0-3 (0 for missing entries).
    std::pair<GridCell, GridCell> area() const;
    void SetArea(std::pair<GridCell, GridCell> value);
    std::int32_t rotationIndex() const { return Entry(4); }
    void SetRotationIndex(std::int32_t value) { SetEntry(4, value); }
    /// Entry 5 of "i"; 0 when "i" is shorter.
    std::int32_t GuidHash() const { return Entry(5); }
    void SetGuidHash(std::int32_t value) { SetEntry(5, value); }
    bool HasGuidHash() const { return _i.size() > 5; }
    std::int32_t ParentIDHash() const { return _h; }
    void SetParentIDHash(std::int32_t value) { _h = value; }
    std::vector<std::int32_t> Cells() const { return {_i.begin(), _i.end()}; }

    static void Describe(Platform::Members<StuffData>& m);

private:
    std::int32_t Entry(std::size_t index) const { return index < _i.size() ? _i[index] : 0; }
    /// Grows "i" to six entries when needed.
    void SetEntry(std::size_t index, std::int32_t value);

    std::int32_t _h = 0;
    SavedTransform _transform;
    // Six entries as a rule: kept inside the record, so reading thousands of them allocates none.
    Platform::InlineVector<std::int32_t, 6> _i = Platform::InlineVector<std::int32_t, 6>(6, 0);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::StuffData);
