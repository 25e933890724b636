/*
 * Ties the save's C++ members to the element names they have in the stored document. Describe is
 * the entry point: it adds the base record's members, then passes the same member list through
 * three private helpers, for the game's own values, the feature sub-records and the elements kept
 * mostly for old documents. The quoted strings are the stored format, so renaming a C++ member is
 * harmless while changing its string cuts existing saves off from their value.
 */
#include "state/GameSaveData.h"

#include "platform/data/Members.h"

// The save's member list and its codec. Each sub-record compiles its own codec in its own file,
// so a feature that adds a sub-record adds one line here.
namespace Game {

// A member that no helper lists is not stored. LevelSource, _emptyHouseData, _unfinishedHouses and
// _startingCurrenciesGranted are left out on purpose, as they matter only to the current run.
void GameSaveData::Describe(Platform::Members<GameSaveData>& m) {
    // Without this the members WenGameSaveData describes for itself would be missing from the
    // game's record.
    m.Base<WenGameSaveData>();
    DescribeGameMembers(m);
    DescribeSubRecords(m);
    DescribeUnusedMembers(m);
}

// Being a static member lets this take pointers to private fields such as _level. An element
// absent from a document leaves the constructor's default, so one without "LevelNumber" loads as
// level 1. DataVersion must stay listed: its default is 6, so an older document whose version was
// not read would pass for a current one.
void GameSaveData::DescribeGameMembers(Platform::Members<GameSaveData>& m) {
    using S = GameSaveData;
    m.Field("IsSSAOEnabled", &S::IsSSAOEnabled)
        .Field("IsUserChooseSSAO", &S::IsUserChooseSSAO)
        .Field("LevelNumber", &S::LevelNumber)
        .Field("LevelName", &S::LevelName)
        .Field("LevelType", &S::LevelType)
        .Field("LevelRewardAmount", &S::LevelRewardAmount)
        .Field("CompletedLevelsCount", &S::CompletedLevelsCount)
        .Field("WatchedRewardedVideoCount", &S::WatchedRewardedVideoCount)
        .Field("HasReviewRequests", &S::HasReviewRequests)
        .Field("NextMoneyBonusTimestamp", &S::NextMoneyBonusTimestamp)
        .Field("IsFreeGemsClaimed", &S::IsFreeGemsClaimed)
        .Field("IsThirdStartTutorialShowed", &S::IsThirdStartTutorialShowed)
        .Field("StuffRewardProgression", &S::StuffRewardProgression)
        .Field("GiftRewardNumber", &S::GiftRewardNumber)
        .Field("GiftRewardProgression", &S::GiftRewardProgression)
        .Field("CurrentRewardAvailableAdsCount", &S::CurrentRewardAvailableAdsCount)
        .Field("LevelRewardIndex", &S::LevelRewardIndex)
        .Field("StoreScreenOpeningCount", &S::StoreScreenOpeningCount)
        .Field("ShownPredefinedDesigns", &S::ShownPredefinedDesigns)
        .Field("_cloudSaveInstanceId", &S::_cloudSaveInstanceId)
        .Field("IsCloudSaveActivated", &S::IsCloudSaveActivated)
        .Field("IsCloudSaveFirstSyncRequired", &S::IsCloudSaveFirstSyncRequired)
        .Field("IsCloudSaveChangedManually", &S::IsCloudSaveChangedManually)
        .Field("CloudSaveTime", &S::CloudSaveTime)
        .Field("DataVersion", &S::DataVersion)
        .Field("_tutorials", &S::_tutorials)
        .Field("_level", &S::_level)
        .Field("_liveopsLevels", &S::_liveopsLevels)
        .Field("_houseLevels", &S::_houseLevels)
        .Field("_iapProductsData", &S::_iapProductsData);
}

// Each of these is a whole record nested under one element. An older document that lacks the
// element still loads, with the sub-record in its default state.
void GameSaveData::DescribeSubRecords(Platform::Members<GameSaveData>& m) {
    using S = GameSaveData;
    m.Field("EnergySaveData", &S::EnergySaveData)
        .Field("ProgressData", &S::ProgressData)
        .Field("RenewableCurrenciesData", &S::RenewableCurrenciesData)
        .Field("CurrencyPackTransfersData", &S::CurrencyPackTransfersData)
        .Field("VotingSaveData", &S::VotingSaveData)
        .Field("ProfileData", &S::ProfileData)
        .Field("LocalizationServiceData", &S::LocalizationServiceData)
        .Field("LiveOps", &S::LiveOps)
        .Field("AdsInformationPopupSaveData", &S::AdsInformationPopupSaveData)
        .Field("MissionsData", &S::MissionsData)
        .Field("NarrativeData", &S::NarrativeData)
        .Field("GameEventsData", &S::GameEventsData)
        .Field("RecyclingData", &S::RecyclingData)
        .Field("HouseOffersData", &S::HouseOffersData)
        .Field("MapData", &S::MapData)
        .Field("StoreOffersData", &S::StoreOffersData)
        .Field("RedecorSaveData", &S::RedecorSaveData)
        .Field("Inventory", &S::Inventory);
}

// Not everything here is dead: the version-5 migration reads FreeHintsUsed and FreeSkipsUsed, and
// the developer console reads CompletedEvents. Dropping a line would lose that element's value at
// the next save. Some strings keep the leading underscore of the field and others do not, as
// "_levelsStars" beside "PartnerID", so they can't be derived from the field names.
void GameSaveData::DescribeUnusedMembers(Platform::Members<GameSaveData>& m) {
    using S = GameSaveData;
    m.Field("FreeHintsUsed", &S::FreeHintsUsed)
        .Field("FreeSkipsUsed", &S::FreeSkipsUsed)
        .Field("LastLevelStoreGemsForAds", &S::_lastLevelStoreGemsForAds)
        .Field("IsFreeBucksClaimed", &S::_isFreeBucksClaimed)
        .Field("GiftProgressionIndex", &S::_giftProgressionIndex)
        .Field("GiftProgressionStep", &S::_giftProgressionStep)
        .Field("PredefinedGiftRewardIndex", &S::_predefinedGiftRewardIndex)
        .Field("GiftRewardIndex", &S::_giftRewardIndex)
        .Field("LastGiftRewardType", &S::_lastGiftRewardType)
        .Field("CurrentRewardRefreshAdsLimitDateTime", &S::_currentRewardRefreshAdsLimitDateTime)
        .Field("PartnerID", &S::_partnerID)
        .Field("PartnerCandidate1ID", &S::_partnerCandidate1ID)
        .Field("PartnerCandidate2ID", &S::_partnerCandidate2ID)
        .Field("NeedToShowMigrationScreen", &S::_needToShowMigrationScreen)
        .Field("CompletedEvents", &S::CompletedEvents)
        .Field("ProposedEvents", &S::_proposedEvents)
        .Field("_levelRewardObjects", &S::_levelRewardObjects)
        .Field("_customizeRewardedWasShown", &S::_customizeRewardedWasShown)
        .Field("_levelsStars", &S::_levelsStars)
        .Field("_alreadyGotMoneyForPacking", &S::_alreadyGotMoneyForPacking);
}

}  // namespace Game

// Matches the extern codec line in the header, and stands outside the namespace, hence the
// qualified name.
PLATFORM_RECORD_CODEC(Game::GameSaveData);
