/*
 * Writes a renovation stage as a compact run of bytes and reads such bytes back as calls on a
 * sink. The layout is walls, floors, furniture slots and loose items, each section led by its
 * count; nothing in the bytes names a section, so writer and reader must keep the same order and
 * widths. Objects and library entries are stored as 32-bit hashes. Scheme 3 differs in how an
 * item's placement is stored: 16-bit numbers in place of floats, and no scale.
 */
#include "contests/rooms/RoomDesignBinary.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "decor/RedecorLibrary.h"
#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/data/DataErrors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"

namespace Game {

// --- byte writer and reader ---

void RoomDesignWriter::WriteInt32(std::int32_t value) {
    // The low byte goes first whatever the machine's own order: 258 becomes 2, 1, 0, 0. The
    // unsigned copy keeps negative values well defined while shifting.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void RoomDesignWriter::WriteInt16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    _bytes.push_back(static_cast<std::uint8_t>(bits));
    _bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
}

void RoomDesignWriter::WriteSingle(float value) { WriteInt32(std::bit_cast<std::int32_t>(value)); }

const std::uint8_t* RoomDesignReader::Take(std::size_t count) {
    // The check comes before the position moves, so a failed read leaves the reader where it was.
    if (Remaining() < count) throw EndOfStreamException();
    const auto* at = _bytes.data() + _position;
    _position += count;
    return at;
}

std::int32_t RoomDesignReader::ReadInt32() {
    const auto* at = Take(4);
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 128 or more
    // shifted by 24 would not fit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                                     static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24);
}

std::int16_t RoomDesignReader::ReadInt16() {
    const auto* at = Take(2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | at[1] << 8));
}

float RoomDesignReader::ReadSingle() { return std::bit_cast<float>(ReadInt32()); }

std::int32_t RoomDesignReader::ReadCount(std::size_t entryBytes, const char* what) {
    const std::int32_t count = ReadInt32();
    if (count < 0) throw Platform::InvalidDataException(std::string("The room design has a negative count of ") + what + ".");
    // Checks the count against the bytes left before anyone allocates or loops by it. With 20
    // bytes left and entries of at least 8, 20 / 8 = 2, so a count of 3 throws. Dividing avoids
    // the overflow that multiplying the count could cause. entryBytes must not be 0.
    if (static_cast<std::size_t>(count) > Remaining() / entryBytes) throw EndOfStreamException();
    return count;
}

// --- scheme 1: the sections every scheme shares ---

std::string RoomsDesignDataScheme1::GetObjectPathForDesign(const Platform::GameObject& object) {
    return Utils::GetObjectPath<RenovationStage>(object);
}

void RoomsDesignDataScheme1::WriteObjectID(const Platform::GameObject& object, RoomDesignWriter& writer) {
    // The id is a hash of the object's path, so renaming or moving an object in the scene changes
    // it and designs stored earlier no longer match.
    writer.WriteInt32(HashedString::Compute(GetObjectPathForDesign(object)));
}

namespace {

template <class Surface>
void WriteSurfaces(const Platform::GameObject& stageObject, RoomDesignWriter& writer) {
    // Inactive surfaces are included. One with 3 tiles takes 4 + 4 + 3 x 4 = 20 bytes; a tile
    // without a library entry is written as 0 and not skipped, which keeps the others at their
    // index.
    const auto surfaces = stageObject.GetComponentsInChildren<Surface>(true);
    writer.WriteInt32(static_cast<std::int32_t>(surfaces.size()));
    for (auto* surface : surfaces) {
        writer.WriteInt32(HashedString::Compute(RoomsDesignDataScheme1::GetObjectPathForDesign(surface->GetGameObject())));
        const auto tiles = surface->GetAllTilesObjects();
        writer.WriteInt32(static_cast<std::int32_t>(tiles.size()));
        for (const auto* entry : tiles) writer.WriteInt32(entry ? entry->GuidHash() : 0);
    }
}

}  // namespace

void RoomsDesignDataScheme1::Write_Walls(RenovationStage& stage, RoomDesignWriter& writer) {
    WriteSurfaces<RedecorWall>(stage.GetGameObject(), writer);
}

void RoomsDesignDataScheme1::Write_Floors(RenovationStage& stage, RoomDesignWriter& writer) {
    WriteSurfaces<RedecorFloor>(stage.GetGameObject(), writer);
}

