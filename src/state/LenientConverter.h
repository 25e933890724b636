#pragma once
// A member converter for settings read from content: a value inside the member that does not fit
// its type is logged with its path and left out (a record's member then keeps its default, a
// list's entry is dropped), and the rest of the member reads. A member that does not fit as a
// whole keeps the value it had. Writing and the remote merge are the value's own: an overlay that
// does not fit fails as it always does.
//
//     m.Field("_iapStoreSettings", &IAPSettings::_iapStoreSettings, LenientConverter<IAPStoreSettings>{});
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/JsonValue.h"
#include "platform/data/ValueCodec.h"

namespace Game {

namespace LenientReading {
/// Logs the error and takes the value it names out of `document`, the member read at `base` (the
/// path the read context had at it). False when the error names the whole member or nothing in it.
bool LeaveOut(Platform::JsonValue& document, const std::string& base, const Platform::SerializationException& error);
}  // namespace LenientReading

template <class V>
struct LenientConverter : Platform::DefaultConverter<V> {
    void Read(Platform::ValueReader& reader, V& value, Platform::ReadContext& ctx) const {
        // Each failed attempt takes one value out of the copy, so the loop ends.
        Platform::JsonValue document = reader.ReadDocument();
        const std::string base = ctx.Path();
        for (;;) {
            V fresh{};
            try {
                Platform::DocumentReader attempt(document, ctx.Format());
                Platform::ValueCodec<V>::Read(attempt, fresh, ctx);
            } catch (const Platform::SerializationException& error) {
                if (LenientReading::LeaveOut(document, base, error)) continue;
                return;
            }
            value = std::move(fresh);
            return;
        }
    }
};

}  // namespace Game
