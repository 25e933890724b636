/*
 * Ties each group record to its JSON keys and removes repeated user ids from the bodies that carry
 * them. Each Describe() lists pairs of key and member for the record codec, and the lines at the
 * end name the records that get one. The constructors of the two user lists pass their ids through
 * Distinct() first, so the described member already holds the final list.
 */
#include "backend/publisher/GroupRecords.h"

#include <algorithm>

#include "platform/data/Members.h"

namespace Galvora {
namespace {

// Compares each id with those already kept, which retains the first-seen order: b, a, b gives b,
// a. The time grows with the square of the count. Ids are compared exactly, so case matters, and
// an empty id is kept like any other.
std::vector<std::string> Distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    for (const auto& id : ids)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    return distinct;
}

}  // namespace

// The keys are filter ids in decimal, the same form that GroupFiltersModifier::GetFilters()
// writes. An id above 5 has no member here.
void GroupFiltersModel::Describe(Platform::Members<GroupFiltersModel>& m) {
    using R = GroupFiltersModel;
    m.Field("1", &R::Filter1).OmitWhenNone();
    m.Field("2", &R::Filter2).OmitWhenNone();
    m.Field("3", &R::Filter3).OmitWhenNone();
    m.Field("4", &R::Filter4).OmitWhenNone();
    m.Field("5", &R::Filter5).OmitWhenNone();
}

// Keys and members differ in places, such as "exp" for _experience: a member can be renamed
// freely, but changing a key changes the JSON that is understood.
void GroupModel::Describe(Platform::Members<GroupModel>& m) {
    using R = GroupModel;
    m.Field("id", &R::_id)
        .Field("creator_id", &R::_creatorId)
        .Field("name", &R::_name)
        .Field("description", &R::_description)
        .Field("lang_tag", &R::_langTag)
        .Field("metadata", &R::_metadata)
        .Field("avatar_url", &R::_avatarUrl)
        .Field("open", &R::_open)
        .Field("edge_count", &R::_edgeCount)
        .Field("max_count", &R::_maxCount)
        .Field("create_time", &R::_createTime)
        .Field("update_time", &R::_updateTime)
        .Field("rating", &R::_rating)
        .Field("exp", &R::_experience)
        .Field("level", &R::_level)
        .Field("filters", &R::_filters);
}

void CreateGroupModel::Describe(Platform::Members<CreateGroupModel>& m) {
    using R = CreateGroupModel;
    m.Field("name", &R::Name).OmitWhenNone();
    // The size goes by "max_count" here but by "max_size" in an update.
    m.Field("max_count", &R::Size);
    m.Field("description", &R::Description).OmitWhenNone();
    m.Field("avatar_url", &R::AvatarUrl).OmitWhenNone();
    m.Field("lang_tag", &R::LangTag).OmitWhenNone();
    m.Field("open", &R::Open).OmitWhenNone();
    m.Field("exclusive", &R::Exclusive).OmitWhenNone();
    m.Field("metadata", &R::Metadata).OmitWhenNone();
    m.Field("filters", &R::Filters).OmitWhenNone();
}

// An empty string is still a value and is written; only a member without a value is left out.
void UpdateGroupRequestModel::Describe(Platform::Members<UpdateGroupRequestModel>& m) {
    using R = UpdateGroupRequestModel;
    m.Field("name", &R::Name).OmitWhenNone();
    m.Field("description", &R::Description).OmitWhenNone();
    m.Field("avatar_url", &R::AvatarUrl).OmitWhenNone();
    m.Field("lang_tag", &R::LangTag).OmitWhenNone();
    m.Field("metadata", &R::Metadata).OmitWhenNone();
    m.Field("open", &R::Open).OmitWhenNone();
    m.Field("max_size", &R::Size).OmitWhenNone();
    m.Field("filters", &R::Filters).OmitWhenNone();
    m.Field("remove_filters", &R::RemoveFilters).OmitWhenNone();
}

void WriteGroupMetadataRequestModel::Describe(Platform::Members<WriteGroupMetadataRequestModel>& m) {
    m.Field("metadata", &WriteGroupMetadataRequestModel::Metadata).OmitWhenNone();
}

AddGroupUsersModel::AddGroupUsersModel(const std::vector<std::string>& userIds) : _users(Distinct(userIds)) {}

void AddGroupUsersModel::Describe(Platform::Members<AddGroupUsersModel>& m) {
    m.Field("user_ids", &AddGroupUsersModel::_users);
}

GroupUsersStateModel::GroupUsersStateModel(GroupUserState state, const std::vector<std::string>& userIds)
    : _state(state), _userIds(Distinct(userIds)) {}

void GroupUsersStateModel::Describe(Platform::Members<GroupUsersStateModel>& m) {
    // With Member and the ids a, b, a the body is {"state":2,"user_ids":["a","b"]}.
    m.Field("state", &GroupUsersStateModel::_state).Field("user_ids", &GroupUsersStateModel::_userIds);
}

void ListGroupsResultModel::Describe(Platform::Members<ListGroupsResultModel>& m) {
    m.Field("groups", &ListGroupsResultModel::_groups).Field("cursor", &ListGroupsResultModel::_cursor);
}

void UserGroupModel::Describe(Platform::Members<UserGroupModel>& m) {
    m.Field("group", &UserGroupModel::Group).Field("state", &UserGroupModel::State);
}

void ListUserGroupsModel::Describe(Platform::Members<ListUserGroupsModel>& m) {
    m.Field("user_groups", &ListUserGroupsModel::_userGroups).Field("cursor", &ListUserGroupsModel::_cursor);
}

}  // namespace Galvora

// Outside the namespace, hence the full names. A new record needs a line here and its extern twin
// in the header.
PLATFORM_RECORD_CODEC(Galvora::GroupFiltersModel);
PLATFORM_RECORD_CODEC(Galvora::GroupModel);
PLATFORM_RECORD_CODEC(Galvora::CreateGroupModel);
PLATFORM_RECORD_CODEC(Galvora::UpdateGroupRequestModel);
PLATFORM_RECORD_CODEC(Galvora::WriteGroupMetadataRequestModel);
PLATFORM_RECORD_CODEC(Galvora::AddGroupUsersModel);
PLATFORM_RECORD_CODEC(Galvora::GroupUsersStateModel);
PLATFORM_RECORD_CODEC(Galvora::ListGroupsResultModel);
PLATFORM_RECORD_CODEC(Galvora::UserGroupModel);
PLATFORM_RECORD_CODEC(Galvora::ListUserGroupsModel);
