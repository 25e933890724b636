#pragma once
// Files the server reads on a client's behalf: only regular files that, with every symbolic link
// resolved, lie inside the folder they are served from.
#include <filesystem>
#include <cstddef>
#include <optional>
#include <string>

namespace Server {

/// `file` resolved, when it is a regular file inside `folder` (both with their links resolved);
/// none for a missing file, a folder, a pipe (which would block the reader), or a link that
/// leads out of the folder.
std::optional<std::filesystem::path> ContainedFile(const std::filesystem::path& folder, const std::filesystem::path& file);

/// The whole file, when it can be read and holds at most `limit` bytes; none otherwise.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::size_t limit);

}  // namespace Server
