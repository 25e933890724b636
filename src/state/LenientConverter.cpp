#include "state/LenientConverter.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "platform/core/Console.h"

namespace Game::LenientReading {

namespace {

// The path below the member, as the read context writes it: names joined by '.', list indexes as
// "[n]". A name may itself hold those characters (a map key), so at an object the longest key
// that the path continues from is taken.
bool Remove(Platform::JsonValue& node, std::string_view path, bool& entry) {
    if (node.is_object()) {
        std::string match;
        bool found = false;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            if (!path.starts_with(key) || (found && match.size() >= key.size())) continue;
            if (path.size() == key.size() || path[key.size()] == '.' || path[key.size()] == '[') {
                match = key;
                found = true;
            }
        }
        if (!found) return false;
        if (path.size() == match.size()) {
            node.erase(match);
            entry = false;
            return true;
        }
        auto rest = path.substr(match.size());
        if (rest.front() == '.') rest.remove_prefix(1);
        return Remove(node[match], rest, entry);
    }
    if (node.is_array() && path.starts_with('[')) {
        const auto close = path.find(']');
        std::size_t index = 0;
        if (close == std::string_view::npos ||
            std::from_chars(path.data() + 1, path.data() + close, index).ptr != path.data() + close || index >= node.size())
            return false;
        if (close + 1 == path.size()) {
            node.erase(index);
            entry = true;
            return true;
        }
        auto rest = path.substr(close + 1);
        if (rest.front() == '.') rest.remove_prefix(1);
        return Remove(node[index], rest, entry);
    }
    return false;
}

}  // namespace

bool LeaveOut(Platform::JsonValue& document, const std::string& base, const Platform::SerializationException& error) {
    std::string_view path = error.MemberPath();
    bool named = base.empty();
    if (!named && path.starts_with(base) && path.size() > base.size() && (path[base.size()] == '.' || path[base.size()] == '[')) {
        path.remove_prefix(base.size());
        if (path.front() == '.') path.remove_prefix(1);
        named = true;
    }
    bool entry = false;
    if (!named || path.empty() || !Remove(document, path, entry)) {
        Platform::Console::LogError(std::string(error.what()) + " The member keeps its value.");
        return false;
    }
    Platform::Console::LogError(std::string(error.what()) + (entry ? " The entry is left out." : " The member keeps its default."));
    return true;
}

}  // namespace Game::LenientReading
