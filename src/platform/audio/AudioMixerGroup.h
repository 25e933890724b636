#pragma once
// One bus of a mixer, named by its path from the root group.
#include <string>

namespace Platform {

/// Sources route their output to a group; headless, the routing is only recorded.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string path);

    /// The last segment of the path ("Effects" for "Master/SFX/Effects").
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    /// The path is `subPath` or ends with "/" + `subPath`; an empty sub-path matches every group.
    bool Matches(const std::string& subPath) const;

private:
    std::string _path;
    std::string _name;
};

}  // namespace Platform
