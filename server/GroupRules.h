#pragma once
// Who may do what in a group, the same for the publisher's groups and the game backend's. A
// member's state as a number: Superadmin 0, Admin 1, Member 2, JoinRequest 3, Banned 4; a lower
// number ranks higher.
#include <optional>

namespace Server::GroupRules {

inline constexpr int Superadmin = 0;
inline constexpr int Admin = 1;
inline constexpr int Member = 2;
inline constexpr int JoinRequest = 3;
inline constexpr int Banned = 4;

/// Changing the group, adding, promoting, demoting, banning and kicking members: an admin or the
/// superadmin.
inline bool Administers(std::optional<int> caller) { return caller && *caller <= Admin; }

/// Whether an administering `caller` may act on a user whose state is `target` (none: not in
/// the group): only on those ranked below themselves, so nobody changes their own state or
/// removes the superadmin.
inline bool Outranks(int caller, std::optional<int> target) { return !target || *target > caller; }

/// Whether `caller` may give a user of state `target` the state `next`: an administering
/// caller, a user ranked below them, and never the superadmin's state, which only a transfer
/// hands on.
inline bool MaySetState(std::optional<int> caller, std::optional<int> target, int next) {
    return Administers(caller) && Outranks(*caller, target) && next >= Admin && next <= Banned;
}

/// A group's own part: the superadmin, an admin or a member (not a request, not banned).
inline bool IsMember(std::optional<int> state) { return state && *state <= Member; }

}  // namespace Server::GroupRules
