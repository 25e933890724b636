#include "app/storage/RecordFiles.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/storage/StorageErrors.h"

namespace Vornis::Storage {

RecordFiles::RecordFiles(std::string path, std::shared_ptr<IFileSystemStorage> storage)
    : _path(std::move(path)), _storage(std::move(storage)) {
    if (!_storage) throw Platform::ArgumentNullException("storage");
}

std::string RecordFiles::WithSuffix(const std::string& suffix) const {
    auto nameStart = _path.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    auto dot = _path.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return _path + suffix;
    return _path.substr(0, dot) + suffix + _path.substr(dot);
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
    if (!_storage->FileExists(path)) return false;
    try {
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

void RecordFiles::KeepAside(const std::string& path, bool copy) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(".unreadable-" + std::to_string(n));
        if (!_storage->FileExists(aside)) break;
    }
    if (copy) {
        _storage->CopyFile(path, aside);
    } else {
        _storage->MoveFile(path, aside, false);
    }
    Platform::Console::LogWarning("The unreadable file '" + path + "' is kept as '" + aside + "'.");
}

// Every step leaves a readable record under the stable name or, failing that, the backup name:
// the temporary file is complete and on the device before it replaces anything, the backup is
// replaced by a copy in one step, and the rename over the stable file is atomic.
void RecordFiles::Save(const Writer& write, const Reader& check) {
    const std::string stable = GetPath(StateType::Stable);
    const std::string backup = GetPath(StateType::Backup);
    const std::string temp = GetPath(StateType::Temp);
    write(temp);
    if (_backup == Trust::Unreadable && _storage->FileExists(backup)) {
        KeepAside(backup, false);
        _backup = Trust::Unknown;
    }
    if (_storage->FileExists(stable)) {
        if (_stable == Trust::Unknown) _stable = IsReadable(stable, check) ? Trust::Readable : Trust::Unreadable;
        if (_stable == Trust::Readable) {
            _storage->CopyFile(stable, backup);
            _backup = Trust::Readable;
        } else {
            KeepAside(stable, true);
        }
    }
    _storage->MoveFile(temp, stable, true);
    _stable = Trust::Readable;
}

void RecordFiles::Delete() {
    for (auto state : {StateType::Stable, StateType::Backup, StateType::Temp}) {
        std::string path = GetPath(state);
        if (_storage->FileExists(path)) _storage->DeleteFile(path);
    }
    _stable = _backup = Trust::Unknown;
}

}  // namespace Vornis::Storage
