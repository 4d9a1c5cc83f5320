#pragma once
// The facade of the in-house ad framework: game code asks it for ads at a placement, and it
// forwards analytics and remote-configuration calls to their owners. It lives for the whole run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/ads/buffered_ad_data.hpp"
#include "game/services/enum_names.hpp"
#include "game/services/firebase_manager.hpp"

namespace engine {
class GameObject;
class Scene;
class SceneLoad;
}  // namespace engine

class Orvanta : public engine::Component {
 public:
  enum class Placeholders {
    Default,
    Menu,
    Selection,
    Selection1,
    LevelComplete,
    LevelFailed,
    GamePlay,
    GamePlay1,
    AdBreak,
    Revive,
    Reward,
    SkipLevel,
    Shop
  };
  using AdData = BasicAdData<Placeholders>;
  // Banner sizes and anchors of the two networks.
  enum class AdmobAdSize { Banner, AdaptiveBanner, MediumRectangle };
  enum class AdmobAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
  enum class MaxBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
  };

  using Callback = std::function<void()>;

  static constexpr const char* sdkVersion = "Orvanta_5.0.1";

  // The live facade; a bare one is made (and kept across scene changes) when none exists.
  static Orvanta& Instance();
  static Orvanta* instance_or_null();

  // Framework log: "Orvanta: " + msg while logs are on.
  void log(const std::string& msg);
  void LogException(const std::string& msg);
  void _ShowAndroidToastMessage(const std::string& message);

  // Ads. Full-screen formats pass the facade's checks and their manager's; banners are logged.
  bool ShowInterestitial(Placeholders placeHolderName, const std::string& subPlaceholder,
                         Callback interAdClosed = {});
  void showRewardedVideoAds(Placeholders placeHolderName, const std::string& subPlaceholder,
                            Callback rewardedAdCompleted, Callback rewardedFailedCallback = {});
  void showRVInter(Placeholders placeHolderName, const std::string& subPlaceholder,
                   Callback rewardedAdCompleted, Callback rewardedFailedCallback = {});
  void ShowBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                  AdmobAdSize AdmobAdsize = AdmobAdSize::Banner,
                  AdmobAdPosition AdmobAdPosition = AdmobAdPosition::Bottom,
                  MaxBannerPosition bannerPosition = MaxBannerPosition::BottomCenter,
                  bool isBannerExpandable = false);
  void showBigBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                     AdmobAdPosition AdmobAdPosition = AdmobAdPosition::Bottom,
                     MaxBannerPosition bannerPosition = MaxBannerPosition::BottomCenter);
  void hideBanner();
  void hideBigBanner();
  // Around an app-open ad: the banners up are hidden and remembered, then shown again as they were.
  void hideBannersForOpenAd();
  void restoreBannersAfterOpenAd();
  // The standard banner of the current placement, at the size, anchors and collapsibility the
  // networks last had.
  void showRememberedBanner();
  bool isInterestitialAvailable(Placeholders placeholder, bool loadNewRV = true);
  bool isRewardedVideoAvailable(Placeholders placeholder, bool loadNewInter = true);
  bool isRewardedInterestitialAvailble();
  bool ShowRateUsDialog(int currentGameLevel);
  void openReviewDialogByGoogle();
  void setUserReviewValue(int value);
  int getUserReviewValue() const;
  bool isSDKInitialized() const { return AdsSDKInitialized; }
  bool checkForInternetOnly() const;
  int getSessionNumber() const { return SDKsessionNumber; }
  // The game's one initialisation call of a run: makes the facade ready for show requests; the
  // networks themselves start after remote configuration.
  void initOrvanta(AdmobAdPosition AdmobBannerPosition, MaxBannerPosition bannerPosition,
                   bool isDefaultBannerAdaptive);
  void setSDKInitCallback(Callback sdkInitCallBack) { sdkInitCallback = std::move(sdkInitCallBack); }
  // The first loads of every full-screen format the placement document uses.
  void preloadFullScreenAds();
  void pauseOpenAdsTemporarily();
  // The pause ends 15 s of game time after the last of these, never earlier.
  void enableOpenAdsWhichWereTemporarilyPaused();
  bool isOpenAdsPaused() const { return pauseOpenAds; }
  bool getIfOpenAdsArePaused() const { return pauseOpenAds; }
  void setAdBreakCallBack(Callback YourAdBreakFuntion, bool runOnlyOnce);
  void stopAdBreakLogic();

  // Analytics, forwarded unchanged.
  void logEvent(const std::string& eventName);
  void logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                        const std::string& parameterValue);
  void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                     long parameterValue);
  void logLevelProgression(
      FirebaseManager::LevelStatus levelStatus, FirebaseManager::LevelType levelType, int LevelNumber,
      FirebaseManager::LevelFailReason levelFailReason = FirebaseManager::LevelFailReason::NotApplicable);
  void logPowerUpUsage(FirebaseManager::PowerUpNames PowerUpNameStanderdized,
                       const std::string& powerUpNameAsPerGame);

  // Remote values, forwarded.
  long getRemoteLong(const std::string& key, long DefaultValue);
  bool getRemoteValuebool(const std::string& key, bool DefaultValue);
  double getValueDouble(const std::string& key, double DefaultValue);
  std::string getValueString(const std::string& key, const std::string& DefaultValue);

  // The game's remote-value hooks.
  void setFirebaseRemoteFuntionsForGameLogic(FirebaseManager::CustomDefaultsHook customRemoteValuesFuntion,
                                             FirebaseManager::PullHook PullGameLogicRemoteFuntion);
  void setByteFuntionsForGameLogic(Callback PullGameLogicRemoteFuntion);
  // Run once, when the main menu is set: switches ByteBrew and AppsFlyer on and sends the revenue
  // kept back until then.
  void EnableByteBrewAndAppsFlyer();
  bool isMainMenuSet() const { return analytics_enabled_; }

  // The player's running ad value. A hand-over is added on the next frame; a second one within a
  // frame replaces the first.
  void updateUserLevelLTV(double value, const std::string& format);
  void updateUserLevelLTVOnMainThread();
  void LogTcpaFirebaseAdRevenueEvent(double previousAdsLTV, double currentAdsLTV, const std::string& format);
  void setBufferDataObjs(AdData obj);
  void pushBufferData();

  // Requests the remote-configuration start; the next frame begins it, once per run.
  void StartFirebaseInitializations();
  // The tracking-permission answer; any status but 100 starts remote configuration.
  void ATTStatusRecieved(int status);
  // Begins the launch road of the app-open ads, once per run: the first call wins.
  void StartOpenAdLogic(const std::string& msg);
  // Remote configuration that never completes still starts the launch road, 5 s after this.
  void startFirebaseBackupCoroutine();
  bool getShowMultipleOpenAds();
  void enabelRVInterAds();
  bool isSceneMainMenu() const;
  // Lets the held main-menu load activate; `place` names the caller in the log.
  void setMainmenuScene(const std::string& place);
  bool checkForNoInternetDialog();
  // Closes the no-internet dialog and lets the game clock run at normal speed again.
  void disableNoInternetDialog();

  bool getEnableLogs() const { return EnableLogs; }
  void setEnableLogs(bool on) { EnableLogs = on; }
  bool getenableFirebaseLogs() const { return enableFirebaseLogs; }
  void setenableFirebaseLogs(bool on) { enableFirebaseLogs = on; }

  // Editor settings.
  std::string SplashSceneName = "SplashScene";
  std::string MainMenuSceneName = "GamePlay";
  bool EnableByteBrew = true;
  bool EnableAppsflyer = true;
  bool isChildDirected = false;
  engine::Ref<engine::GameObject> ByteBrewHelperObj;
  engine::Ref<engine::GameObject> AppsFlyerObj;
  engine::Ref<engine::GameObject> NoInternetDialog;
  // Ad-unit identifiers; test mode swaps the AdMob ones for the network's sample units.
  std::string AdmobOpenAdID = "findables-admob-openad";
  std::string AdmobBannerID = "findables-admob-banner";
  std::string AdmobBigBannerID = "findables-admob-mrec";
  std::string AdmobInterID = "findables-admob-inter";
  std::string AdmobRVideoID = "findables-admob-rewarded";
  std::string AdmobRVInterID = "findables-admob-rvinter";
  std::string ApplovoinInterestitialUnitID = "findables-max-inter";
  std::string ApplovoinInterestitialUnitIDWithoutAdmob = "findables-max-inter-double";
  std::string ApplovoinRewardedVideoUnitID = "findables-max-rewarded";
  std::string ApplovinBannerUnitID = "findables-max-banner";
  std::string ApplovinBigBannerUnitID = "findables-max-mrec";

  // Switches of the placement document, at their creation values.
  bool EnableLogs = true;
  bool DoubleBannerAds = true;
  bool EnableNoInternetCheck = false;
  bool EnableQualityControl = false;
  int adTimerInter = 0;
  bool enableFirebaseLogs = true;
  float maxWaitToShowOpenAd = 10;
  int UserReviewLevelNo = 3;
  bool isTestModeEnabled = false;
  bool EnableForceUpdate = true;
  bool EnableAdBreak = false;
  int AdBreakTimer = 60;
  bool byPassCutomRateUsDialog = false;
  bool LogAFExtraEvents = false;

  // Start-up state.
  std::shared_ptr<engine::SceneLoad> SceneSwitchasyncOperation;
  std::string currentActiveSceneName;
  engine::UtcSeconds SDKStartTime{};
  engine::RoutineId CR_FailSafeForConsent;
  bool ConsentFailSafeApplied = false;
  // The player declined consent: the run goes on without ad networks.
  bool adRequestsForbidden = false;
  bool runOnce = false;
  bool StartFirebaseInitialization = false;
  bool flg_openGoogleReviewDialog = false;
  bool EnableBannerOnInit = false;
  Callback sdkInitCallback;
  AdmobAdPosition AdmobBannerAnchor = AdmobAdPosition::Bottom;
  AdmobAdSize AdmobBannerSize = AdmobAdSize::Banner;
  MaxBannerPosition MaxBannerAnchor = MaxBannerPosition::BottomCenter;

  // App-open state.
  Placeholders Placeholder_OpenAd = Placeholders::Default;
  engine::Ref<engine::GameObject> OpenAdBG;
  std::string ApplovinOpenAdID = "findables-max-openad";
  int FocusCounter = 0;

  // Run-time state.
  int UserDayPlayingTheGame = 0;
  // Basis of the interstitial cool-down.
  engine::UtcSeconds lastAdShownTime{};
  // A full-screen ad has reported revenue and not yet closed.
  bool AdShowingAtTheMoment = false;
  int SDKsessionNumber = 0;
  bool logNoInternetOnceOnly = true;
  bool AdsSDKInitialized = false;
  bool SDKInitCallSent = false;
  bool pauseOpenAds = false;
  bool logOnce = true;
  Callback byteBrewHelperRemoteFuntion;
  Callback adBreakCallBack;
  bool callByteBrewRemoteOnce = false;

  // Banner bookkeeping: what is up, what was asked to hide since, and what an app-open ad hid.
  bool bannerBeingShown = false;
  bool BigbannerBeingShown = false;
  bool bannerHideCallSent = false;
  bool bigBannerHideCallSent = false;
  bool bannerCalledBeforeInit = false;
  bool isBannerClicked = false;
  bool OpenAdCheck_BannerBeingShown = false;
  bool OpenAdCheck_BigBannerBeingShown = false;
  bool mBannerExpandable = false;

  std::vector<AdData> adDataList;
  double previousOnedayAdRevenueCache = 0;
  double AdRevenueByFormat = 0;
  std::string AdFormat;
  double userLevelLTV = 0;
  bool logLTV = false;
  std::string thresholdEventName;

  Placeholders Placeholder_Banner = Placeholders::Default;
  Placeholders Placeholder_BigBanner = Placeholders::Default;
  Placeholders Placeholder_Inter = Placeholders::Default;
  Placeholders Placeholder_RV = Placeholders::Default;
  Placeholders Placeholder_RVInter = Placeholders::Default;
  std::string banner_subPlaceholder = "Default";
  std::string Bigbanner_subPlaceholder = "Default";
  std::string Inter_subPlaceholder = "Default";
  std::string RV_subPlaceholder = "Default";
  std::string RVInter_subPlaceholder = "Default";

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  void readStoredLTV();
  // Start-up steps.
  void LoadSceneForMainMenu();
  void applyStartValues();
  engine::Routine startSDK();
  int CalculateDaysPlayingGame();
  void startConsenting();
  void OnConsentInfoUpdated(const std::string& error);
  void OnConsentFormDismissed(const std::string& error);
  engine::Routine FailSafeForConsent();
  void startCheckingForAnUpdate();
  void CheckForUpdate();
  void startAdBreakTimer(bool runOnlyOnce);
  void quitNotInitialised();
  void on_scene_loaded(const std::string& scene_name);
  void OnApplicationFocus(bool focus);
  engine::Routine resume_after_a_second();

  engine::Event<engine::Scene&>::Id scene_listener_ = 0;
  engine::Event<bool>::Id focus_listener_ = 0;
  engine::RoutineId firebase_backup_;
  bool analytics_enabled_ = false;
  bool firebase_started_ = false;
  bool update_check_started_ = false;
  engine::RoutineId open_ad_release_;
  engine::RoutineId adBreakTimer_;
};

// Placements travel by name in log lines and from gameplay code.
template <>
struct EnumNames<Orvanta::Placeholders> {
  static constexpr auto last = Orvanta::Placeholders::Shop;
  static constexpr std::array<std::string_view, 13> names{
      "Default",   "Menu",    "Selection", "Selection1", "LevelComplete", "LevelFailed", "GamePlay",
      "GamePlay1", "AdBreak", "Revive",    "Reward",     "SkipLevel",     "Shop"};
};
