#pragma once
// The contract of a persisted record's store: IDataProvider<> for the storage service,
// IDataProvider<T> for the record's owner.
#include <exception>
#include <functional>
#include <type_traits>

namespace Vornis::Storage {

template <class T = void>
class IDataProvider;

/// Told of the error of a save that a store finished after Save returned: on the main thread, in a
/// later frame (see SaveWorker).
using SaveFailureHandler = std::function<void(std::exception_ptr error)>;

/// One record's store, whatever the record's type. Calls run on the caller's thread; errors of the
/// store are thrown (see each provider), except those of a save's file work, which a store may
/// hand to the save worker: they reach the save's failure handler.
template <>
class IDataProvider<void> {
public:
    virtual ~IDataProvider() = default;
    /// A record is held in memory.
    virtual bool HasData() const = 0;
    /// Writes the held record to the store; does nothing when none is held. A later error of the
    /// file work is logged as an exception.
    virtual void Save() = 0;
    /// Save, a later error going to `failed` instead of the log.
    virtual void Save(const SaveFailureHandler& failed) {
        (void)failed;
        Save();
    }
    /// Save, unless the store holds this very record already (the form it would write is the one
    /// it last wrote); whether it saved.
    virtual bool SaveIfChanged(const SaveFailureHandler& failed) {
        Save(failed);
        return true;
    }
    /// Removes the stored record; the record in memory stays.
    virtual void Delete() = 0;
    /// Loads the stored record; holds a fresh one when there is none or what is stored is
    /// damaged. A store that cannot be got at (IsAccessFailure) is thrown instead: a fresh
    /// record must not take the place of one that may still be good.
    virtual void LoadOrCreate() = 0;
    /// Drops the record from memory; the store is untouched.
    virtual void Clear() = 0;
};

namespace Detail {
// A record type may name a base record (`using DataRecordBase = Base;`); its providers then also
// serve as providers of the base, as the framework's save record base expects.
template <class T>
struct DataProviderParent {
    using Type = IDataProvider<>;
};
template <class T>
    requires requires { typename T::DataRecordBase; }
struct DataProviderParent<T> {
    using Base = typename T::DataRecordBase;
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "DataRecordBase must be a base class of the record");
    using Type = IDataProvider<Base>;
};
}  // namespace Detail

/// The store of a record of type T.
template <class T>
class IDataProvider : public Detail::DataProviderParent<T>::Type {
public:
    /// The held record, or null. Owned by the provider: valid until the record is replaced,
    /// cleared or the provider destroyed. Overrides the base record's Data (covariant).
    virtual T* Data() const = 0;
};

}  // namespace Vornis::Storage
