/*
 * Makes permission tests meaningful when run as root: the constructor hands the folder to the
 * nobody user, then switches the thread's file identity to that user. A step that fails leaves a
 * reason behind, which is what Arranged looks at. The destructor restores the modes first, then
 * the identity of the other threads and last that of its own.
 */
#include "support/UnprivilegedFiles.h"

#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace TestSupport {
namespace {

std::pair<uid_t, gid_t> Nobody() {
    if (const passwd* entry = ::getpwnam("nobody")) return {entry->pw_uid, entry->pw_gid};
    return {65534, 65534};
}

// setfsuid reports the previous identity whether or not it changed it; asking with an invalid
// one tells what is in force.
bool FileIdentityIs(uid_t uid) { return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid; }

}  // namespace

UnprivilegedFiles::UnprivilegedFiles(const std::string& folder) {
    if (::geteuid() != 0) return;
    auto [uid, gid] = Nobody();
    std::error_code error;
    // Ownership changes while the thread still acts as root. lchown changes a link itself, not
    // what it points to.
    bool owned = ::lchown(folder.c_str(), uid, gid) == 0;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; owned && !error && it != end;
         it.increment(error))
        owned = ::lchown(it->path().c_str(), uid, gid) == 0;
    if (!owned || error) {
        _reason = "running as root, and the test folder cannot be given to an unprivileged user";
        return;
    }
    ::setfsgid(gid);
    ::setfsuid(uid);
    // Set before the check, so the destructor gives the identity back even when the check fails.
    _switched = true;
    if (!FileIdentityIs(uid))
        _reason = "running as root without the right to take an unprivileged file identity (setfsuid), so file "
                  "permissions cannot be made to apply";
}

UnprivilegedFiles::~UnprivilegedFiles() {
    Restore();
    if (_switched) {
        for (const auto& run : _others) run([] {
            ::setfsuid(0);
            ::setfsgid(0);
        });
        ::setfsuid(0);
        ::setfsgid(0);
    }
}

void UnprivilegedFiles::AlsoFor(RunOnThread runOnThread) {
    if (!_switched) return;
    auto [uid, gid] = Nobody();
    runOnThread([uid, gid] {
        ::setfsgid(gid);
        ::setfsuid(uid);
    });
    _others.push_back(std::move(runOnThread));
}

void UnprivilegedFiles::MakeUnreadable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || ::chmod(path.c_str(), 0) != 0) {
        _reason = "cannot take the permissions of '" + path + "'";
        return;
    }
    _changed.emplace_back(path, info.st_mode & 07777);
}

void UnprivilegedFiles::Restore() {
    // Newest first: a folder closed after a file inside it opens before that file is reached, and
    // a path taken twice ends with its first mode, not with 0.
    for (auto it = _changed.rbegin(); it != _changed.rend(); ++it) ::chmod(it->first.c_str(), it->second);
    _changed.clear();
}

}  // namespace TestSupport
