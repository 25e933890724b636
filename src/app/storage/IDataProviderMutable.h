#pragma once
// A record store whose held record can be replaced.
#include <memory>

#include "app/storage/IDataProvider.h"

namespace Vornis::Storage {

template <class T>
class IDataProviderMutable : public IDataProvider<T> {
public:
    /// Holds `data` (null: holds none) without touching the store.
    virtual void SetData(std::unique_ptr<T> data) = 0;
};

}  // namespace Vornis::Storage
