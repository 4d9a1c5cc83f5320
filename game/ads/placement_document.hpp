/*
 * Describes the settings JSON as plain structs with compile-time key tables. Each fields() pairs a
 * JSON key with the member that receives it, and the JSON reader follows these tables from Root
 * through Placeholder down to AdType. parse_root starts from a default-built Root, so the member
 * initialisers are the values that remain wherever the text is silent. PlaceholderReader then
 * holds the finished Root, from which RVManager looks up placements and applySwitches takes the
 * global settings.
 */
#pragma once
// The placement document: one settings object per placement and four global objects, every
// setting with the default an absent key takes. Records carry fields only; PlaceholderReader
// reads them and the apply step copies the switches to their owners.

#include <string>
#include <tuple>

#include "engine/json/field.hpp"

// The "Network" codes. Each format reads codes other than its own as its documented fallback.
namespace network_code {
// Also the code of a format whose Network key is absent. It does not switch the format off:
// RVManager compares with admob alone, so a rewarded video with code 0 goes to the MAX unit.
inline constexpr int none = 0;
inline constexpr int max = 1;
inline constexpr int admob = 2;
inline constexpr int double_inter = 3;  // an interstitial served from the double-ad unit
}  // namespace network_code

// One format's settings. Which keys matter depends on the object holding them.
struct AdType {
  // Off unless the document says otherwise, so a placement missing from the document refuses its
  // rewarded video before its network is even looked at.
  bool Enabled = false;
  int Network = 0;
  bool DoubleAds = false;
  bool Adaptive = false;
  // applySwitches takes this from Configs.SimpleBanner, not from the BannerAds object or from a
  // placement.
  bool ExpandableBanner = false;
  int StartFromSession = 0;
  bool ShowOnLaunch = false;
  bool ShowOnResume = false;
  // Takes effect through OpenAds.OpenAd, the one slot applySwitches reads it from.
  bool PreLoadOpenAd = false;
  int LaunchOpenAdSessionNumber = 0;
  int ResumeOpenAdSessionNumber = 0;
  // The SDK switches reach the framework from Configs.Config. The same key inside a placement's
  // object is read into that object, but applySwitches does not look at it there.
  bool SDKEnableLogs = true;
  bool SDKDoubleBannerAds = true;
  bool SDKEnableQualityControl = false;
  int SDK_adTimerInter = 30;
  bool SDKEnableFirebaseLogs = true;
  // Whole number here, widened to float when it is applied: 7 becomes 7.0f.
  int SDKmaxWaitToShowOpenAd = 7;
  int UserReviewLevelNo = 7;
  bool SDKTestMode = false;
  bool SDKEnableNoInternetCheck = false;
  bool SDKEnableInAppReview = false;
  int ReviewDialogType = 2;
  bool EnableNativeAds = false;
  bool DisableSDKOnLowMemory = false;
  bool SendRevDataToBB = false;
  bool EnableQualityAdjuster = false;
  bool KeepCheckingQuality = false;
  bool LogAdRequests = false;
  bool LogBannerAdData = false;
  bool SDKEnableAdBreak = false;
  int SDKAdBreakTimer = 90;
  // The spelling is part of the document format, since the key string in fields() has to match the
  // served text letter for letter.
  bool byPassCutomRateUsDialog = true;
  // True by default, so a remotely applied document that omits the key still keeps the screen
  // awake; switching it off takes an explicit false.
  bool ScreenNeverSleep = true;
  bool SDKEnableForceUpdate = true;
  int SDKAdsCounterForTracking = 3;
  bool LogAFExtraEvents = false;

  // A new setting needs both a member with its default and an entry here; without the entry the
  // key in the document has no effect and the member keeps its initialiser. A member can be
  // renamed freely as long as its key string stays the same.
  static constexpr auto fields() {
    using engine::json::field;
    // The tuple's type is deduced because the entries differ in type: some point to bool members,
    // others to int members.
    return std::tuple{
        field("Enabled", &AdType::Enabled),
        field("Network", &AdType::Network),
        field("DoubleAds", &AdType::DoubleAds),
        field("Adaptive", &AdType::Adaptive),
        field("ExpandableBanner", &AdType::ExpandableBanner),
        field("StartFromSession", &AdType::StartFromSession),
        field("ShowOnLaunch", &AdType::ShowOnLaunch),
        field("ShowOnResume", &AdType::ShowOnResume),
        field("PreLoadOpenAd", &AdType::PreLoadOpenAd),
        field("LaunchOpenAdSessionNumber", &AdType::LaunchOpenAdSessionNumber),
        field("ResumeOpenAdSessionNumber", &AdType::ResumeOpenAdSessionNumber),
        field("SDKEnableLogs", &AdType::SDKEnableLogs),
        field("SDKDoubleBannerAds", &AdType::SDKDoubleBannerAds),
        field("SDKEnableQualityControl", &AdType::SDKEnableQualityControl),
        field("SDK_adTimerInter", &AdType::SDK_adTimerInter),
        field("SDKEnableFirebaseLogs", &AdType::SDKEnableFirebaseLogs),
        field("SDKmaxWaitToShowOpenAd", &AdType::SDKmaxWaitToShowOpenAd),
        field("UserReviewLevelNo", &AdType::UserReviewLevelNo),
        field("SDKTestMode", &AdType::SDKTestMode),
        field("SDKEnableNoInternetCheck", &AdType::SDKEnableNoInternetCheck),
        field("SDKEnableInAppReview", &AdType::SDKEnableInAppReview),
        field("ReviewDialogType", &AdType::ReviewDialogType),
        field("EnableNativeAds", &AdType::EnableNativeAds),
        field("DisableSDKOnLowMemory", &AdType::DisableSDKOnLowMemory),
        field("SendRevDataToBB", &AdType::SendRevDataToBB),
        field("EnableQualityAdjuster", &AdType::EnableQualityAdjuster),
        field("KeepCheckingQuality", &AdType::KeepCheckingQuality),
        field("LogAdRequests", &AdType::LogAdRequests),
        field("LogBannerAdData", &AdType::LogBannerAdData),
        field("SDKEnableAdBreak", &AdType::SDKEnableAdBreak),
        field("SDKAdBreakTimer", &AdType::SDKAdBreakTimer),
        field("byPassCutomRateUsDialog", &AdType::byPassCutomRateUsDialog),
        field("ScreenNeverSleep", &AdType::ScreenNeverSleep),
        field("SDKEnableForceUpdate", &AdType::SDKEnableForceUpdate),
        field("SDKAdsCounterForTracking", &AdType::SDKAdsCounterForTracking),
        field("LogAFExtraEvents", &AdType::LogAFExtraEvents),
    };
  }
};

