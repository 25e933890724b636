#pragma once
// A record's codec compiled once, in the record's own .cpp. After the record in its header (at
// global scope):
//     PLATFORM_EXTERN_RECORD_CODEC(Game::EnergySaveData);
// and in its .cpp, where Describe is defined:
//     PLATFORM_RECORD_CODEC(Game::EnergySaveData);
// Every file that sees the header then calls that one codec (the member list Describe builds, and
// the record's writing, reading and merging as a value) instead of compiling its own, so a record
// that holds others compiles only its own members. A record without the pair compiles its codec
// wherever it is used. This header is light on purpose: a record header that needs nothing else of
// the JSON library includes only it, and its .cpp includes platform/data/Members.h.
#include <cstdint>

#include "platform/data/JsonValueFwd.h"

namespace Platform {

template <class T>
class Members;
template <class T>
class RecordDescriptor;
class ValueWriter;
class ValueReader;
class ReadContext;
enum class MergePolicy : std::int32_t;

/// The codec of record T as a value (defined in RecordDescriptor.h); ValueCodec<T> calls it.
template <class T>
struct RecordCodec {
    /// Built from T::Describe on first use (thread-safe). Throws InvalidOperationException when
    /// Describe declares a name twice.
    static const RecordDescriptor<T>& Descriptor();
    static void Write(const T& record, ValueWriter& writer);
    /// Reads into the existing record member by member; a null resets it to a fresh one.
    static void Read(ValueReader& reader, T& record, ReadContext& ctx);
    static void Merge(const JsonValue& json, T& record, ReadContext& ctx, MergePolicy policy);
    /// The descriptor's own passes on a live record, for records that are never made afresh (the
    /// settings hub, assets): the members the document names, an error for anything but an object.
    static void ReadInPlace(const JsonValue& document, T& record, ReadContext& ctx);
    static void MergeInPlace(const JsonValue& overlay, T& record, ReadContext& ctx);
};

}  // namespace Platform

#define PLATFORM_EXTERN_RECORD_CODEC(...) extern template struct ::Platform::RecordCodec<__VA_ARGS__>
#define PLATFORM_RECORD_CODEC(...) template struct ::Platform::RecordCodec<__VA_ARGS__>
