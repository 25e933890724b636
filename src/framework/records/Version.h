#pragma once
// A version number of two to four parts: major.minor[.build[.revision]].
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Wendax {

/// Absent parts (build, revision) read as -1 and are not printed.
class Version {
public:
    /// Parts must not be negative: ArgumentOutOfRangeException naming the part.
    Version(std::int32_t major, std::int32_t minor);
    Version(std::int32_t major, std::int32_t minor, std::int32_t build);
    Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);

    /// Two to four dot-separated decimal parts, each within 0..2147483647; none otherwise.
    static std::optional<Version> TryParse(std::string_view text);

    std::int32_t Major() const { return _major; }
    std::int32_t Minor() const { return _minor; }
    std::int32_t Build() const { return _build; }
    std::int32_t Revision() const { return _revision; }

    /// "2.7", "2.7.0" or "2.7.0.15", as many parts as are present.
    std::string ToString() const;
    friend bool operator==(const Version&, const Version&) = default;

private:
    std::int32_t _major;
    std::int32_t _minor;
    std::int32_t _build = -1;
    std::int32_t _revision = -1;
};

}  // namespace Wendax
