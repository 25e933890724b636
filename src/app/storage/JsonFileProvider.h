#pragma once
// A record file in the persistent data folder, as JSON text or BSON, optionally gzipped.
#include <memory>
#include <string>

#include "app/storage/FileProvider.h"
#include "app/storage/RuntimeMode.h"
#include "platform/storage/FilePermissions.h"
#include "platform/storage/GZipStream.h"

namespace Vornis::Storage {

namespace Detail {
/// Storage on the persistent data folder (no sub-folder), as it is when called.
std::shared_ptr<IFileSystemStorage> PersistentDataStorage(
    Platform::FilePermissions permissions = Platform::FilePermissions::Default);
/// BSON when `useBson` is on in this run mode, else JSON text.
std::shared_ptr<IDataSerializer> JsonSerializerFor(RuntimeMode useBson);
}  // namespace Detail

/// With OwnerOnly, the stable, temporary and backup files (and any kept aside) are readable by
/// the owner alone, for records that hold secrets.
template <class T>
class JsonFileProvider : public FileProvider<T> {
public:
    explicit JsonFileProvider(std::string path, RuntimeMode useGzip = RuntimeMode::Disabled,
                              RuntimeMode useBson = RuntimeMode::Disabled,
                              Platform::FilePermissions permissions = Platform::FilePermissions::Default)
        : FileProvider<T>(std::move(path), Detail::PersistentDataStorage(permissions), Detail::JsonSerializerFor(useBson)),
          _useGzip(useGzip) {}

    RuntimeMode UseGzip() const { return _useGzip; }

protected:
    std::unique_ptr<Platform::Stream> ModifyLoadStream(std::unique_ptr<Platform::Stream> stream) override {
        stream = FileProvider<T>::ModifyLoadStream(std::move(stream));
        if (!RuntimeModeExtensions::IsEnabled(_useGzip)) return stream;
        return std::make_unique<Platform::GZipStream>(std::move(stream), Platform::GZipStream::Mode::Decompress);
    }
    std::unique_ptr<Platform::Stream> ModifySaveStream(std::unique_ptr<Platform::Stream> stream) override {
        stream = FileProvider<T>::ModifySaveStream(std::move(stream));
        if (!RuntimeModeExtensions::IsEnabled(_useGzip)) return stream;
        return std::make_unique<Platform::GZipStream>(std::move(stream), Platform::GZipStream::Mode::Compress);
    }

private:
    RuntimeMode _useGzip;
};

}  // namespace Vornis::Storage
