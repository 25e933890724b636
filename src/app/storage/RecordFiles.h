#pragma once
// The files of one stored record and the safe save over them.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/storage/IFileSystemStorage.h"

namespace Vornis::Storage {

/// A record lives in a stable file (the last completed save) and a backup (the save before it);
/// a temporary file exists only while a save is written or after one was cut short. The names
/// put ".bak" / ".tmp" before the file name's extension ("gamesave.json" -> "gamesave.bak.json").
///
/// Saving never leaves the player without a good record: the new bytes are on the device before
/// anything is replaced, a readable stable file exists at every moment, an unreadable stable
/// file is never copied over a good backup, and files found unreadable are kept aside (under
/// ".unreadable-<n>" names) rather than destroyed, as far as the file system allows: keeping a
/// file aside never blocks the save. A save that fails takes its temporary file away again.
///
/// Main thread, except the file work of a save (WriteSave), which may run on another thread once
/// PrepareSave has run; one call at a time, and Load, Exists and Delete only while no file work
/// of the record is under way (the save worker's WaitFor).
class RecordFiles {
public:
    enum class StateType : std::int32_t { Stable = 0, Backup = 1, Temp = 2 };
    /// Reads the record of the file at `path` (a relative path as GetPath builds it) and keeps
    /// it; throws when it cannot.
    using Reader = std::function<void(const std::string& path)>;
    /// Writes the record into a new file at `path` and closes it.
    using Writer = std::function<void(const std::string& path)>;

    /// ArgumentNullException("storage") for a null storage.
    RecordFiles(std::string path, std::shared_ptr<IFileSystemStorage> storage);

    const std::string& Path() const { return _path; }
    /// NotImplementedException (message: the value) for a state outside the enumeration.
    std::string GetPath(StateType state) const;
    /// The stable or the backup file exists (IFileSystemStorage::FileExists: anything under the
    /// name counts); IOException naming the path when that cannot be told.
    bool Exists() const;
    /// Reads the stable file, else the backup. Neither present: FileNotFoundException "File not
    /// found." for the stable path; one failed: its error; both: an AggregateException of both.
    /// A file that cannot be opened (IOException) counts as failed, like a damaged one.
    void Load(const Reader& read);
    /// Writes the temporary file, then keeps the current stable file as the backup (when it is
    /// readable; `check` tells for a file this object has not read), renames the temporary file
    /// over the stable one and syncs the folder: the temporary file's bytes and the folder are
    /// waited for once each. An error of `write` leaves the stable and backup files as they were.
    void Save(const Writer& write, const Reader& check);
    /// Before the first WriteSave: reads the stable file with `check` when this object knows
    /// nothing of it, so the file work needs no reader. Later calls do nothing.
    void PrepareSave(const Reader& check);
    bool IsPrepared() const { return _prepared; }
    /// The file steps of Save. A stable file this object still knows nothing of (another writer
    /// put it there since PrepareSave) is kept aside by copy rather than made the backup.
    void WriteSave(const Writer& write);
    /// Deletes the stable, backup and temporary files that exist.
    void Delete();
    /// Removes a temporary file a save of an earlier run left; failing that, leaves it (the next
    /// save replaces it).
    void RemoveStaleTemporary();

private:
    enum class Trust { Unknown, Readable, Unreadable };

    bool TryRead(StateType state, const Reader& read, std::vector<std::exception_ptr>& errors) const;
    void SaveFiles(const Writer& write, const Reader* check);
    void RemoveTemporaryAfterFailure(const std::string& temp) noexcept;
    bool IsReadable(const std::string& path, const Reader& check) const;
    /// Moves (or, for a file about to be replaced, copies) an unreadable file to a free name;
    /// never throws an IOException.
    void KeepAside(const std::string& path, bool copy);
    std::string FreeAsideName() const;
    std::string WithSuffix(const std::string& suffix) const;

    std::string _path;
    std::shared_ptr<IFileSystemStorage> _storage;
    // What this object found out about the files; anything it did not read is Unknown.
    Trust _stable = Trust::Unknown;
    Trust _backup = Trust::Unknown;
    bool _prepared = false;
};

}  // namespace Vornis::Storage
