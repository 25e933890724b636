/*
 * Keeps a small record of SDK state behind one shared service object. The accessors work on the
 * record in memory, and Describe() names the fields that the serializer handles.
 */
#pragma once
// Dormant: the SDK's own state file "zentrik.json" (not the framework's storage service).
#include <map>
#include <memory>
#include <string>

#include "platform/data/Members.h"
#include "sdk/FileSystemService.h"
#include "sdk/ZentrikLanguage.h"

namespace ZentrikSdk {

struct StorageData {
    std::string idfv;
    bool consetWasGranted = false;
    bool rateAppPopupWasShowed = false;
    ZentrikLanguage overriddenSystemLanguage = ZentrikLanguage::Unknown;
    /// Kept in memory only: the stored form has no maps.
    std::map<std::string, int> adsGroupPeriodEnds;
    std::map<std::string, int> adsGroupPeriodImpressions;

    // A field left out here is not stored. The quoted names are the stored keys, so renaming one
    // drops values saved under the old key.
    static void Describe(Platform::Members<StorageData>& m) {
        m.Field("idfv", &StorageData::idfv)
            .Field("consetWasGranted", &StorageData::consetWasGranted)
            .Field("rateAppPopupWasShowed", &StorageData::rateAppPopupWasShowed)
            .Field("overriddenSystemLanguage", &StorageData::overriddenSystemLanguage);
    }
};

class ZTStorageService {
public:
    static ZTStorageService& Instance();

    bool RateAppPopupWasShowed() const { return _storageData.rateAppPopupWasShowed; }
    void SetRateAppPopupWasShowed(bool value) { _storageData.rateAppPopupWasShowed = value; }
    void Save();

private:
    ZTStorageService();

    // Must stay declared before _fileSystemService: members are built in declaration order, and
    // the constructor passes this name on.
    std::string _fileName = "zentrik.json";
    FileSystemService _fileSystemService;
    StorageData _storageData;
};

}  // namespace ZentrikSdk
