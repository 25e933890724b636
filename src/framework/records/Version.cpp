/*
 * Builds, parses and prints version numbers. The longer constructors delegate to the shorter ones
 * and then set their own extra part, so each part passes Checked once. TryParse screens its parts
 * with ParsePart first, so bad text gives an empty optional instead of the constructors'
 * exception.
 */
#include "framework/records/Version.h"

#include <charconv>
#include <vector>

#include "platform/core/Errors.h"

namespace Wendax {

namespace {

std::int32_t Checked(std::int32_t part, const char* name) {
    if (part < 0) throw Platform::ArgumentOutOfRangeException(name, "Version's parameters must be greater than or equal to zero.");
    return part;
}

std::optional<std::int32_t> ParsePart(std::string_view text) {
    std::int32_t value = 0;
    // from_chars accepts a minus sign, so without this digit test "1.-1" would reach the
    // constructor and throw.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error test refuses 2147483648 as out of range; the end test refuses leftovers such as
    // "7a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Version::Version(std::int32_t major, std::int32_t minor)
    : _major(Checked(major, "major")), _minor(Checked(minor, "minor")) {}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build) : Version(major, minor) {
    _build = Checked(build, "build");
}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision)
    : Version(major, minor, build) {
    _revision = Checked(revision, "revision");
}

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<std::int32_t> parts;
    // A fifth part ends the loop and falls to the default case; "1.2." fails earlier, on its empty
    // last part.
    while (parts.size() < 5) {
        auto dot = text.find('.');
        auto part = ParsePart(text.substr(0, dot));
        if (!part) return std::nullopt;
        parts.push_back(*part);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    switch (parts.size()) {
        case 2: return Version(parts[0], parts[1]);
        case 3: return Version(parts[0], parts[1], parts[2]);
        case 4: return Version(parts[0], parts[1], parts[2], parts[3]);
        default: return std::nullopt;
    }
}

std::string Version::ToString() const {
    std::string text = std::to_string(_major) + "." + std::to_string(_minor);
    if (_build >= 0) text += "." + std::to_string(_build);
    if (_revision >= 0) text += "." + std::to_string(_revision);
    return text;
}

}  // namespace Wendax
