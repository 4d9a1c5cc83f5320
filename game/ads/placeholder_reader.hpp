#pragma once
// Holds the current placement document, answers lookups by placement and by global object, and
// derives which networks must start and which formats must be preloaded. One per run.

#include <optional>
#include <string>

#include "game/ads/orvanta.hpp"
#include "game/ads/placement_document.hpp"

namespace engine {
class Engine;
}

class PlaceholderReader {
 public:
  explicit PlaceholderReader(engine::Engine& engine) : engine_(engine) {}
  static PlaceholderReader& Instance();

  // Reads the shipped copy, makes it current, recomputes the flags and applies its switches.
  void getfromFile();
  // Offers a served copy; one shorter than 50 characters is refused. A copy that does not read
  // as a document brings the shipped copy back, switches and all.
  void setRemoteJson(const std::string& jsonStrVal);
  void TraverseRoot(const Root* root);

  // A global object by name ("BannerAds", "Mrect", "OpenAds", "RVInters", "Configs"), or none.
  const Placeholder* getPlceHolderObj(const std::string& placeholders) const;
  // The object of a placement; a value outside the placements gives Default. None without a document.
  const Placeholder* getPlceHolderObj(Orvanta::Placeholders placeholders) const;

  // Copies the document's framework switches to their owners; the remote variant also keeps the
  // screen awake when the document asks for it.
  enum class ApplyVariant { Local, Remote };
  void applySwitches(ApplyVariant variant);

  const std::optional<Root>& root() const { return _root; }

  const std::string jsonFileName = "AdsConfig";
  const std::string SimpleBannerPlaceHolder = "BannerAds";
  const std::string MrectPlaceHolder = "Mrect";
  const std::string OpenAdPlaceHolder = "OpenAds";
  const std::string RVInterPlaceholder = "RVInters";
  const std::string ConfigName = "Configs";

  bool DoubleAdsEnabled = false;
  bool isMaxEnabled = false;
  bool isAdmobEnabled = false;
  bool areRewardedAdmob = false, areRewardedMax = false;
  bool areInterAdmob = false, areInterMax = false;
  bool areBannerAdmob = false, areBannerMax = false;

 private:
  // The reader's own notes; only the framework messages go on to the framework log.
  void log(const std::string&) const {}

  engine::Engine& engine_;
  std::optional<Root> _root;
};
