#pragma once
// The room-design bytes: a little-endian stream of the scheme number, the walls, the floors, the
// furniture slots and the placed items. Other players' designs come from the server, so reading
// trusts nothing: every count is checked against the bytes left before anything is allocated.
//
// Sections: byte writer and reader, the reading sink, the two scheme layouts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Game {

class RenovationStage;
class Stuff;

/// The bytes end inside a section.
PLATFORM_DECLARE_ERROR(EndOfStreamException, Platform::IOException, "System.IO.EndOfStreamException",
                       "Unable to read beyond the end of the stream.")

class RoomDesignWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteInt16(std::int16_t value);
    void WriteSingle(float value);
    std::size_t Position() const { return _bytes.size(); }
    std::vector<std::uint8_t>& Bytes() { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

/// Reads over bytes it does not own. EndOfStreamException past the end.
class RoomDesignReader {
public:
    explicit RoomDesignReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    std::int32_t ReadInt32();
    std::int16_t ReadInt16();
    float ReadSingle();
    /// A count of entries of at least `entryBytes` bytes each: InvalidDataException for a negative
    /// one, EndOfStreamException for more than the bytes left can hold.
    std::int32_t ReadCount(std::size_t entryBytes, const char* what);
    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _bytes.size() - _position; }

private:
    const std::uint8_t* Take(std::size_t count);
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

enum class RoomDesignSection { Walls, Floors, Placeholders, Stuff };

/// What reading a design finds, entry by entry and in stream order.
class IRoomDesignSink {
public:
    virtual ~IRoomDesignSink() = default;
    /// A wall or floor with its tile references (read whole before the call).
    virtual void OnSurface(RoomDesignSection section, std::int32_t objectId, const std::vector<std::int32_t>& references) = 0;
    virtual void OnPlaceholder(std::int32_t objectId, std::int32_t guidHash) = 0;
    /// `index` counts every item entry read; offset in metres, angles in degrees.
    virtual void OnStuff(std::int32_t index, std::int32_t guidHash, Platform::Vector3 offset, Platform::Vector3 angles) = 0;
    /// After the section's last entry, with the stream position there.
    virtual void OnSectionEnd(RoomDesignSection /*section*/, std::size_t /*position*/) {}
};

/// One layout of the item section (the others are the same in every scheme).
class IRoomsDesignBinaryDataScheme {
public:
    virtual ~IRoomsDesignBinaryDataScheme() = default;
    virtual std::int32_t SchemeNumber() const = 0;
    /// The four sections of the stage's room (the scheme number is the caller's).
    virtual void WriteRoomDesign(RenovationStage& stage, RoomDesignWriter& writer) = 0;
    /// The four sections after the scheme number, into the sink.
    virtual void ReadRoomDesign(RoomDesignReader& reader, IRoomDesignSink& sink) = 0;
};

/// Items as 40 bytes: offsets in metres, scale (read, never applied), angles, all Single.
class RoomsDesignDataScheme1 : public IRoomsDesignBinaryDataScheme {
public:
    static constexpr std::int32_t DataSchemaVersion = 1;
    std::int32_t SchemeNumber() const override { return DataSchemaVersion; }
    void WriteRoomDesign(RenovationStage& stage, RoomDesignWriter& writer) override;
    void ReadRoomDesign(RoomDesignReader& reader, IRoomDesignSink& sink) override;

    /// The object's name after its ancestors' up to, not including, the nearest one carrying the
    /// renovation stage; its hash is the object id.
    static std::string GetObjectPathForDesign(const Platform::GameObject& object);

protected:
    void Write_Walls(RenovationStage& stage, RoomDesignWriter& writer);
    void Write_Floors(RenovationStage& stage, RoomDesignWriter& writer);
    void Write_Placeholders(RenovationStage& stage, RoomDesignWriter& writer);
    /// The count, then per item its guid hash and its placement.
    void Write_Stuff(RenovationStage& stage, RoomDesignWriter& writer);
    /// An item's offset from the stage, scale and angles.
    virtual void WriteStuffPlacement(const Platform::Transform& t, Platform::Vector3 origin, RoomDesignWriter& writer);
    virtual std::size_t StuffEntryBytes() const { return 40; }
    virtual void ReadStuffEntry(RoomDesignReader& reader, std::int32_t& guidHash, Platform::Vector3& offset, Platform::Vector3& angles);
    void WriteObjectID(const Platform::GameObject& object, RoomDesignWriter& writer);
    std::int32_t ReadObjectID(RoomDesignReader& reader) { return reader.ReadInt32(); }
    /// The placed items the design keeps: on active objects of the whole level, neither in a
    /// packing box nor snapped in a drawer or behind a door.
    static std::vector<Stuff*> StoredStuff(RenovationStage& stage);

private:
    void ReadSurfaces(RoomDesignReader& reader, IRoomDesignSink& sink, RoomDesignSection section);
};

/// Items as 16 bytes: offsets in whole centimetres and angles in whole degrees, Int16 each.
class RoomsDesignDataScheme3 : public RoomsDesignDataScheme1 {
public:
    static constexpr std::int32_t DataSchemaVersion = 3;
    std::int32_t SchemeNumber() const override { return DataSchemaVersion; }

    /// Rounded to the nearest integer, ties to even, keeping the low 16 bits (0 for NaN).
    static std::int16_t ToInt16(float value);

protected:
    /// Offsets in centimetres and angles in [0, 360) degrees, rounded.
    void WriteStuffPlacement(const Platform::Transform& t, Platform::Vector3 origin, RoomDesignWriter& writer) override;
    std::size_t StuffEntryBytes() const override { return 16; }
    void ReadStuffEntry(RoomDesignReader& reader, std::int32_t& guidHash, Platform::Vector3& offset, Platform::Vector3& angles) override;
};

}  // namespace Game
