#include "app/storage/RecordFiles.h"

#include <utility>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/StorageErrors.h"

namespace Vornis::Storage {

RecordFiles::RecordFiles(std::string path, std::shared_ptr<IFileSystemStorage> storage)
    : _path(std::move(path)), _storage(std::move(storage)) {
    if (!_storage) throw Platform::ArgumentNullException("storage");
}

std::string RecordFiles::WithSuffix(const std::string& suffix) const {
    return Platform::FileSystem::WithSuffix(_path, suffix);
}

std::string RecordFiles::GetPath(StateType state) const {
    switch (state) {
        case StateType::Stable: return _path;
        case StateType::Backup: return WithSuffix(".bak");
        case StateType::Temp: return WithSuffix(".tmp");
    }
    throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(state)));
}

bool RecordFiles::Exists() const {
    return _storage->FileExists(GetPath(StateType::Stable)) || _storage->FileExists(GetPath(StateType::Backup));
}

bool RecordFiles::TryRead(StateType state, const Reader& read, std::vector<std::exception_ptr>& errors) const {
    std::string path = GetPath(state);
    try {
        if (!_storage->FileExists(path)) return false;
        read(path);
        return true;
    } catch (...) {
        errors.push_back(std::current_exception());
        return false;
    }
}

void RecordFiles::Load(const Reader& read) {
    std::vector<std::exception_ptr> errors;
    errors.reserve(2);
    if (TryRead(StateType::Stable, read, errors)) {
        _stable = Trust::Readable;
        return;
    }
    _stable = errors.empty() ? Trust::Unknown : Trust::Unreadable;
    std::size_t stableErrors = errors.size();
    if (TryRead(StateType::Backup, read, errors)) {
        _backup = Trust::Readable;
        if (stableErrors > 0)
            Platform::Console::LogWarning("The file '" + GetPath(StateType::Stable) + "' cannot be read; its backup '" +
                                          GetPath(StateType::Backup) + "' was loaded instead.\n" +
                                          Platform::FullText(errors.front()));
        return;
    }
    _backup = errors.size() > stableErrors ? Trust::Unreadable : Trust::Unknown;
    if (errors.empty()) throw Platform::FileNotFoundException("File not found.", GetPath(StateType::Stable));
    if (errors.size() == 1) std::rethrow_exception(errors.front());
    throw Platform::AggregateException(std::move(errors));
}

bool RecordFiles::IsReadable(const std::string& path, const Reader& check) const {
    try {
        check(path);
        return true;
    } catch (...) {
        Platform::Console::LogError("The file '" + path + "' cannot be read.\n" + Platform::FullText(std::current_exception()));
        return false;
    }
}

std::string RecordFiles::FreeAsideName() const {
    for (int n = 1;; ++n) {
        std::string aside = WithSuffix(".unreadable-" + std::to_string(n));
        if (!_storage->FileExists(aside)) return aside;
    }
}

// Keeping a file aside never stops the save that asked for it: a file that cannot be copied
// (it cannot even be read) is renamed aside, and one that cannot be moved either is left as it
// is, with the reasons logged.
void RecordFiles::KeepAside(const std::string& path, bool copy) {
    std::string failures;
    auto attempt = [&](const std::function<void(const std::string& aside)>& keep) {
        try {
            std::string aside = FreeAsideName();
            keep(aside);
            Platform::Console::LogWarning("The unreadable file '" + path + "' is kept as '" + aside + "'.");
            return true;
        } catch (const Platform::IOException&) {
            failures += "\n" + Platform::FullText(std::current_exception());
            return false;
        }
    };
    if (copy && attempt([&](const std::string& aside) { _storage->CopyFile(path, aside); })) return;
    if (attempt([&](const std::string& aside) { _storage->MoveFile(path, aside, false); })) return;
    Platform::Console::LogError("The unreadable file '" + path + "' cannot be kept aside; the save goes on without it." +
                                failures);
}

void RecordFiles::Save(const Writer& write, const Reader& check) { SaveFiles(write, &check); }

void RecordFiles::PrepareSave(const Reader& check) {
    if (std::exchange(_prepared, true)) return;
    const std::string stable = GetPath(StateType::Stable);
    if (_stable == Trust::Unknown && _storage->FileExists(stable))
        _stable = IsReadable(stable, check) ? Trust::Readable : Trust::Unreadable;
}

void RecordFiles::WriteSave(const Writer& write) { SaveFiles(write, nullptr); }

void RecordFiles::RemoveTemporaryAfterFailure(const std::string& temp) noexcept {
    try {
        if (_storage->FileExists(temp)) _storage->DeleteFile(temp);
    } catch (...) {
        // The next save truncates it; the error that stopped this one is what counts.
    }
}

void RecordFiles::RemoveStaleTemporary() { RemoveTemporaryAfterFailure(GetPath(StateType::Temp)); }

// Every step leaves a readable record under the stable name or, failing that, the backup name,
// also when the device loses what it had not written yet: the temporary file's bytes are on the
// device before they replace anything, the backup is a link to the stable file's bytes (on the
// device since they were saved) put in place in one step, and the rename over the stable file is
// atomic. One sync of the folder after the renames makes the save last; a crash before it leaves
// the previous save or this one under each name.
void RecordFiles::SaveFiles(const Writer& write, const Reader* check) {
    const std::string stable = GetPath(StateType::Stable);
    const std::string backup = GetPath(StateType::Backup);
    const std::string temp = GetPath(StateType::Temp);
    try {
        write(temp);
        if (_backup == Trust::Unreadable && _storage->FileExists(backup)) {
            KeepAside(backup, false);
            _backup = Trust::Unknown;
        }
        if (_storage->FileExists(stable)) {
            if (_stable == Trust::Unknown && check) _stable = IsReadable(stable, *check) ? Trust::Readable : Trust::Unreadable;
            if (_stable == Trust::Readable) {
                _storage->BackUpFile(stable, backup);
                _backup = Trust::Readable;
            } else {
                KeepAside(stable, true);
            }
        }
        _storage->ReplaceFile(temp, stable);
    } catch (...) {
        RemoveTemporaryAfterFailure(temp);
        throw;
    }
    _stable = Trust::Readable;
    _storage->SyncFolder(stable);
}

void RecordFiles::Delete() {
    for (auto state : {StateType::Stable, StateType::Backup, StateType::Temp}) {
        std::string path = GetPath(state);
        if (_storage->FileExists(path)) _storage->DeleteFile(path);
    }
    _stable = _backup = Trust::Unknown;
}

}  // namespace Vornis::Storage
