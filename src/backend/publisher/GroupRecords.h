/*
 * Holds the data of the group calls in two kinds: answers that the record codec fills and callers
 * read, and request bodies that callers fill or construct and the codec writes. Both meet the
 * codec through a static Describe(), declared here and defined in GroupRecords.cpp. Optional
 * members in the bodies separate a value that was not given from one that is empty, zero or false.
 * The result of adding users exclusively stands apart: it wraps a ready map.
 */
#pragma once
// The records of the group calls: groups and the player's memberships as read, and the bodies of
// creating, updating and managing groups.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
// Describe() takes this by reference, so the declaration is enough here; GroupRecords.cpp includes
// the full type.
template <class T>
class Members;
}

namespace Galvora {

/// Sent as its number.
enum class GroupUserState : std::int32_t { Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3, Banned = 4 };

/// A group's five filter slots, each left out while it has no value.
struct GroupFiltersModel {
    // The first four slots hold numbers and the fifth a text. A 0 or an empty text counts as a
    // value and differs from no value.
    std::optional<std::int32_t> Filter1;
    std::optional<std::int32_t> Filter2;
    std::optional<std::int32_t> Filter3;
    std::optional<std::int32_t> Filter4;
    std::optional<std::string> Filter5;

    static void Describe(Platform::Members<GroupFiltersModel>& m);
};

class IGroup {
public:
    virtual ~IGroup() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& CreatorId() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& LangTag() const = 0;
    /// JSON text.
    virtual const std::string& Metadata() const = 0;
    virtual const std::string& AvatarUrl() const = 0;
    virtual bool Open() const = 0;
    virtual std::int32_t EdgeCount() const = 0;
    virtual std::int32_t MaxCount() const = 0;
    // Both times stay the text that was read; nothing here parses or checks them.
    virtual const std::string& CreateTime() const = 0;
    virtual const std::string& UpdateTime() const = 0;
    // 64 bits wide, as are the next two, unlike the counts above: 3000000000 would not fit into
    // std::int32_t.
    virtual std::int64_t Rating() const = 0;
    virtual std::int64_t Experience() const = 0;
    virtual std::int64_t Level() const = 0;
    virtual const GroupFiltersModel& Filters() const = 0;
};

/// Read: a group.
class GroupModel final : public IGroup {
public:
    // The getters that return references point into this object, so copy a text that must outlive
    // the group.
    const std::string& Id() const override { return _id; }
    const std::string& CreatorId() const override { return _creatorId; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    const std::string& LangTag() const override { return _langTag; }
    const std::string& Metadata() const override { return _metadata; }
    const std::string& AvatarUrl() const override { return _avatarUrl; }
    bool Open() const override { return _open; }
    std::int32_t EdgeCount() const override { return _edgeCount; }
    std::int32_t MaxCount() const override { return _maxCount; }
    const std::string& CreateTime() const override { return _createTime; }
    const std::string& UpdateTime() const override { return _updateTime; }
    std::int64_t Rating() const override { return _rating; }
    std::int64_t Experience() const override { return _experience; }
    std::int64_t Level() const override { return _level; }
    const GroupFiltersModel& Filters() const override { return _filters; }

    // A static member, so it can name the private fields, which have no setters.
    static void Describe(Platform::Members<GroupModel>& m);

private:
    std::string _id;
    std::string _creatorId;
    std::string _name;
    std::string _description;
    std::string _langTag;
    std::string _metadata;
    std::string _avatarUrl;
    // The flag and the numbers need initial values, since a default-made group would otherwise
    // hold indeterminate ones; the strings start empty by themselves.
    bool _open = false;
    std::int32_t _edgeCount = 0;
    std::int32_t _maxCount = 0;
    std::string _createTime;
    std::string _updateTime;
    std::int64_t _rating = 0;
    std::int64_t _experience = 0;
    std::int64_t _level = 0;
    GroupFiltersModel _filters;
};

/// Written: a new group. Metadata and filters are JSON values.
struct CreateGroupModel {
    std::optional<std::string> Name;
    // Not optional, so it has no "not given" state; left untouched it goes out as 0.
    std::int32_t Size = 0;
    std::optional<std::string> Description;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> LangTag;
    // Three states: true, false and not given. Testing the optional itself asks whether it was
    // given, not whether the group is open.
    std::optional<bool> Open;
    std::optional<bool> Exclusive;
    std::optional<Platform::JsonValue> Metadata;
    std::optional<Platform::JsonValue> Filters;

