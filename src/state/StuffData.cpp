/*
 * Gives named access to the packed integer array and declares the record's elements. Reads past
 * the array's end yield 0 while writes grow it first, so short arrays from documents work with
 * both.
 */
#include "state/StuffData.h"

#include <algorithm>
#include <string>

#include "platform/data/Members.h"
#include "state/HashedString.h"

namespace Game {

std::pair<GridCell, GridCell> StuffData::area() const { return {{Entry(0), Entry(1)}, {Entry(2), Entry(3)}}; }

void StuffData::SetArea(std::pair<GridCell, GridCell> value) {
    SetEntry(0, value.first.column);
    SetEntry(1, value.first.row);
    SetEntry(2, value.second.column);
    SetEntry(3, value.second.row);
}

void StuffData::SetEntry(std::size_t index, std::int32_t value) {
    // Setting entry 4 of a four-entry array grows it to six, so HasGuidHash then returns true with
    // a hash of 0.
    if (_i.size() <= index) _i.resize(std::max<std::size_t>(6, index + 1), 0);
    _i[index] = value;
}

void StuffData::Describe(Platform::Members<StuffData>& m) {
    m.Field("h", &StuffData::_h);
    SavedTransform::DeclareMembers(m, &StuffData::_transform);
    m.Field("i", &StuffData::_i);
    // The id itself is not kept: reading hashes it into the field that "h" fills.
    m.Property<std::string>("d", nullptr, [](StuffData& r, std::string id) { r._h = HashedString::Compute(id); })
        .Legacy("parentID");
    SavedTransform::DeclareLegacyArray(m, &StuffData::_transform);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::StuffData);
