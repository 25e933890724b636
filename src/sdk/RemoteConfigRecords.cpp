/*
 * Binds each key of the configuration document to the struct member that holds its value, for the
 * six record types. Every Describe is one chained expression that hands pairs of key text and
 * pointer to member to a Platform::Members builder, so no reading code is written by hand for a
 * record. The codec lines at the end name the same six types as the extern lines of the header.
 * Nothing here holds state, and the default values come from the member initialisers in the
 * header, not from these lists.
 */
#include "sdk/RemoteConfigRecords.h"

#include "platform/data/Members.h"

namespace ZentrikSdk {

// Each Field call returns something on which Field can be called again, which is what makes the
// chain work. The pointer to member carries the member's type, so texts and integers use the same
// call. All four members here are std::string, so a crossed pair, such as the key "status" with
// &RCAdsPlaceDTO::type, would still compile and fill the wrong member.
void RCAdsPlaceDTO::Describe(Platform::Members<RCAdsPlaceDTO>& m) {
    m.Field("place", &RCAdsPlaceDTO::place)
        .Field("group", &RCAdsPlaceDTO::group)
        .Field("status", &RCAdsPlaceDTO::status)
        .Field("type", &RCAdsPlaceDTO::type);
}

// Only group is a text here; the other eight keys are 32-bit integers. The compiler does not
// compare a key literal with the member beside it. If skip_period_limit is renamed in the struct,
// its literal has to stay as it is, or documents that use the present key no longer fill the
// member.
void RCAdsGroupDTO::Describe(Platform::Members<RCAdsGroupDTO>& m) {
    m.Field("group", &RCAdsGroupDTO::group)
        .Field("skip_after_start", &RCAdsGroupDTO::skip_after_start)
        .Field("skip_after_first_app_start", &RCAdsGroupDTO::skip_after_first_app_start)
        .Field("skip_after_interstitial", &RCAdsGroupDTO::skip_after_interstitial)
        .Field("skip_after_rewarded", &RCAdsGroupDTO::skip_after_rewarded)
        .Field("skip_period_duration", &RCAdsGroupDTO::skip_period_duration)
        .Field("skip_period_limit", &RCAdsGroupDTO::skip_period_limit)
        .Field("force_impression_every", &RCAdsGroupDTO::force_impression_every)
        .Field("show_popup", &RCAdsGroupDTO::show_popup);
}

// The 39 entries follow the order of the struct, so the two lists can be checked side by side. A
// member that is added to the struct but not here still compiles and simply keeps its initialiser.
// Without the interstitial_timeout entry, for example, the value would stay 3 even for a document
// that sends 10.
void RCAdsSettingsDTO::Describe(Platform::Members<RCAdsSettingsDTO>& m) {
    m.Field("banner_placement", &RCAdsSettingsDTO::banner_placement)
        .Field("interstitial_placement", &RCAdsSettingsDTO::interstitial_placement)
        .Field("rewarded_placement", &RCAdsSettingsDTO::rewarded_placement)
        .Field("bidding_interstitial_placement", &RCAdsSettingsDTO::bidding_interstitial_placement)
        .Field("bidding_rewarded_placement", &RCAdsSettingsDTO::bidding_rewarded_placement)
        .Field("watchdog_interstitial", &RCAdsSettingsDTO::watchdog_interstitial)
        .Field("watchdog_rewarded", &RCAdsSettingsDTO::watchdog_rewarded)
        .Field("banner_disabled", &RCAdsSettingsDTO::banner_disabled)
        .Field("banner_bg_color", &RCAdsSettingsDTO::banner_bg_color)
        .Field("banner_bg_padding", &RCAdsSettingsDTO::banner_bg_padding)
        .Field("ping_events", &RCAdsSettingsDTO::ping_events)
        .Field("bidding_enabled", &RCAdsSettingsDTO::bidding_enabled)
        .Field("bidding_fb_enabled", &RCAdsSettingsDTO::bidding_fb_enabled)
        .Field("bidding_fb_app", &RCAdsSettingsDTO::bidding_fb_app)
        .Field("bidding_fb_interstitial", &RCAdsSettingsDTO::bidding_fb_interstitial)
        .Field("bidding_fb_rewarded", &RCAdsSettingsDTO::bidding_fb_rewarded)
        .Field("bidding_al_enabled", &RCAdsSettingsDTO::bidding_al_enabled)
        .Field("bidding_sp_enabled", &RCAdsSettingsDTO::bidding_sp_enabled)
        .Field("track_waterfall", &RCAdsSettingsDTO::track_waterfall)
        .Field("qormed_enabled", &RCAdsSettingsDTO::qormed_enabled)
        .Field("qormed_banner_id", &RCAdsSettingsDTO::qormed_banner_id)
        .Field("qormed_interstitial_id", &RCAdsSettingsDTO::qormed_interstitial_id)
        .Field("qormed_rewarded_id", &RCAdsSettingsDTO::qormed_rewarded_id)
        .Field("maxsdk_enabled", &RCAdsSettingsDTO::maxsdk_enabled)
        .Field("maxsdk_key", &RCAdsSettingsDTO::maxsdk_key)
        .Field("maxsdk_banner_id", &RCAdsSettingsDTO::maxsdk_banner_id)
        .Field("maxsdk_interstitial_id", &RCAdsSettingsDTO::maxsdk_interstitial_id)
        .Field("maxsdk_rewarded_id", &RCAdsSettingsDTO::maxsdk_rewarded_id)
        .Field("disabled_networks", &RCAdsSettingsDTO::disabled_networks)
        .Field("amazon_aps_enabled", &RCAdsSettingsDTO::amazon_aps_enabled)
        .Field("amazon_aps_app_id", &RCAdsSettingsDTO::amazon_aps_app_id)
        .Field("amazon_aps_banner_slot_id", &RCAdsSettingsDTO::amazon_aps_banner_slot_id)
        .Field("amazon_aps_banner_leader_slot_id", &RCAdsSettingsDTO::amazon_aps_banner_leader_slot_id)
        .Field("amazon_aps_inter_slot_id", &RCAdsSettingsDTO::amazon_aps_inter_slot_id)
        .Field("amazon_aps_rewarded_slot_id", &RCAdsSettingsDTO::amazon_aps_rewarded_slot_id)
        .Field("interstitial_timeout", &RCAdsSettingsDTO::interstitial_timeout)
        .Field("interstitial_timeout_hidden", &RCAdsSettingsDTO::interstitial_timeout_hidden)
        .Field("interstitial_noads_hidden", &RCAdsSettingsDTO::interstitial_noads_hidden)
        .Field("interstitial_autoshow_disabled", &RCAdsSettingsDTO::interstitial_autoshow_disabled);
}

// Of the 32 members only country, ip and hash are texts; the switches are bound as std::int32_t
// and not as bool. Names with opposite senses stand close together, such as disable_live_request
// and minimize_events_enabled, so a key has to be bound to a member with the same sense, or the
// switch would work in reverse.
void RCRuntimeDTO::Describe(Platform::Members<RCRuntimeDTO>& m) {
    m.Field("timestamp", &RCRuntimeDTO::timestamp)
        .Field("segment", &RCRuntimeDTO::segment)
        .Field("country", &RCRuntimeDTO::country)
        .Field("ip", &RCRuntimeDTO::ip)
        .Field("debug", &RCRuntimeDTO::debug)
        .Field("debug_mediation", &RCRuntimeDTO::debug_mediation)
        .Field("hash", &RCRuntimeDTO::hash)
        .Field("status", &RCRuntimeDTO::status)
        .Field("gdpr_applicable", &RCRuntimeDTO::gdpr_applicable)
        .Field("request_config_timeout", &RCRuntimeDTO::request_config_timeout)
        .Field("new_consent_ui_disabled", &RCRuntimeDTO::new_consent_ui_disabled)
        .Field("fps_tag_min_rate", &RCRuntimeDTO::fps_tag_min_rate)
        .Field("fps_tag_min_spikes", &RCRuntimeDTO::fps_tag_min_spikes)
        .Field("fps_tag_enabled", &RCRuntimeDTO::fps_tag_enabled)
        .Field("fps_optimisation_enable", &RCRuntimeDTO::fps_optimisation_enable)
        .Field("disable_rc_v2", &RCRuntimeDTO::disable_rc_v2)
        .Field("disable_imp_manager", &RCRuntimeDTO::disable_imp_manager)
        .Field("disable_cv_manager", &RCRuntimeDTO::disable_cv_manager)
        .Field("disable_fb_purchase_manager", &RCRuntimeDTO::disable_fb_purchase_manager)
        .Field("disable_settings_ping_events", &RCRuntimeDTO::disable_settings_ping_events)
        .Field("disable_firebase_ad_impression", &RCRuntimeDTO::disable_firebase_ad_impression)
        .Field("fb_purchase_ads_revenue", &RCRuntimeDTO::fb_purchase_ads_revenue)
        .Field("fb_purchase_ads_revenue_session", &RCRuntimeDTO::fb_purchase_ads_revenue_session)
        .Field("firebase_ad_impression_full_data", &RCRuntimeDTO::firebase_ad_impression_full_data)
        .Field("device_power_manager_disabled", &RCRuntimeDTO::device_power_manager_disabled)
        .Field("disable_new_interstitial_ads", &RCRuntimeDTO::disable_new_interstitial_ads)
        .Field("ads_free_memory_check_enabled", &RCRuntimeDTO::ads_free_memory_check_enabled)
        .Field("ads_free_memory_count", &RCRuntimeDTO::ads_free_memory_count)
        .Field("disable_live_request", &RCRuntimeDTO::disable_live_request)
        .Field("zt_performance_service_enabled", &RCRuntimeDTO::zt_performance_service_enabled)
        .Field("zt_age_verification_enabled", &RCRuntimeDTO::zt_age_verification_enabled)
        .Field("minimize_events_enabled", &RCRuntimeDTO::minimize_events_enabled);
}

// The key ping_events also occurs in RCAdsSettingsDTO. Members is typed by the record, so each
// list fills only its own struct and the two values stay independent.
void RCSettingsDTO::Describe(Platform::Members<RCSettingsDTO>& m) {
    m.Field("ping_events", &RCSettingsDTO::ping_events)
        .Field("anr_service_enabled", &RCSettingsDTO::anr_service_enabled)
        .Field("anr_service_timeout", &RCSettingsDTO::anr_service_timeout)
        .Field("anr_service_type", &RCSettingsDTO::anr_service_type);
}

// One code and 18 texts, all std::string, so the compiler cannot notice two swapped languages. The
// suffixes are two-letter language codes: text_uk is Ukrainian, not British English. A new
// language needs a member in the struct as well as an entry here.
void RCLocalizedMessagesDTO::Describe(Platform::Members<RCLocalizedMessagesDTO>& m) {
    m.Field("code", &RCLocalizedMessagesDTO::code)
        .Field("text_en", &RCLocalizedMessagesDTO::text_en)
        .Field("text_ru", &RCLocalizedMessagesDTO::text_ru)
        .Field("text_de", &RCLocalizedMessagesDTO::text_de)
        .Field("text_fr", &RCLocalizedMessagesDTO::text_fr)
        .Field("text_es", &RCLocalizedMessagesDTO::text_es)
        .Field("text_it", &RCLocalizedMessagesDTO::text_it)
        .Field("text_pt", &RCLocalizedMessagesDTO::text_pt)
        .Field("text_ja", &RCLocalizedMessagesDTO::text_ja)
        .Field("text_zh", &RCLocalizedMessagesDTO::text_zh)
        .Field("text_ko", &RCLocalizedMessagesDTO::text_ko)
        .Field("text_ar", &RCLocalizedMessagesDTO::text_ar)
        .Field("text_hi", &RCLocalizedMessagesDTO::text_hi)
        .Field("text_uk", &RCLocalizedMessagesDTO::text_uk)
        .Field("text_pl", &RCLocalizedMessagesDTO::text_pl)
        .Field("text_tr", &RCLocalizedMessagesDTO::text_tr)
        .Field("text_id", &RCLocalizedMessagesDTO::text_id)
        .Field("text_th", &RCLocalizedMessagesDTO::text_th)
        .Field("text_vi", &RCLocalizedMessagesDTO::text_vi);
}

}  // namespace ZentrikSdk

// These lines stand outside the namespace, so each type is written with its full name. The header
// lists the same six types with PLATFORM_EXTERN_RECORD_CODEC; when a record is added or removed,
// both lists have to change together.
PLATFORM_RECORD_CODEC(ZentrikSdk::RCAdsPlaceDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::RCAdsGroupDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::RCAdsSettingsDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::RCRuntimeDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::RCSettingsDTO);
PLATFORM_RECORD_CODEC(ZentrikSdk::RCLocalizedMessagesDTO);
