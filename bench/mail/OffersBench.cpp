// The offers service's work on 1,000 offers, as a provider meets it after a fetch:
//  - MergeRecords: the merge of 1,000 offer records into 1,000 held offers, half of them with new
//    hashes (rebuilt through the factory), the rest kept; held to 2 ms.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <string>

#include "bench/support/RatioReport.h"
#include "mail/offers/Offer.h"
#include "mail/offers/OfferModel.h"
#include "mail/offers/OffersCollection.h"
#include "mail/offers/OffersServiceUtils.h"
#include "platform/data/JsonText.h"
#include "platform/runtime/FrameLoop.h"

namespace {

using namespace Wendax::Offers;

// Sizes both sides of the merge, since the held offers are built from the same models. The 2 ms
// limit in main goes with this count.
constexpr int Offers = 1000;

/// An offer as a provider makes it from its record.
class BenchOffer final : public Offer {
public:
    explicit BenchOffer(const IOfferModel& model)
        : Offer(model.Id(), model.Hash(), model.Type(), model.StartTime(), model.EndTime()), _data(model.Data()) {}
    bool IsValid() const override { return true; }

private:
    Platform::JsonValue _data;
};

std::list<OfferModel> MakeModels() {
    std::list<OfferModel> models;
    const auto data = Platform::JsonText::Parse(R"({"Price":4.99,"Rewards":[{"Id":"Gems","Value":250}]})");
    for (int i = 0; i < Offers; ++i) {
        OfferModel model;
        model.SetId("offer-" + std::to_string(i));
        model.SetType(OfferType::Simple);
        // Start times step by one minute, from 00:00 for offer-0 to 16:39 on the same day for
        // offer-999, so no two records share one and they all start before the common end.
        model.SetStartTime(Platform::DateTime(2026, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc).AddMinutes(i));
        model.SetEndTime(Platform::DateTime(2026, 2, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
        model.SetData(data);
        // Set last, because GenerateHash is handed the model itself and can see only the fields
        // filled in by then.
        model.SetHash(OffersServiceUtils::GenerateHash(model));
        models.push_back(std::move(model));
    }
    return models;
}

void MergeRecords(benchmark::State& state) {
    auto models = MakeModels();
    OffersCollection<IOffer> held;
    // The held offers are made before the hashes below change, so they are built with the
    // generated ones.
    for (const auto& model : models) held.Add(std::make_shared<BenchOffer>(model));
    int i = 0;
    // Even positions change: offer-0 gets "new-offer-0", offer-1 keeps its hash, and 500 of the
    // 1,000 differ. The id in the new hash keeps the hashes distinct.
    for (auto& model : models)
        if (i++ % 2 == 0) model.SetHash("new-" + model.Id());
    auto factory = [](const IOfferModel& model) -> OfferPtr { return std::make_shared<BenchOffer>(model); };
    std::size_t changed = 0;
    for (auto _ : state) {
        // A fresh dictionary and a fresh target in each pass keep one merge's results out of the
        // next. Building both counts towards the measured time.
        auto oldOffers = OffersServiceUtils::CreateOffersDictionary(&held);
        OffersCollection<IOffer> next;
        auto result = OffersServiceUtils::MergeOffers(models, oldOffers, next, factory, nullptr, nullptr);
        // Cleared in each pass, so the counter reports the changes of one merge and not a sum that
        // grows with the iterations.
        changed = 0;
        for (const auto& item : result->Items()) changed += item.Status() == OfferSyncStatus::Changed ? 1 : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["changed"] = static_cast<double>(changed);
}

}  // namespace

int main(int argc, char** argv) {
    Platform::FrameLoop::Reset(true);
    BenchSupport::Repeated(benchmark::RegisterBenchmark("MergeRecords", MergeRecords)->Unit(benchmark::kMillisecond));
    return BenchSupport::RunWithRatios(argc, argv, {}, {{"MergeRecords", "", 2.0}});
}
