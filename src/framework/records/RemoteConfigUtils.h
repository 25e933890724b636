#pragma once
// Overlaying remote-configuration JSON on live settings objects (the hub and its sections).
//
// The target's member declaration (Describe) decides what the JSON can reach: a value replaces a
// scalar member, an object joins into a nested record member by member (creating it when the
// member holds none), an array or object for a list or map replaces it whole. Members the JSON
// does not name, names the target does not declare, and members left out of the declaration keep
// their values. A member may declare its own policy (Join, Replace, Append, or a custom merge);
// the game's settings declare none. Main thread.
#include <exception>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax::RemoteConfig {

namespace Detail {

template <class T>
concept Enumerable = requires(T& t) {
    std::begin(t);
    std::end(t);
};

/// Enumerable types a merge cannot empty: text, fixed-size arrays.
template <class T>
concept UnsupportedCollection = Enumerable<T> && (std::is_same_v<T, std::string> || !requires(T& t) { t.clear(); });

template <class T>
concept ClearableCollection = Enumerable<T> && !UnsupportedCollection<T>;

/// Targets that merge into their run-time type (the settings hub) rather than their static one.
template <class T>
concept SelfMerging = requires(T& target, const Platform::JsonValue& overlay) { target.MergeRemoteConfig(overlay); };

/// Exactly "", "{}" or "[]": nothing to merge. Any other text is merged, so "[ ]" empties a list.
bool IsTrivial(std::string_view json);
/// The document to merge: an object or an array. Malformed text, blank text and any other value
/// ("null" included) throw SerializationException.
Platform::JsonValue ParseOverlay(std::string_view json);
/// "Failed to apply remote config. See details below." as an error, then the error itself.
void LogFailure(const std::exception_ptr& error);
/// NotSupportedException "Type {name} cannot be used as a remote config target.".
[[noreturn]] void ThrowUnsupportedTarget(const std::string& typeFullName);

template <class T>
void Merge(const Platform::JsonValue& overlay, T& target) {
    if constexpr (SelfMerging<T>) {
        target.MergeRemoteConfig(overlay);
    } else if constexpr (Platform::DescribedRecord<T>) {
        // The descriptor merges in place, so records that cannot be copied (assets) work too.
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        Platform::RecordCodec<T>::MergeInPlace(overlay, target, ctx);
    } else {
        // Read aside and swapped in: replaced whole on success, untouched on error.
        Platform::RecordSerializer::Merge(overlay, target, Platform::MergePolicy::Replace);
    }
}

}  // namespace Detail

class RemoteConfigUtils {
public:
    /// Merges `json` into `target`. Throws ArgumentNullException "target" for a null target and
    /// NotSupportedException for an enumerable target that cannot be emptied (text, fixed arrays);
    /// every other failure (malformed text, a value of the wrong type) is logged, and the members
    /// merged before it keep their new values. "", "{}" and "[]" change nothing; a list or map
    /// target is replaced whole: "[1]" leaves [1], "[ ]" leaves it empty.
    template <class T>
    static void ApplyRemoteConfig(T* target, std::string_view json) {
        if (!target) throw Platform::ArgumentNullException("target");
        if (Detail::IsTrivial(json)) return;
        if constexpr (Detail::UnsupportedCollection<T>) {
            Detail::ThrowUnsupportedTarget(Platform::TypeName<T>());
        } else {
            try {
                Detail::Merge(Detail::ParseOverlay(json), *target);
            } catch (...) {
                Detail::LogFailure(std::current_exception());
            }
        }
    }

    /// Empties a list, set or map; leaves a target that is not enumerable (or null) alone. Throws
    /// NotSupportedException for an enumerable target that cannot be emptied.
    template <class T>
    static void TryClearCollection(T* target) {
        if constexpr (Detail::UnsupportedCollection<T>) {
            Detail::ThrowUnsupportedTarget(Platform::TypeName<T>());
        } else if constexpr (Detail::ClearableCollection<T>) {
            if (target) target->clear();
        }
    }
};

}  // namespace Wendax::RemoteConfig
