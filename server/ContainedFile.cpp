#include "server/ContainedFile.h"

namespace Server {

std::optional<std::filesystem::path> ContainedFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    auto path = fs::canonical(file, error);
    if (error || !fs::is_regular_file(path, error)) return std::nullopt;
    const auto inside = path.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return path;
}

}  // namespace Server
