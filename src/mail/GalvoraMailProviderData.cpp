/*
 * Keeps the stored letter models and the two queues of unreported marks, with the searches and
 * edits the provider runs on them and the member names they are saved under.
 */
#include "mail/GalvoraMailProviderData.h"

#include <algorithm>

#include "platform/data/Members.h"

namespace Wendax::Mail {

// The pointer leads into the Letters vector and is good until that vector is replaced, cleared or
// resized.
GalvoraLetterModel* GalvoraMailProviderData::FindLetter(const std::string& id) {
    if (!Letters) return nullptr;
    for (auto& model : *Letters)
        if (model.Id() == id) return &model;
    return nullptr;
}

bool GalvoraMailProviderData::ContainsExpiredLetters() const {
    if (!Letters) return false;
    return std::any_of(Letters->begin(), Letters->end(),
                       [](const GalvoraLetterModel& model) { return LetterModelExtensions::IsExpired(model); });
}

// Appends at the end, so the order of marking is kept and the provider, which takes the front id,
// reports the oldest first.
bool GalvoraMailProviderData::Add(std::optional<std::vector<std::string>>& set, const std::string& id) {
    if (!set) set.emplace();
    if (std::find(set->begin(), set->end(), id) != set->end()) return false;
    set->push_back(id);
    return true;
}

bool GalvoraMailProviderData::Remove(std::optional<std::vector<std::string>>& set, const std::string& id) {
    if (!set) return false;
    auto at = std::find(set->begin(), set->end(), id);
    if (at == set->end()) return false;
    set->erase(at);
    // Removing "a" from ["a"] leaves no set rather than an empty one, so the member is omitted
    // when the record is written.
    if (set->empty()) set.reset();
    return true;
}

void GalvoraMailProviderData::Clear() {
    Letters.reset();
    LastResponseHash.reset();
    DeferredRead.reset();
    DeferredClaim.reset();
}

void GalvoraMailProviderData::Describe(Platform::Members<GalvoraMailProviderData>& m) {
    m.Field("Letters", &GalvoraMailProviderData::Letters).OmitWhenNone();
    m.Field("LastResponseHash", &GalvoraMailProviderData::LastResponseHash).OmitWhenNone();
    m.Field("DeferredRead", &GalvoraMailProviderData::DeferredRead).OmitWhenNone();
    m.Field("DeferredClaim", &GalvoraMailProviderData::DeferredClaim).OmitWhenNone();
}

}  // namespace Wendax::Mail

PLATFORM_RECORD_CODEC(Wendax::Mail::GalvoraMailProviderData);
