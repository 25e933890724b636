#pragma once
// The records of the room-design calls: a design created, the designs read, and votes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
template <class T>
class Members;
}

namespace Galvora {

/// Written: a new design of a room. Data is the design, gzip-compressed, in Base64.
class CreateRoomDesignRequestModel {
public:
    CreateRoomDesignRequestModel() = default;
    CreateRoomDesignRequestModel(std::string roomId, std::string username, std::int32_t avatarId, std::string data)
        : _roomId(std::move(roomId)), _username(std::move(username)), _avatarId(avatarId), _data(std::move(data)) {}
    const std::string& RoomId() const { return _roomId; }
    const std::string& Username() const { return _username; }
    std::int32_t AvatarId() const { return _avatarId; }
    const std::string& Data() const { return _data; }

    static void Describe(Platform::Members<CreateRoomDesignRequestModel>& m);

private:
    std::string _roomId;
    std::string _username;
    std::int32_t _avatarId = 0;
    std::string _data;
};

class ICreateRoomDesignResult {
public:
    virtual ~ICreateRoomDesignResult() = default;
    virtual const std::optional<std::string>& DesignId() const = 0;
};

/// Read: the answer to a design's creation.
class CreateRoomDesignResultModel final : public ICreateRoomDesignResult {
public:
    const std::optional<std::string>& DesignId() const override { return _designId; }
    const std::optional<Platform::DateTime>& CreateTime() const { return _createTime; }

    /// None unless the answer named a design id that is not empty.
    static std::shared_ptr<const ICreateRoomDesignResult> Extract(std::optional<CreateRoomDesignResultModel> model);

    static void Describe(Platform::Members<CreateRoomDesignResultModel>& m);

private:
    std::optional<std::string> _designId;
    std::optional<Platform::DateTime> _createTime;
};

class IRoomDesignRecord {
public:
    virtual ~IRoomDesignRecord() = default;
    virtual std::int32_t AvatarId() const = 0;
    virtual const std::string& Data() const = 0;
    virtual const std::string& DesignId() const = 0;
    virtual const std::string& RoomId() const = 0;
    virtual std::int32_t TotalVotes() const = 0;
    virtual const std::string& Username() const = 0;
    virtual std::int32_t WinVotes() const = 0;
};

/// Read: a design with its votes.
class RoomDesignRecord final : public IRoomDesignRecord {
public:
    std::int32_t AvatarId() const override { return _avatarId; }
    const std::string& Data() const override { return _data; }
    const std::string& DesignId() const override { return _designId; }
    const std::string& RoomId() const override { return _roomId; }
    std::int32_t TotalVotes() const override { return _totalVotes; }
    const std::string& Username() const override { return _username; }
    std::int32_t WinVotes() const override { return _winVotes; }

    static void Describe(Platform::Members<RoomDesignRecord>& m);

private:
    std::string _designId;
    std::string _roomId;
    std::string _username;
    std::int32_t _avatarId = 0;
    std::string _data;
    std::int32_t _totalVotes = 0;
    std::int32_t _winVotes = 0;
};

/// Written: one design of a pair shown to the player, and whether it won.
struct RoomDesignVote {
    std::string DesignId;
    bool Win = false;

    static void Describe(Platform::Members<RoomDesignVote>& m);
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::CreateRoomDesignRequestModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::CreateRoomDesignResultModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::RoomDesignRecord);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::RoomDesignVote);