    static void Describe(Platform::Members<CreateGroupModel>& m);
};

/// Written: what changes of a group; each member left out while it has no value.
struct UpdateGroupRequestModel {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> LangTag;
    std::optional<Platform::JsonValue> Metadata;
    std::optional<bool> Open;
    std::optional<std::int32_t> Size;
    // An object of values by filter id, as GroupFiltersModifier::GetFilters() builds;
    // RemoveFilters matches the id array of GetRemovedFilters(). The type admits any JSON value,
    // so the shape is up to the caller.
    std::optional<Platform::JsonValue> Filters;
    std::optional<Platform::JsonValue> RemoveFilters;

    static void Describe(Platform::Members<UpdateGroupRequestModel>& m);
};

// Written: the metadata alone, as a JSON value, whereas GroupModel holds metadata as a string.
struct WriteGroupMetadataRequestModel {
    std::optional<Platform::JsonValue> Metadata;

    static void Describe(Platform::Members<WriteGroupMetadataRequestModel>& m);
};

/// Written: users to add, each id once, in the order first seen.
class AddGroupUsersModel {
public:
    AddGroupUsersModel() = default;
    explicit AddGroupUsersModel(const std::vector<std::string>& userIds);
    const std::vector<std::string>& Users() const { return _users; }

    static void Describe(Platform::Members<AddGroupUsersModel>& m);

private:
    // Kept free of repeats by the constructor alone, so code that adds ids in another way must
    // keep to that itself.
    std::vector<std::string> _users;
};

/// Written: users to promote or demote to a state, each id once, in the order first seen.
class GroupUsersStateModel {
public:
    GroupUsersStateModel() = default;
    // One state applies to the whole list; users bound for different states need separate records.
    GroupUsersStateModel(GroupUserState state, const std::vector<std::string>& userIds);
    GroupUserState State() const { return _state; }
    const std::vector<std::string>& UserIds() const { return _userIds; }

    static void Describe(Platform::Members<GroupUsersStateModel>& m);

private:
    GroupUserState _state = GroupUserState::Superadmin;
    std::vector<std::string> _userIds;
};

class IListGroupsResult {
public:
    virtual ~IListGroupsResult() = default;
    virtual const std::vector<GroupModel>& Groups() const = 0;
    virtual const std::string& Cursor() const = 0;
};

class ListGroupsResultModel final : public IListGroupsResult {
public:
    // The groups are held by value: the reference lives as long as the result, and copying the
    // vector copies each group.
    const std::vector<GroupModel>& Groups() const override { return _groups; }
    const std::string& Cursor() const override { return _cursor; }

    static void Describe(Platform::Members<ListGroupsResultModel>& m);

private:
    std::vector<GroupModel> _groups;
    std::string _cursor;
};

/// Read: a group of the player's and the player's state in it.
struct UserGroupModel {
    GroupModel Group;
    // 0 is itself a rank, so a default-made record says Superadmin until a state is set.
    GroupUserState State = GroupUserState::Superadmin;

    static void Describe(Platform::Members<UserGroupModel>& m);
};

class IListUserGroupsResult {
public:
    virtual ~IListUserGroupsResult() = default;
    virtual const std::vector<UserGroupModel>& UserGroups() const = 0;
    virtual const std::string& Cursor() const = 0;
};

// Differs from ListGroupsResultModel in its elements: each pairs a group with the player's state
// in it.
class ListUserGroupsModel final : public IListUserGroupsResult {
public:
    const std::vector<UserGroupModel>& UserGroups() const override { return _userGroups; }
    const std::string& Cursor() const override { return _cursor; }

    static void Describe(Platform::Members<ListUserGroupsModel>& m);

private:
    std::vector<UserGroupModel> _userGroups;
    std::string _cursor;
};

class IAddGroupUsersExclusivelyResult {
public:
    virtual ~IAddGroupUsersExclusivelyResult() = default;
    /// The answer's texts by their keys.
    virtual const std::map<std::string, std::string>& Values() const = 0;
};

// Has no Describe() and no codec line: whoever makes it has already turned the answer into a map.
class AddGroupUsersExclusivelyResult final : public IAddGroupUsersExclusivelyResult {
public:
    // Takes the map by value and moves it in, so passing a temporary or a moved map avoids a copy.
    explicit AddGroupUsersExclusivelyResult(std::map<std::string, std::string> values) : _values(std::move(values)) {}
    const std::map<std::string, std::string>& Values() const override { return _values; }

private:
    std::map<std::string, std::string> _values;
};

}  // namespace Galvora

// These follow the complete types and sit outside the namespace. Each pairs with a
// PLATFORM_RECORD_CODEC line in GroupRecords.cpp; keep the two lists equal.
PLATFORM_EXTERN_RECORD_CODEC(Galvora::GroupFiltersModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::GroupModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::CreateGroupModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::UpdateGroupRequestModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::WriteGroupMetadataRequestModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::AddGroupUsersModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::GroupUsersStateModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ListGroupsResultModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::UserGroupModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ListUserGroupsModel);
