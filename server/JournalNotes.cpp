/*
 * Keeps per-thread notes that a handler leaves for the journal, so concurrent requests need no
 * lock.
 */
#include "server/JournalNotes.h"

namespace Server::JournalNotes {
namespace {

thread_local std::string t_userId;
// None means that no handler noted a body, which differs from noting an empty one.
thread_local std::optional<std::string> t_body;
thread_local bool t_queryHidden = false;

}  // namespace

void Clear() {
    t_userId.clear();
    t_body.reset();
    t_queryHidden = false;
}
void SetUserId(std::string userId) { t_userId = std::move(userId); }
const std::string& UserId() { return t_userId; }
void SetBody(std::string body) { t_body = std::move(body); }
const std::optional<std::string>& Body() { return t_body; }
void HideQuery() { t_queryHidden = true; }
bool QueryHidden() { return t_queryHidden; }

}  // namespace Server::JournalNotes