void RoomsDesignDataScheme1::Write_Placeholders(RenovationStage& stage, RoomDesignWriter& writer) {
    const auto slots = stage.GetGameObject().GetComponentsInChildren<RenovationPlaceholder>(true);
    writer.WriteInt32(static_cast<std::int32_t>(slots.size()));
    for (auto* slot : slots) {
        WriteObjectID(slot->GetGameObject(), writer);
        // An empty slot is still written, with 0 as its entry, so each slot takes the 8 bytes that
        // ReadRoomDesign counts on.
        const auto* applied = slot->AppliedLibraryObject();
        writer.WriteInt32(applied ? applied->GuidHash() : 0);
    }
}

std::vector<Stuff*> RoomsDesignDataScheme1::StoredStuff(RenovationStage& stage) {
    const Level* level = stage.GetLevel();
    // The search widens step by step: the stage's own level, then a level among its parents, then
    // the root of the scene tree.
    if (!level) level = stage.GetGameObject().GetComponentInParent<Level>(true);
    const Platform::GameObject& root = level ? level->GetGameObject() : stage.GetGameObject().Root();
    std::vector<Stuff*> stored;
    // Unlike surfaces and slots, inactive items are left out. So are items still in a pack box and
    // those on door or drawer shelves; an item that is not snapped, or sits on another kind of
    // shelf, is kept.
    for (auto* stuff : root.GetComponentsInChildren<Stuff>(false)) {
        if (stuff->PackBox.Get()) continue;
        const auto& snap = stuff->CurrentSnap();
        const auto* shelf = snap ? dynamic_cast<const GridShelf*>(snap->shelf) : nullptr;
        if (shelf && (shelf->IsDoorShelf() || shelf->IsDrawerShelf())) continue;
        stored.push_back(stuff);
    }
    return stored;
}

void RoomsDesignDataScheme1::Write_Stuff(RenovationStage& stage, RoomDesignWriter& writer) {
    const auto items = StoredStuff(stage);
    // Positions are stored relative to the stage, so a design does not depend on where the stage
    // stands in the world.
    const auto origin = stage.GetTransform().Position();
    writer.WriteInt32(static_cast<std::int32_t>(items.size()));
    for (auto* stuff : items) {
        writer.WriteInt32(HashedString::Compute(stuff->Guid()));
        WriteStuffPlacement(stuff->GetTransform(), origin, writer);
    }
}

void RoomsDesignDataScheme1::WriteStuffPlacement(const Platform::Transform& t, Platform::Vector3 origin, RoomDesignWriter& writer) {
    const auto offset = t.Position() - origin;
    const auto scale = t.LocalScale();
    const auto angles = t.EulerAngles();
    // Nine floats, 36 bytes, in the order ReadStuffEntry takes them; with the hash before them an
    // item fills 40.
    for (float v : {offset.x, offset.y, offset.z, scale.x, scale.y, scale.z, angles.x, angles.y, angles.z}) writer.WriteSingle(v);
}

void RoomsDesignDataScheme1::WriteRoomDesign(RenovationStage& stage, RoomDesignWriter& writer) {
    // The order is part of the format. The scheme number that RoomDesign::ReadSchemeNumber expects
    // in the first four bytes is not written by this method.
    Write_Walls(stage, writer);
    Write_Floors(stage, writer);
    Write_Placeholders(stage, writer);
    Write_Stuff(stage, writer);
}

void RoomsDesignDataScheme1::ReadSurfaces(RoomDesignReader& reader, IRoomDesignSink& sink, RoomDesignSection section) {
    const bool walls = section == RoomDesignSection::Walls;
    // An entry takes at least its id and its reference count.
    const std::int32_t count = reader.ReadCount(8, walls ? "walls" : "floors");
    std::vector<std::int32_t> references;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t objectId = ReadObjectID(reader);
        const std::int32_t n = reader.ReadCount(4, "tile references");
        // One buffer is reused for all the surfaces of the section. A surface without tiles gives
        // an empty list and is still reported.
        references.resize(static_cast<std::size_t>(n));
        for (auto& reference : references) reference = reader.ReadInt32();
        sink.OnSurface(section, objectId, references);
    }
    sink.OnSectionEnd(section, reader.Position());
}

