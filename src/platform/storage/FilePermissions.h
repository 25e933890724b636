#pragma once
// Who may read and write a file the program creates.

namespace Platform {

enum class FilePermissions {
    /// Read for everyone, write for the owner, as the process's umask leaves it.
    Default,
    /// Read and write for the owner alone (0600) whatever the umask, for files that hold secrets
    /// (session tokens). An existing file opened for writing is tightened to it.
    OwnerOnly,
};

}  // namespace Platform
