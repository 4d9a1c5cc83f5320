#pragma once
// The game's road to Firebase Remote Config and to the three analytics services. One instance per
// run, created on first use of Instance(); it holds no scene object.

#include <functional>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/device/wall_clock.hpp"
#include "sdk/ads/paid_records.hpp"
#include "game/ads/placement_document.hpp"

namespace engine {
class Engine;
}

class FirebaseManager {
 public:
  enum class LevelStatus { LevelStart, LevelFailed, LevelComplete, LevelSkip };
  enum class LevelType {
    Classic,
    Boss,
    Multiplayer,
    Challenge,
    MetaGame,
    Puzzle,
    Mode1,
    Mode2,
    Mode3,
    WordMode,
    HardMode,
    SpecialMode,
    Mission
  };
  enum class LevelFailReason { NotApplicable, OutOfTime, OutOfMoves, Collided, OutOfHealth };
  enum class AdFormats {
    Banner,
    MedRect,
    OpenAd,
    Interestitial,
    RewardedVideo,
    RewardedInterestitial,
    NativeAds
  };
  enum class AdStatus { AdRequest, AdClick, AdPaid, AdFailedToShow };
  enum class PowerUpNames {
    PowerUp1,
    PowerUp2,
    PowerUp3,
    PowerUp4,
    PowerUp5,
    PowerUp6,
    PowerUp7,
    PowerUp8,
    PowerUp9,
    PowerUp10
  };

  // Remote defaults by key: text, whole numbers, decimals or truth values.
  using RemoteDefaults = std::map<std::string, nlohmann::json>;
  using CustomDefaultsHook = std::function<void(RemoteDefaults&)>;
  using PullHook = std::function<void()>;

  static constexpr const char* builtInLtvDocument =
      R"({"ltvjson":{"AdLTV_OneDay_Top10Percent":0.035131999931763858,"AdLTV_OneDay_Top20Percent":0.013849999872036278,)"
      R"("AdLTV_OneDay_Top30Percent":0.0071549999993294477,"AdLTV_OneDay_Top40Percent":0.0039739999629091471,)"
      R"("AdLTV_OneDay_Top50Percent":0.0024639999028295279}})";

  using LTVData = ::LTVData;

  explicit FirebaseManager(engine::Engine& engine);

  // An AdMob paid value in currency units, narrowed to single precision as the ad reports send it.
  static float micros_to_units(std::int64_t micros) { return static_cast<float>(micros) / 1000000.0f; }

  static FirebaseManager& Instance();

  // Starts the service: dependency check, defaults, fetch and activation, each answered later.
  void InitializeFirebase();
  bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
  void setFirebaseRemoteValuesGameLogicFN(CustomDefaultsHook customRemoteValuesFuntion,
                                          PullHook GameLogicRemoteValuesFuntion);

  // Typed reads: the caller's default until the service is ready or when reading fails.
  long GetRemoteLong(const std::string& key, long defaultValue);
  bool GetRemoteValueBool(const std::string& key, bool defaultValue);
  double GetRemoteValueDouble(const std::string& key, double defaultValue);
  std::string GetRemoteValueString(const std::string& key, const std::string& defaultValue);

  bool IsTesting();
  double getTestingAppVersionValue();

  // The interstitial delay clock.
  static void setTime1ForAds();
  static bool isDealayCompleteForAds();

  bool isQualityPoor() const;
  // The launch rule of the start-up open ad: the session has come and the document asks for it.
  bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const;

  // Analytics.
  void logEvent(const std::string& eventName);
  void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                     long parameterValue);
  void LogEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                        const std::string& parameterValue);
  void logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber,
                           LevelFailReason levelFailReason);
  void logPowerUpUsage(PowerUpNames powerUpNameStandardized, const std::string& powerUpNameAsPerGame);
  // The placement arrives as its member name: the facade's placement enumeration is declared in a
  // header that builds on this one.
  void logAdmobData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                    const std::string& subPlaceholder, const std::optional<sdk::AdMobPaidValue>& adValue);
  void logMaxAdData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                    const std::string& subPlaceholder, const std::optional<sdk::MaxAdInfo>& adInfo);

  // Switches copied from the ads configuration.
  bool logAdRequests = false;
  bool logBannerAdData = false;
  bool EnableNativeAds = false;
  bool EnableQualityAdjuster = false;
  bool KeepCheckingQuality = false;
  bool DisableSDKOnLowMemory = false;
  bool SendRevDataToBB = false;

  // The quality adjuster answers whether the device is rated Poor; none means it is not.
  std::function<bool()> deviceQualityIsPoor;

  // The last level progression, attached to later power-up and ad events.
  int currentLevelNumber = -1;
  std::string currentLevelType = "Default";
  std::string currentLevelStatus = "Default";

  bool canCallStartUpScene = true;
  std::string AdsJson;
  std::string LTVjson = builtInLtvDocument;
  double LtvDay1Top10 = 0, LtvDay1Top20 = 0, LtvDay1Top30 = 0, LtvDay1Top40 = 0, LtvDay1Top50 = 0;
  LTVData ltvData;
  RemoteDefaults defaults;

  engine::UtcSeconds Time1ForAds{};

 private:
  void on_dependencies(int status);
  void on_defaults_registered();
  void FetchComplete(bool fetched);
  void setUpSDKAfterFBInit();
  void log_applied_settings() const;
  // The rating after remote configuration, by the live quality adjuster.
  void rate_device_quality() const;
  void read_ltv_thresholds();
  void log(const std::string& msg) const;

  engine::Engine& engine_;
  bool _FirebaseOkToUse = false;
  CustomDefaultsHook customRemoteValuesFuntion;
  PullHook setGameLogicRemoteValuesFuntion;
};
