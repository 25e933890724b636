#include "server/JournalNotes.h"

namespace Server::JournalNotes {
namespace {

thread_local std::string t_userId;

}  // namespace

void Clear() { t_userId.clear(); }
void SetUserId(std::string userId) { t_userId = std::move(userId); }
const std::string& UserId() { return t_userId; }

}  // namespace Server::JournalNotes
