#pragma once
// What a handler tells the journal about the request it answers, beyond the request itself.
#include <optional>
#include <string>

namespace Server::JournalNotes {

/// The request's handler runs on the thread that journals it, so a note is per thread: cleared
/// as a request arrives, read once it is answered.
void Clear();
/// The user the request acted for (a signed-in user, or the one a sign-in found or made).
void SetUserId(std::string userId);
const std::string& UserId();
/// The body the handler read, for routes whose bodies the journal keeps.
void SetBody(std::string body);
const std::optional<std::string>& Body();
/// The request's query names the caller's device: the printed line leaves it out (the journal
/// keeps it, redacted as always).
void HideQuery();
bool QueryHidden();

}  // namespace Server::JournalNotes
