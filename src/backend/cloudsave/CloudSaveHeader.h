#pragma once
// The header of a cloud save, as its storage object holds it: {"BlocksCount","Encoder","Metadata"}
// (the encoder left out while none). Its time is not in the JSON: it is the storage object's,
// the first write's for the untyped header, the last write's for a typed one.
//   ICloudSaveHeader<> / ICloudSaveHeader<T>: what readers see (T: the metadata's type).
//   CloudSaveHeader<>: metadata as a JSON document. CloudSaveHeader<T>: metadata read as T.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/data/RecordCodec.h"
#include "platform/data/RecordSerializer.h"
#include "platform/gamebackend/ApiSocial.h"

namespace Galvora {

template <class T = void>
class ICloudSaveHeader;

template <>
class ICloudSaveHeader<void> {
public:
    virtual ~ICloudSaveHeader() = default;
    /// UTC; the zero date when the storage object carried no time.
    virtual Platform::DateTime CreateTime() const = 0;
    virtual std::int32_t BlocksCount() const = 0;
    virtual const std::optional<std::string>& Encoder() const = 0;
};

template <class T>
class ICloudSaveHeader : public virtual ICloudSaveHeader<void> {
public:
    /// None for a null (or missing) "Metadata".
    virtual const std::optional<T>& Metadata() const = 0;
};

class CloudSaveHeaderBase : public virtual ICloudSaveHeader<> {
public:
    Platform::DateTime CreateTime() const override { return _createTime; }
    std::int32_t BlocksCount() const override { return _blocksCount; }
    const std::optional<std::string>& Encoder() const override { return _encoder; }
    void SetCreateTime(Platform::DateTime time) { _createTime = time; }
    void SetBlocksCount(std::int32_t count) { _blocksCount = count; }
    void SetEncoder(std::optional<std::string> encoder) { _encoder = std::move(encoder); }

protected:
    template <class H>
    static void DescribeBase(Platform::Members<H>& m) {
        m.Field("BlocksCount", &CloudSaveHeaderBase::_blocksCount);
        m.Field("Encoder", &CloudSaveHeaderBase::_encoder).OmitWhenNone();
    }
    /// The object's value read as H (a default header for an empty or null value), timed by the
    /// object's creation and, when `lastWrite`, its later update.
    template <class H>
    static std::shared_ptr<H> Read(const Platform::GameBackend::ApiStorageObject& object, bool lastWrite) {
        auto read = Platform::RecordSerializer::FromJson<H>(object.Value);
        auto header = std::make_shared<H>(read ? std::move(*read) : H{});
        header->_createTime = UtcOf(object.CreateTime);
        if (lastWrite && !object.UpdateTime.empty()) {
            auto updated = UtcOf(object.UpdateTime);
            if (updated > header->_createTime) header->_createTime = updated;
        }
        return header;
    }

public:
    /// A stored ISO time in UTC; the zero date for none.
    static Platform::DateTime UtcOf(const std::string& text);

private:
    Platform::DateTime _createTime;
    std::int32_t _blocksCount = 0;
    std::optional<std::string> _encoder;
};

template <class T = void>
class CloudSaveHeader;

/// The untyped header, timed by its object's first write.
template <>
class CloudSaveHeader<void> final : public CloudSaveHeaderBase {
public:
    /// Null when the caller gave none.
    const Platform::JsonValue& Metadata() const { return _metadata; }
    void SetMetadata(Platform::JsonValue metadata) { _metadata = std::move(metadata); }

    /// The object's value; a value that is not a header fails with the codec's error.
    static std::shared_ptr<CloudSaveHeader> Create(const Platform::GameBackend::ApiStorageObject& object) {
        return Read<CloudSaveHeader>(object, false);
    }
    static void Describe(Platform::Members<CloudSaveHeader>& m);

private:
    Platform::JsonValue _metadata;
};

/// The typed header, timed by its object's last write. Metadata that does not read as T fails
/// with the codec's error.
template <class T>
class CloudSaveHeader final : public CloudSaveHeaderBase, public ICloudSaveHeader<T> {
public:
    const std::optional<T>& Metadata() const override { return _metadata; }

    static std::shared_ptr<CloudSaveHeader> Create(const Platform::GameBackend::ApiStorageObject& object) {
        return Read<CloudSaveHeader>(object, true);
    }
    static void Describe(Platform::Members<CloudSaveHeader>& m) {
        DescribeBase(m);
        m.Field("Metadata", &CloudSaveHeader::_metadata);
    }

private:
    std::optional<T> _metadata;
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::CloudSaveHeader<void>);
