#pragma once
// The moments around launch and resume: after remote configuration it starts the ad networks the
// placement document names, tries a start-up open ad within the splash's wait and then lets the
// held main menu in; while the game runs it shows a resume open ad when the player comes back.
// It also asks for the first full-screen loads once each network is ready. One per run.

#include <string>

#include "engine/core/component.hpp"
#include "engine/device/wall_clock.hpp"

struct AdType;
namespace sdk {
class AppOpenAdUnit;
}

class OpenAdsManager : public engine::Component {
 public:
  // The live manager; a bare one is made (and kept across scene changes) when none exists.
  static OpenAdsManager& Instance();
  static OpenAdsManager* instance_or_null();

  void InitMaxSDK();
  void InitAdmobSDK();
  void loadIntersAndRVs();
  void LoadOpenAds(bool isStartUpOpenAd);
  void showOpenAds();
  void checkForOpenAdsOnStateChanged(bool focus);
  bool shouldShowOpenAdOnAppStateChanged();
  void log(const std::string& msg);

  // Hand-over flags, served on the next frame in this order.
  bool StartOpenAdLogic = false;
  bool shouldSetMainMenu = false;
  bool ShowOpenAd = false;
  bool loadOpenAdsForPreloading = false;

  bool AdmobSDKInitted = false, MaxSDKInitted = false;
  bool AdLoadCallSentForAdmob = false, AdLoadCallSentForMax = false;
  bool mainMenuSet = false;
  std::string menuCallingPlace = "Default";
  bool isStartOpenAd = false;
  bool TimerOverForOpenAdToShow = false;
  bool isShowingOpenAd = false;
  bool preLoadOpenAd = false;
  int OpenAdFailedCounter = 0;
  engine::UtcSeconds loadTime{};
  bool logOnce = false;
  engine::RoutineId CR_MaxWaitToSwitchScenes, CR_DelayedLoadMenu;

 protected:
  void on_created() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  // The app-open settings of the current document; none without an "OpenAds" object.
  const AdType* open_ad_settings() const;
  bool open_ads_on_max() const;
  sdk::AppOpenAdUnit& open_ad_unit();
  bool launch_rule() const;
  bool splash_active() const;
  void begin_launch();
  void on_open_ad_network_started();
  void send_start_time_report();
  void cancel_splash_wait();
  void menu_from(const std::string& place);
  engine::Routine MaxWaitToSwitchScenes();
  engine::Routine DelayedLoadMenu();
  void on_open_ad_loaded();
  void on_open_ad_load_failed(const std::string& reason);
  void on_open_ad_displayed();
  void on_open_ad_show_failed(const std::string& reason);
  void on_open_ad_closed();
  void retry_preload_after_failure();
  void hide_banners();
  void restore_banners();
};
