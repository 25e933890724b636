#pragma once
// One room design: the room it belongs to, its number among the room's predefined designs, and
// its bytes (RoomDesignBinary.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace Galvora {
class IRoomDesignRecord;
}

namespace Game {

/// A plain value; main thread. Elements "roomID", "designN", "IsGoodDesign" and "data" (the
/// bytes as Base64 text).
class RoomDesign {
public:
    /// The level scene's name, "/", then the stage object's scene path with "/" as "_".
    std::string roomID;
    /// Within its room's predefined designs; 0 for a new design, -1 for a random one without bytes.
    std::int32_t designN = 0;
    /// Authored; nothing reads it.
    bool IsGoodDesign = false;
    std::vector<std::uint8_t> data;

    /// The part of the room id before its first "/", or the whole id.
    std::string GetRoomScene() const;
    /// The first Int32 of the bytes (EndOfStreamException for fewer than 4).
    std::int32_t ReadSchemeNumber() const;
    /// The bytes as one gzip stream in standard Base64 with padding: the upload's text.
    std::string GetCompressedBase64Data() const;
    /// The record's room id and data: Base64 (FormatException when it is not), then gzip inflated
    /// up to 1 MiB; data that does not inflate is logged and taken as the design bytes as they are.
    static std::shared_ptr<RoomDesign> CreateFromServerData(const Galvora::IRoomDesignRecord& record);
    /// Appends "<room id>:<design number>" to the rooms library's voting queue unless it is there.
    void AddToPredefinedQueue() const;
    /// Logs the furniture entries of the design grouped by category: "Sofa = [ guid guid ]".
    void LogDesignContent() const;
    /// True unless the design uses a furniture entry of a window category.
    bool HasNoWindows() const;

    /// Inflation of a downloaded design stops here (a larger one is not gzip data to us).
    static constexpr std::size_t MaxInflatedBytes = 1u << 20;

    static void Describe(Platform::Members<RoomDesign>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RoomDesign);
