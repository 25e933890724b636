#pragma once
// The permission bits of files, and a umask held for one test.
#include <sys/stat.h>

#include <string>

namespace TestSupport {

/// The file's permission bits (mode & 0777); -1 when it cannot be looked at.
inline int PermissionsOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

/// Sets the process's umask for its life and puts the old one back.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _previous;
};

}  // namespace TestSupport
