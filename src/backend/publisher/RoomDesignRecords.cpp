/*
 * Binds the room-design records to their wire names and filters the answer to a creation. Extract
 * turns a decoded answer into a shared read-only result, or into null when it names no design, so
 * a caller tests one pointer instead of the id.
 */
#include "backend/publisher/RoomDesignRecords.h"

#include "platform/data/Members.h"

namespace Galvora {

void CreateRoomDesignRequestModel::Describe(Platform::Members<CreateRoomDesignRequestModel>& m) {
    using R = CreateRoomDesignRequestModel;
    m.Field("room_id", &R::_roomId).Field("username", &R::_username).Field("avatar_id", &R::_avatarId).Field("data", &R::_data);
}

std::shared_ptr<const ICreateRoomDesignResult> CreateRoomDesignResultModel::Extract(
    std::optional<CreateRoomDesignResultModel> model) {
    // The order matters: the model is tested before its id is read, and the id before its text. A
    // missing answer, a missing id and an empty id all give null.
    if (!model || !model->_designId || model->_designId->empty()) return nullptr;
    // The model was taken by value, so its strings can be moved into the shared object.
    return std::make_shared<const CreateRoomDesignResultModel>(std::move(*model));
}

void CreateRoomDesignResultModel::Describe(Platform::Members<CreateRoomDesignResultModel>& m) {
    using R = CreateRoomDesignResultModel;
    m.Field("id", &R::_designId).OmitWhenNone();
    m.Field("create_time", &R::_createTime).OmitWhenNone();
}

void RoomDesignRecord::Describe(Platform::Members<RoomDesignRecord>& m) {
    using R = RoomDesignRecord;
    // _winVotes travels as winning_votes.
    m.Field("design_id", &R::_designId)
        .Field("room_id", &R::_roomId)
        .Field("username", &R::_username)
        .Field("avatar_id", &R::_avatarId)
        .Field("data", &R::_data)
        .Field("total_votes", &R::_totalVotes)
        .Field("winning_votes", &R::_winVotes);
}

void RoomDesignVote::Describe(Platform::Members<RoomDesignVote>& m) {
    m.Field("design_id", &RoomDesignVote::DesignId).Field("win", &RoomDesignVote::Win);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::CreateRoomDesignRequestModel);
PLATFORM_RECORD_CODEC(Galvora::CreateRoomDesignResultModel);
PLATFORM_RECORD_CODEC(Galvora::RoomDesignRecord);
PLATFORM_RECORD_CODEC(Galvora::RoomDesignVote);
