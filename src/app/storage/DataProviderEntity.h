#pragma once
// One registration of the storage service: a provider and how it is treated.
#include <memory>

#include "app/storage/DataProviderOptions.h"
#include "app/storage/IDataProvider.h"

namespace Vornis::Storage {

struct DataProviderEntity {
    std::shared_ptr<IDataProvider<>> DataProvider;
    DataProviderOptions Options = DataProviderOptions::None;

    bool AutosaveEnabled() const { return HasFlag(Options, DataProviderOptions::Autosave); }
};

}  // namespace Vornis::Storage
