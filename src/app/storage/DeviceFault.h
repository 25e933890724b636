#pragma once
// A test seam: the device under a folder failing as a full or a read-only one does.
#include <string>

namespace Vornis::Storage {

/// While a fault is set, the file storages (FileSystemStorage) meet it in their file work under
/// the folder, as the system would report it: on a full device (ENOSPC) a new file is made but
/// its first write fails, and so does a copy; a read-only one (EROFS) refuses every creation,
/// rename, link, copy and deletion. The storage service's start-up check of the data folder sees
/// it too (a full device has no byte free). Other file work (the preferences, the SDK's files)
/// is not affected. Any thread; a process reset lifts it.
class DeviceFault {
public:
    /// `error` is ENOSPC or EROFS; a fault set before is replaced.
    static void Set(const std::string& folder, int error);
    static void Clear();
    /// The fault's error for a path (the folder itself or anything under it); 0 for none.
    static int At(const std::string& path);
};

}  // namespace Vornis::Storage
