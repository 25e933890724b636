#pragma once
// Files the server reads on a client's behalf: only regular files that, with every symbolic link
// resolved, lie inside the folder they are served from.
#include <filesystem>
#include <optional>

namespace Server {

/// `file` resolved, when it is a regular file inside `folder` (both with their links resolved);
/// none for a missing file, a folder, a pipe (which would block the reader), or a link that
/// leads out of the folder.
std::optional<std::filesystem::path> ContainedFile(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace Server
