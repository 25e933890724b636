#pragma once
// The blocks of the publisher's configuration document. Members are read by exactly their names;
// members a document lacks keep these defaults. Integer switches use 1 for on, 0 for off.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Members.h"

namespace ZentrikSdk {

/// An ad placement.
struct RCAdsPlaceDTO {
    std::string place;
    std::string group;
    std::string status;
    std::string type;

    static void Describe(Platform::Members<RCAdsPlaceDTO>& m) {
        m.Field("place", &RCAdsPlaceDTO::place)
            .Field("group", &RCAdsPlaceDTO::group)
            .Field("status", &RCAdsPlaceDTO::status)
            .Field("type", &RCAdsPlaceDTO::type);
    }
};

/// A frequency group of placements.
struct RCAdsGroupDTO {
    std::string group;
    std::int32_t skip_after_start = 0;
    std::int32_t skip_after_first_app_start = 0;
    std::int32_t skip_after_interstitial = 0;
    std::int32_t skip_after_rewarded = 0;
    std::int32_t skip_period_duration = 0;
    std::int32_t skip_period_limit = 0;
    std::int32_t force_impression_every = 0;
    std::int32_t show_popup = 0;

    static void Describe(Platform::Members<RCAdsGroupDTO>& m) {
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
    std::int32_t interstitial_timeout = 3;
    std::int32_t interstitial_timeout_hidden = 0;
    std::int32_t interstitial_noads_hidden = 0;
    std::int32_t interstitial_autoshow_disabled = 0;

    static void Describe(Platform::Members<RCAdsSettingsDTO>& m) {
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
};

/// Run-time switches of the SDK and facts about this request.
struct RCRuntimeDTO {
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
    std::int32_t new_consent_ui_disabled = 1;
    std::int32_t fps_tag_min_rate = 20;
    std::int32_t fps_tag_min_spikes = 4;
    std::int32_t fps_tag_enabled = 1;
    std::int32_t fps_optimisation_enable = 0;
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
    std::int32_t zt_age_verification_enabled = 1;
    std::int32_t minimize_events_enabled = 0;

    static void Describe(Platform::Members<RCRuntimeDTO>& m) {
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
};

/// SDK service settings.
struct RCSettingsDTO {
    std::string ping_events;
    std::int32_t anr_service_enabled = 0;
    std::int32_t anr_service_timeout = 0;
    std::int32_t anr_service_type = 0;

    static void Describe(Platform::Members<RCSettingsDTO>& m) {
        m.Field("ping_events", &RCSettingsDTO::ping_events)
            .Field("anr_service_enabled", &RCSettingsDTO::anr_service_enabled)
            .Field("anr_service_timeout", &RCSettingsDTO::anr_service_timeout)
            .Field("anr_service_type", &RCSettingsDTO::anr_service_type);
    }
};

/// One text per language for a message code; records sharing a code are alternatives.
struct RCLocalizedMessagesDTO {
    std::string code;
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

    static void Describe(Platform::Members<RCLocalizedMessagesDTO>& m) {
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
};

}  // namespace ZentrikSdk
