/*
 * Declares six plain data structs, each with public members and a static Describe that ties those
 * members to document keys. Starting values sit in the member initialisers, so a newly made record
 * already holds its defaults and reading a document only has to overwrite what the document names.
 * The Describe bodies are in the .cpp file, so this header needs Platform::Members only as a
 * reference parameter. No struct checks the range of a value; code that uses one has to do that.
 */
#pragma once
// The blocks of the publisher's configuration document. Members are read by exactly their names;
// members a document lacks keep these defaults. Integer switches use 1 for on, 0 for off.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"

namespace ZentrikSdk {

/// An ad placement.
struct RCAdsPlaceDTO {
    std::string place;
    std::string group;
    std::string status;
    std::string type;

    // Static, because the key list belongs to the type and no record object is needed to build it.
    static void Describe(Platform::Members<RCAdsPlaceDTO>& m);
};

/// A frequency group of placements.
struct RCAdsGroupDTO {
    std::string group;
    // The eight integers all start at 0, so a group that sends only its name has 0 in each of
    // them.
    std::int32_t skip_after_start = 0;
    std::int32_t skip_after_first_app_start = 0;
    std::int32_t skip_after_interstitial = 0;
    std::int32_t skip_after_rewarded = 0;
    std::int32_t skip_period_duration = 0;
    std::int32_t skip_period_limit = 0;
    std::int32_t force_impression_every = 0;
    std::int32_t show_popup = 0;

    static void Describe(Platform::Members<RCAdsGroupDTO>& m);
};

/// Ad network settings (read by the native SDK from its own copy).
struct RCAdsSettingsDTO {
    std::string banner_placement;
    std::string interstitial_placement;
    std::string rewarded_placement;
    std::string bidding_interstitial_placement;
    std::string bidding_rewarded_placement;
    std::int32_t watchdog_interstitial = 0;
    std::int32_t watchdog_rewarded = 0;
    std::int32_t banner_disabled = 0;
    std::string banner_bg_color;
    std::int32_t banner_bg_padding = 0;
    // A text, unlike the integer switches around it. RCSettingsDTO has a separate member of the
    // same name.
    std::string ping_events;
    std::int32_t bidding_enabled = 0;
    std::int32_t bidding_fb_enabled = 0;
    std::string bidding_fb_app;
    std::string bidding_fb_interstitial;
    std::string bidding_fb_rewarded;
    std::int32_t bidding_al_enabled = 0;
    std::int32_t bidding_sp_enabled = 0;
    std::int32_t track_waterfall = 0;
    std::int32_t qormed_enabled = 0;
    std::string qormed_banner_id;
    std::string qormed_interstitial_id;
    std::string qormed_rewarded_id;
    std::int32_t maxsdk_enabled = 0;
    std::string maxsdk_key;
    std::string maxsdk_banner_id;
    std::string maxsdk_interstitial_id;
    std::string maxsdk_rewarded_id;
    std::string disabled_networks;
    std::int32_t amazon_aps_enabled = 0;
    std::string amazon_aps_app_id;
    std::string amazon_aps_banner_slot_id;
    std::string amazon_aps_banner_leader_slot_id;
    std::string amazon_aps_inter_slot_id;
    std::string amazon_aps_rewarded_slot_id;
    // The only integer in this struct that does not start at 0. A document without the key gives 3
    // and one that sends 0 gives 0, but an explicit 3 cannot be told from a missing key.
    std::int32_t interstitial_timeout = 3;
    std::int32_t interstitial_timeout_hidden = 0;
    std::int32_t interstitial_noads_hidden = 0;
    std::int32_t interstitial_autoshow_disabled = 0;

    static void Describe(Platform::Members<RCAdsSettingsDTO>& m);
};

/// Run-time switches of the SDK and facts about this request.
struct RCRuntimeDTO {
    // Signed 32-bit, so the largest value is 2147483647; milliseconds since 1970 would not fit.
    std::int32_t timestamp = 0;
    std::int32_t segment = 0;
    std::string country;
    std::string ip;
    std::int32_t debug = 0;
    std::int32_t debug_mediation = 0;
    std::string hash;
    std::int32_t status = 1;
    std::int32_t gdpr_applicable = 0;
    std::int32_t request_config_timeout = 0;
    // On by default: a document has to send 0 to clear it.
    std::int32_t new_consent_ui_disabled = 1;
    // The three fps_tag members start at 20, 4 and 1. A document that sends only fps_tag_min_rate
    // as 30 therefore gives 30, 4 and 1.
    std::int32_t fps_tag_min_rate = 20;
    std::int32_t fps_tag_min_spikes = 4;
    std::int32_t fps_tag_enabled = 1;
    std::int32_t fps_optimisation_enable = 0;
    // The disable_ members read the other way round from the _enabled ones: the default 0 means
    // not disabled.
    std::int32_t disable_rc_v2 = 0;
    std::int32_t disable_imp_manager = 0;
    std::int32_t disable_cv_manager = 0;
    std::int32_t disable_fb_purchase_manager = 0;
    std::int32_t disable_settings_ping_events = 0;
    std::int32_t disable_firebase_ad_impression = 0;
    std::int32_t fb_purchase_ads_revenue = 1;
    std::int32_t fb_purchase_ads_revenue_session = 0;
    std::int32_t firebase_ad_impression_full_data = 0;
    std::int32_t device_power_manager_disabled = 0;
    std::int32_t disable_new_interstitial_ads = 0;
    std::int32_t ads_free_memory_check_enabled = 0;
    std::int32_t ads_free_memory_count = 0;
    std::int32_t disable_live_request = 0;
    std::int32_t zt_performance_service_enabled = 0;
    // Starts at 1, while zt_performance_service_enabled above starts at 0, so a missing key means
    // on for one and off for the other.
    std::int32_t zt_age_verification_enabled = 1;
    std::int32_t minimize_events_enabled = 0;

    static void Describe(Platform::Members<RCRuntimeDTO>& m);
};

/// SDK service settings.
struct RCSettingsDTO {
    std::string ping_events;
    std::int32_t anr_service_enabled = 0;
    std::int32_t anr_service_timeout = 0;
    std::int32_t anr_service_type = 0;

    static void Describe(Platform::Members<RCSettingsDTO>& m);
};

/// One text per language for a message code; records sharing a code are alternatives.
struct RCLocalizedMessagesDTO {
    std::string code;
    // A language that the record lacks stays an empty string, so code that picks a text has to
    // test for empty.
    std::string text_en;
    std::string text_ru;
    std::string text_de;
    std::string text_fr;
    std::string text_es;
    std::string text_it;
    std::string text_pt;
    std::string text_ja;
    std::string text_zh;
    std::string text_ko;
    std::string text_ar;
    std::string text_hi;
    std::string text_uk;
    std::string text_pl;
    std::string text_tr;
    std::string text_id;
    std::string text_th;
    std::string text_vi;

    static void Describe(Platform::Members<RCLocalizedMessagesDTO>& m);
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RCAdsPlaceDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RCAdsGroupDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RCAdsSettingsDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RCRuntimeDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RCSettingsDTO);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::RCLocalizedMessagesDTO);
