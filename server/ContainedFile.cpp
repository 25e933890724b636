/*
 * Resolves a path and checks that it stays in its folder, and reads a file up to a size limit;
 * failures come back as an empty optional.
 */
#include "server/ContainedFile.h"

#include <fstream>
#include <sstream>

namespace Server {

std::optional<std::filesystem::path> ContainedFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    auto path = fs::canonical(file, error);
    if (error || !fs::is_regular_file(path, error)) return std::nullopt;
    // Compares whole path components, which works because both sides are canonical: with root
    // "/srv/a", "/srv/ab/x" gives "../ab/x" and is refused, though the text prefix matches.
    const auto inside = path.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return path;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::size_t limit) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > limit) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Server
