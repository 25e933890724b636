#pragma once
// Files a test makes unreadable, met with the permission checks of an ordinary user.
#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

/// Unprivileged, permission bits apply as they are. As root they would not stop reading, so for
/// the guard's life the calling thread's file identity becomes the "nobody" user (setfsuid;
/// other threads keep theirs), owning `folder` and everything in it. When that cannot be
/// arranged the test skips:
///     UnprivilegedFiles files(folder);
///     if (!files.Arranged()) GTEST_SKIP() << files.Reason();
/// Everything made unreadable gets its mode back at the end, so the folder can be deleted.
class UnprivilegedFiles {
public:
    explicit UnprivilegedFiles(const std::string& folder);
    ~UnprivilegedFiles();
    UnprivilegedFiles(const UnprivilegedFiles&) = delete;
    UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

    bool Arranged() const { return _reason.empty(); }
    const std::string& Reason() const { return _reason; }
    /// Mode 000: the file cannot be opened, the folder neither listed nor searched.
    void MakeUnreadable(const std::string& path);
    /// Gives back the modes MakeUnreadable took.
    void Restore();
    /// Gives another thread the same file identity (a worker that does file work for the test),
    /// through `runOnThread`, which runs a function there and returns once it has run; the
    /// thread's identity is given back the same way at the end.
    using RunOnThread = std::function<void(const std::function<void()>&)>;
    void AlsoFor(RunOnThread runOnThread);

private:
    std::string _reason;
    bool _switched = false;
    std::vector<std::pair<std::string, mode_t>> _changed;
    std::vector<RunOnThread> _others;
};

}  // namespace TestSupport
