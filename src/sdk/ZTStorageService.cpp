/*
 * Reads the SDK's state file into memory when the first Instance() call constructs the service.
 * Setters change memory alone, so a caller must call Save() to write the state back.
 */
#include "sdk/ZTStorageService.h"

#include "platform/data/RecordSerializer.h"
#include "sdk/ZTThreadService.h"

namespace ZentrikSdk {

ZTStorageService& ZTStorageService::Instance() {
    static ZTStorageService service;
    return service;
}

ZTStorageService::ZTStorageService() : _fileSystemService(_fileName) {
    if (!_fileSystemService.IsFileExist()) return;
    try {
        auto text = _fileSystemService.ReadFile();
        if (!text) return;
        // Assigned only once a record has come back, so a failed parse leaves the defaults whole.
        if (auto data = Platform::RecordSerializer::FromJson<StorageData>(*text)) _storageData = std::move(*data);
    } catch (...) {
        ZTThreadService::Instance().Report("[StorageService] InitDataFromFile message: ", std::current_exception());
    }
}

void ZTStorageService::Save() { _fileSystemService.SaveData(_storageData); }

}  // namespace ZentrikSdk
