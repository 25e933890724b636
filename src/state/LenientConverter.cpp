#include "state/LenientConverter.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Console.h"

namespace Game::LenientReading {

namespace {

std::string Joined(const std::string& path, std::string_view next) {
    if (path.empty() || next.starts_with('[')) return path + std::string(next);
    return path + "." + std::string(next);
}

}  // namespace

// `path` is the rest of the error's path, as the read context writes it: names joined by '.',
// list indexes as "[n]". A name may itself hold those characters (a map key), so at an object the
// longest key the path goes on from is taken. `given` gathers the path in the member as given:
// an index counts the entries taken out before it.
bool Attempts::Remove(Platform::JsonValue& node, std::string_view path, std::string& given, bool& entry) {
    std::string_view rest;
    Platform::JsonValue* next = nullptr;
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
        given = Joined(given, match);
        rest = path.substr(match.size());
        if (rest.empty()) {
            node.erase(match);
            entry = false;
            return true;
        }
        next = &node[match];
    } else if (node.is_array() && path.starts_with('[')) {
        const auto close = path.find(']');
        std::size_t index = 0;
        if (close == std::string_view::npos ||
            std::from_chars(path.data() + 1, path.data() + close, index).ptr != path.data() + close || index >= node.size())
            return false;
        auto& removed = _removed[given];
        std::size_t original = index;
        for (const auto taken : removed)
            if (taken <= original) ++original;
        given += "[" + std::to_string(original) + "]";
        rest = path.substr(close + 1);
        if (rest.empty()) {
            removed.insert(std::upper_bound(removed.begin(), removed.end(), original), original);
            node.erase(index);
            entry = true;
            return true;
        }
        next = &node[index];
    } else {
        return false;
    }
    if (rest.front() == '.') rest.remove_prefix(1);
    return Remove(*next, rest, given, entry);
}

bool Attempts::LeaveOut(const Platform::SerializationException& error) {
    std::string_view path = error.MemberPath();
    bool below = _base.empty();
    if (!below && path.starts_with(_base) && path.size() > _base.size() && (path[_base.size()] == '.' || path[_base.size()] == '[')) {
        path.remove_prefix(_base.size());
        if (path.front() == '.') path.remove_prefix(1);
        below = true;
    }
    std::string given;
    bool entry = false;
    if (!below || path.empty() || !Remove(_document, path, given, entry)) {
        Platform::Console::LogError(std::string(error.what()) + " The member keeps its value.");
        return false;
    }
    // The error names the value by its place in the document read last; the log names it as given.
    std::string message = error.what();
    const std::string named = "Cannot read member '" + error.MemberPath() + "'";
    if (message.starts_with(named)) message = "Cannot read member '" + Joined(_base, given) + "'" + message.substr(named.size());
    Platform::Console::LogError(message + (entry ? " The entry is left out." : " The member keeps its default."));
    return true;
}

}  // namespace Game::LenientReading