// One shape serves placements and global objects alike, so each object has slots that its readers
// ignore. A rewarded show reads RV of a placement, while the apply step reads Config and
// SimpleBanner of Configs.
struct Placeholder {
  std::string Name;
  // Each slot carries its own Enabled and Network, so one placement can serve RV from AdMob with
  // code 2 and Inter from MAX with code 1.
  AdType Inter, RV, SimpleBanner, MedRect, OpenAd, RVInter, Config;

  static constexpr auto fields() {
    using engine::json::field;
    return std::tuple{
        field("Name", &Placeholder::Name),       field("Inter", &Placeholder::Inter),
        field("RV", &Placeholder::RV),           field("SimpleBanner", &Placeholder::SimpleBanner),
        field("MedRect", &Placeholder::MedRect), field("OpenAd", &Placeholder::OpenAd),
        field("RVInter", &Placeholder::RVInter), field("Config", &Placeholder::Config)};
  }
};

// The 13 placements in the order of Orvanta::Placeholders, then the four global objects. An
// absent object reads as one whose keys all have their defaults.
struct Root {
  // Positions run from 0 for Default to 12 for Shop. A placement added to the enum needs its
  // member at the same position here and in fields().
  Placeholder Default, Menu, Selection, Selection1, LevelComplete, LevelFailed, GamePlay, GamePlay1, AdBreak,
      Revive, Reward, SkipLevel, Shop;
  Placeholder BannerAds, OpenAds, RVInters, Configs;

  // Has to equal the number of entries before BannerAds in fields(): Default is entry 0, Shop
  // entry 12, and entry 13 is the first global object.
  static constexpr int placement_count = 13;

  static constexpr auto fields() {
    using engine::json::field;
    // Listed in the same order as the members, placements first, so that an entry's position below
    // placement_count is also its placement's enum value.
    return std::tuple{field("Default", &Root::Default),
                      field("Menu", &Root::Menu),
                      field("Selection", &Root::Selection),
                      field("Selection1", &Root::Selection1),
                      field("LevelComplete", &Root::LevelComplete),
                      field("LevelFailed", &Root::LevelFailed),
                      field("GamePlay", &Root::GamePlay),
                      field("GamePlay1", &Root::GamePlay1),
                      field("AdBreak", &Root::AdBreak),
                      field("Revive", &Root::Revive),
                      field("Reward", &Root::Reward),
                      field("SkipLevel", &Root::SkipLevel),
                      field("Shop", &Root::Shop),
                      field("BannerAds", &Root::BannerAds),
                      field("OpenAds", &Root::OpenAds),
                      field("RVInters", &Root::RVInters),
                      field("Configs", &Root::Configs)};
  }
};

// The one-day ad-revenue thresholds, in US dollars per user. Read into floats as served.
struct LTVData {
  // Zero stands for a threshold the record left out: a record holding just the Top10 key still
  // parses and leaves the other four at 0.
  float AdLTV_OneDay_Top10Percent = 0;
  float AdLTV_OneDay_Top20Percent = 0;
  float AdLTV_OneDay_Top30Percent = 0;
  float AdLTV_OneDay_Top40Percent = 0;
  float AdLTV_OneDay_Top50Percent = 0;

  static constexpr auto fields() {
    using engine::json::field;
    return std::tuple{field("AdLTV_OneDay_Top10Percent", &LTVData::AdLTV_OneDay_Top10Percent),
                      field("AdLTV_OneDay_Top20Percent", &LTVData::AdLTV_OneDay_Top20Percent),
                      field("AdLTV_OneDay_Top30Percent", &LTVData::AdLTV_OneDay_Top30Percent),
                      field("AdLTV_OneDay_Top40Percent", &LTVData::AdLTV_OneDay_Top40Percent),
                      field("AdLTV_OneDay_Top50Percent", &LTVData::AdLTV_OneDay_Top50Percent)};
  }
};

// The outer object around the thresholds. Read through this table, a missing record would look
// like five zeros; parse_ltv therefore finds the ltvjson key itself and reads LTVData directly, so
// that it can report none.
struct RootObject {
  LTVData ltvjson;
  static constexpr auto fields() { return std::tuple{engine::json::field("ltvjson", &RootObject::ltvjson)}; }
};
