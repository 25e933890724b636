#pragma once
// A member converter for settings read from content: a value inside the member that does not fit
// its type is logged with its path and left out (a record's member then keeps its default, a
// list's entry is dropped), and the rest of the member reads. A member that does not fit as a
// whole keeps the value it had. Writing and the remote merge are the value's own: an overlay that
// does not fit fails as it always does.
//
//     m.Field("_iapStoreSettings", &IAPSettings::_iapStoreSettings, LenientConverter<IAPStoreSettings>{});
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/JsonValue.h"
#include "platform/data/ValueCodec.h"

namespace Game {

namespace LenientReading {

/// The member's document, read again after each value that does not fit is taken out of it.
class Attempts {
public:
    /// `base` is the path the read context had at the member.
    Attempts(Platform::JsonValue document, std::string base) : _document(std::move(document)), _base(std::move(base)) {}
    const Platform::JsonValue& Document() const { return _document; }
    /// Logs the error with the value's path in the member as it was given and takes the value out.
    /// False when the error names the whole member or nothing in it.
    bool LeaveOut(const Platform::SerializationException& error);

private:
    bool Remove(Platform::JsonValue& node, std::string_view path, std::string& given, bool& entry);

    Platform::JsonValue _document;
    std::string _base;
    // The entries taken out of each list so far, by their index as given, under the list's path as given.
    std::map<std::string, std::vector<std::size_t>> _removed;
};

}  // namespace LenientReading

template <class V>
struct LenientConverter : Platform::DefaultConverter<V> {
    void Read(Platform::ValueReader& reader, V& value, Platform::ReadContext& ctx) const {
        // Each failed attempt takes one value out, so the loop ends.
        LenientReading::Attempts attempts(reader.ReadDocument(), ctx.Path());
        for (;;) {
            V fresh{};
            try {
                Platform::DocumentReader attempt(attempts.Document(), ctx.Format());
                Platform::ValueCodec<V>::Read(attempt, fresh, ctx);
            } catch (const Platform::SerializationException& error) {
                if (attempts.LeaveOut(error)) continue;
                return;
            }
            value = std::move(fresh);
            return;
        }
    }
};

}  // namespace Game
