#pragma once
// A record kept in a file with a backup and a safe save (see RecordFiles).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/storage/DataProviderBase.h"
#include "app/storage/IDataSerializer.h"
#include "app/storage/IFileSystemStorage.h"
#include "app/storage/RecordFiles.h"
#include "app/storage/SaveWorker.h"
#include "platform/data/DataErrors.h"
#include "platform/storage/MemoryStream.h"

namespace Vornis::Storage {

/// Reading a file that is not a record of T (corrupt bytes, a wrong type, a number out of
/// range, a truncated document, the literal null) is an error of that file: Load falls back
/// to the backup, LoadOrCreate to a fresh record, and the unreadable files are kept aside by
/// the next save. A file that cannot be opened (no permission, a folder in its place) also
/// gives way to the backup, but never to a fresh record: LoadOrCreate throws its IOException.
///
/// Save encodes the record on the caller's thread and hands the bytes to the save worker, which
/// does the file steps; everything that reads the files (Exists, Load, LoadOrCreate) or removes
/// them (Delete) first waits for the saves of the file asked so far, by this provider or any
/// other of the same file.
template <class T>
class FileProvider : public DataProviderBase<T> {
public:
    using StateType = RecordFiles::StateType;

    /// `path` is the stable file's path, usually a bare file name the storage resolves.
    /// ArgumentNullException for a null storage or serializer.
    FileProvider(std::string path, std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<IDataSerializer> serializer)
        : _storage(std::move(storage)),
          _serializer(std::move(serializer)),
          _files(std::make_shared<RecordFiles>(std::move(path), _storage)),
          _lastWritten(std::make_shared<LastWritten>()) {
        if (!_serializer) throw Platform::ArgumentNullException("serializer");
    }

    const std::string& Path() const { return _files->Path(); }
    std::string GetPath(StateType state) const { return _files->GetPath(state); }
    /// The name the save worker queues this record's saves under: the stable file's full path.
    std::string FileKey() const { return _storage->ResolvePath(Path()); }
    /// Returns once every save of the file asked so far is on disk (or failed).
    void WaitForSaves() const { SaveWorker::Instance().WaitFor(FileKey()); }

    bool Exists() const override {
        WaitForSaves();
        return _files->Exists();
    }
    void Load() override {
        WaitForSaves();
        std::unique_ptr<T> loaded;
        std::shared_ptr<const EncodedRecord> stableBytes;
        const std::string stable = GetPath(StateType::Stable);
        _files->Load([&](const std::string& path) {
            Bytes bytes;
            loaded = ReadFile(path, bytes);
            if (path == stable) stableBytes = std::make_shared<const EncodedRecord>(std::move(bytes));
        });
        // What the stable file holds is what was last written, until a save writes again.
        _lastWritten->bytes = std::move(stableBytes);
        this->HoldLoaded(std::move(loaded));
    }
    /// A temporary file an earlier run left is removed first.
    void LoadOrCreate() override {
        WaitForSaves();
        _files->RemoveStaleTemporary();
        DataProviderBase<T>::LoadOrCreate();
    }
    void Delete() override {
        WaitForSaves();
        _files->Delete();
        _lastWritten->bytes.reset();
    }

protected:
    using Bytes = std::vector<std::uint8_t>;

    /// Derived providers wrap the file's stream (closing the wrapper must close the file).
    virtual std::unique_ptr<Platform::Stream> ModifyLoadStream(std::unique_ptr<Platform::Stream> stream) { return stream; }
    virtual std::unique_ptr<Platform::Stream> ModifySaveStream(std::unique_ptr<Platform::Stream> stream) { return stream; }

    bool WriteRecord(const SaveFailureHandler& failed, bool changedOnly) override {
        std::shared_ptr<const EncodedRecord> bytes = Encode();
        auto lastWritten = _lastWritten;
        if (changedOnly && lastWritten->bytes && *lastWritten->bytes == *bytes) return false;
        const std::string key = FileKey();
        if (!_files->IsPrepared()) {
            SaveWorker::Instance().WaitFor(key);
            Bytes ignored;
            _files->PrepareSave([&](const std::string& path) { ReadFile(path, ignored); });
        }
        lastWritten->bytes = bytes;
        auto files = _files;
        auto storage = _storage;
        SaveWorker::Instance().Submit(
            key,
            [files, storage, bytes] {
                files->WriteSave([&](const std::string& path) {
                    auto stream = storage->CreateFile(path);
                    stream->Write(bytes->Bytes());
                    stream->Close();
                });
            },
            [lastWritten, bytes, failed](std::exception_ptr error) {
                // The next save writes again, unchanged or not.
                if (lastWritten->bytes == bytes) lastWritten->bytes.reset();
                if (failed) failed(error);
            });
        return true;
    }
    std::string LoadFailureMessage() const override { return "Failed to load file '" + Path() + "'. Create new instead."; }

private:
    /// The bytes of the last save handed off (or of the stable file loaded): main thread only.
    struct LastWritten {
        std::shared_ptr<const EncodedRecord> bytes;
    };

    std::unique_ptr<T> ReadFile(const std::string& path, Bytes& bytes) {
        auto stream = ModifyLoadStream(_storage->OpenFile(path));
        bytes = stream->ReadToEnd();
        stream->Close();
        auto record = _serializer->template Decode<T>(bytes);
        if (!record) throw Platform::InvalidDataException("File '" + path + "' has invalid data.");
        return record;
    }
    /// The bytes of the file, through the save stream's wrappers; straight from the codec when
    /// there are none.
    std::shared_ptr<const EncodedRecord> Encode() {
        auto memory = std::make_unique<Platform::MemoryStream>();
        auto* sink = memory.get();
        auto stream = ModifySaveStream(std::move(memory));
        if (stream.get() == sink) return std::make_shared<const EncodedRecord>(_serializer->Encode(*this->_data));
        _serializer->Serialize(*stream, *this->_data, false);
        return std::make_shared<const EncodedRecord>(Bytes(sink->Buffer()));
    }

    std::shared_ptr<IFileSystemStorage> _storage;
    std::shared_ptr<IDataSerializer> _serializer;
    // Shared with the saves handed to the worker, which may outlive the provider.
    std::shared_ptr<RecordFiles> _files;
    std::shared_ptr<LastWritten> _lastWritten;
};

}  // namespace Vornis::Storage