void RoomsDesignDataScheme1::ReadStuffEntry(RoomDesignReader& reader, std::int32_t& guidHash, Platform::Vector3& offset,
                                            Platform::Vector3& angles) {
    guidHash = reader.ReadInt32();
    offset.x = reader.ReadSingle();
    offset.y = reader.ReadSingle();
    offset.z = reader.ReadSingle();
    // The 12 bytes still have to be read, or the angles would be taken from the scale.
    for (int i = 0; i < 3; ++i) (void)reader.ReadSingle();  // the scale is never applied
    angles.x = reader.ReadSingle();
    angles.y = reader.ReadSingle();
    angles.z = reader.ReadSingle();
}

void RoomsDesignDataScheme1::ReadRoomDesign(RoomDesignReader& reader, IRoomDesignSink& sink) {
    // The sink is called while reading goes on, so if a later section throws, the calls for the
    // earlier ones have already been made.
    ReadSurfaces(reader, sink, RoomDesignSection::Walls);
    ReadSurfaces(reader, sink, RoomDesignSection::Floors);
    const std::int32_t slots = reader.ReadCount(8, "furniture slots");
    for (std::int32_t i = 0; i < slots; ++i) {
        // Read in a statement of its own, because C++ does not fix the order in which two reads
        // among a call's arguments would run.
        const std::int32_t objectId = ReadObjectID(reader);
        sink.OnPlaceholder(objectId, reader.ReadInt32());
    }
    sink.OnSectionEnd(RoomDesignSection::Placeholders, reader.Position());
    // The entry size depends on the scheme: 40 bytes with floats, 4 + 6 x 2 = 16 in scheme 3.
    const std::int32_t items = reader.ReadCount(StuffEntryBytes(), "items");
    for (std::int32_t i = 0; i < items; ++i) {
        std::int32_t guidHash = 0;
        Platform::Vector3 offset, angles;
        ReadStuffEntry(reader, guidHash, offset, angles);
        sink.OnStuff(i, guidHash, offset, angles);
    }
    sink.OnSectionEnd(RoomDesignSection::Stuff, reader.Position());
}

// --- scheme 3 ---

std::int16_t RoomsDesignDataScheme3::ToInt16(float value) {
    // Converting a NaN or an infinity to an integer is undefined in C++, so those become 0 first.
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Past the 64-bit range only the low bits matter, and those of such a float are all 0.
    if (std::fabs(rounded) >= 9.2e18) return 0;
    // Going through 64 bits keeps the low 16, so a value out of range wraps and is not clamped:
    // 40000 becomes -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded))));
}

namespace {

float Degrees0To360(float angle) {
    // fmod keeps the sign, so -90 becomes 270. A tiny negative angle plus 360 rounds to exactly
    // 360 as a float, which the last line turns into 0.
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

}  // namespace

void RoomsDesignDataScheme3::WriteStuffPlacement(const Platform::Transform& t, Platform::Vector3 origin, RoomDesignWriter& writer) {
    const auto position = t.Position();
    // Offsets are kept in hundredths: 1.234 is stored as 123 and read back as 1.23. Sixteen bits
    // reach about 327 units either way from the stage.
    for (float d : {position.x - origin.x, position.y - origin.y, position.z - origin.z}) writer.WriteInt16(ToInt16(d * 100.0f));
    const auto angles = t.EulerAngles();
    // Whole degrees only. Rounding comes after the wrap, so 359.7 is stored as 360.
    for (float a : {angles.x, angles.y, angles.z}) writer.WriteInt16(ToInt16(Degrees0To360(a)));
}

void RoomsDesignDataScheme3::ReadStuffEntry(RoomDesignReader& reader, std::int32_t& guidHash, Platform::Vector3& offset,
                                            Platform::Vector3& angles) {
    guidHash = reader.ReadInt32();
    // The factor undoes the writer's 100, so the two must change together. No scale is skipped
    // here, since this scheme writes none.
    offset.x = reader.ReadInt16() * 0.01f;
    offset.y = reader.ReadInt16() * 0.01f;
    offset.z = reader.ReadInt16() * 0.01f;
    angles.x = reader.ReadInt16();
    angles.y = reader.ReadInt16();
    angles.z = reader.ReadInt16();
}

}  // namespace Game
