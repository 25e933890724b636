#pragma once
// A record kept in a file with a backup and a safe save (see RecordFiles).
#include <memory>
#include <string>

#include "app/storage/DataProviderBase.h"
#include "app/storage/IDataSerializer.h"
#include "app/storage/IFileSystemStorage.h"
#include "app/storage/RecordFiles.h"
#include "platform/data/DataErrors.h"

namespace Vornis::Storage {

/// Reading a file that is not a record of T (corrupt bytes, a wrong type, a number out of
/// range, a truncated document, the literal null) is an error of that file: Load falls back
/// to the backup, LoadOrCreate to a fresh record, and the unreadable files are kept aside by
/// the next save. A file that cannot be opened (no permission, a folder in its place) also
/// gives way to the backup, but never to a fresh record: LoadOrCreate throws its IOException.
template <class T>
class FileProvider : public DataProviderBase<T> {
public:
    using StateType = RecordFiles::StateType;

    /// `path` is the stable file's path, usually a bare file name the storage resolves.
    /// ArgumentNullException for a null storage or serializer.
    FileProvider(std::string path, std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<IDataSerializer> serializer)
        : _storage(std::move(storage)), _serializer(std::move(serializer)), _files(std::move(path), _storage) {
        if (!_serializer) throw Platform::ArgumentNullException("serializer");
    }

    const std::string& Path() const { return _files.Path(); }
    std::string GetPath(StateType state) const { return _files.GetPath(state); }

    bool Exists() const override { return _files.Exists(); }
    void Load() override {
        std::unique_ptr<T> loaded;
        _files.Load([&](const std::string& path) { loaded = ReadFile(path); });
        this->HoldLoaded(std::move(loaded));
    }
    void Delete() override { _files.Delete(); }

protected:
    /// Derived providers wrap the file's stream (closing the wrapper must close the file).
    virtual std::unique_ptr<Platform::Stream> ModifyLoadStream(std::unique_ptr<Platform::Stream> stream) { return stream; }
    virtual std::unique_ptr<Platform::Stream> ModifySaveStream(std::unique_ptr<Platform::Stream> stream) { return stream; }

    void WriteRecord() override {
        _files.Save([this](const std::string& path) { WriteFile(path); },
                    [this](const std::string& path) { ReadFile(path); });
    }
    std::string LoadFailureMessage() const override { return "Failed to load file '" + Path() + "'. Create new instead."; }

private:
    std::unique_ptr<T> ReadFile(const std::string& path) {
        auto stream = ModifyLoadStream(_storage->OpenFile(path));
        auto record = _serializer->template Deserialize<T>(*stream, false);
        stream->Close();
        if (!record) throw Platform::InvalidDataException("File '" + path + "' has invalid data.");
        return record;
    }
    void WriteFile(const std::string& path) {
        auto stream = ModifySaveStream(_storage->CreateFile(path));
        _serializer->Serialize(*stream, *this->_data, false);
        stream->Close();
    }

    std::shared_ptr<IFileSystemStorage> _storage;
    std::shared_ptr<IDataSerializer> _serializer;
    RecordFiles _files;
};

}  // namespace Vornis::Storage
