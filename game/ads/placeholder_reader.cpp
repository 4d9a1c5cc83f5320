/*
 * Holds the parsed placement document and answers which settings apply to a placement or a named
 * ad kind. The framework's start reads the shipped copy, and a remote text may later replace it.
 * Both go through TraverseRoot, which works out from the whole document which networks and formats
 * are in use. Lookups return pointers into the held document, or null before one has been read, so
 * fetch them afresh rather than keeping them across a load.
 */
#include "game/ads/placeholder_reader.hpp"

#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "game/ads/placement_document_text.hpp"

namespace {
// Counted in bytes: a text of 49 is refused unparsed, one of 50 goes to the parser.
constexpr std::size_t shortest_remote_document = 50;
}

PlaceholderReader& PlaceholderReader::Instance() {
  return engine::current_engine().service<PlaceholderReader>();
}

// The held document is replaced only after a successful parse, so a missing or unreadable shipped
// copy leaves the previous document and its switches as they were.
void PlaceholderReader::getfromFile() {
  const auto text = engine_.service<engine::Resources>().load_now(jsonFileName);
  if (!text) return log("no shipped placement document");
  std::string why;
  auto parsed = ads_document::parse_root(*text, &why);
  if (!parsed) return log("shipped placement document unreadable: " + why);
  _root = std::move(parsed);
  TraverseRoot(&*_root);
  applySwitches(ApplyVariant::Local);
}

void PlaceholderReader::setRemoteJson(const std::string& jsonStrVal) {
  Orvanta& framework = Orvanta::Instance();
  // Too short a text keeps the current document, whereas a longer one that fails to parse brings
  // the shipped copy back.
  if (jsonStrVal.size() < shortest_remote_document) {
    framework.log("Failed to Read Placeholder Json from Remote");
    return;
  }
  // A served text that is not a document at all (malformed, too deep, not an object) is taken
  // like one that reads to nothing: the shipped copy comes back rather than a half-set state.
  if (auto parsed = ads_document::parse_root(jsonStrVal)) {
    _root = std::move(parsed);
    TraverseRoot(&*_root);
    framework.log("Placeholder Json Read from Remote Successfully");
    return;
  }
  framework.log("Unable to Read Remote Json for Placeholders. Trying Local Now.");
  getfromFile();
}

void PlaceholderReader::TraverseRoot(const Root* root) {
  if (!root) {
    Orvanta::Instance().log("Root is null");
    return;
  }
  // The walk below only ever sets these to true, so without the reset a network dropped by a new
  // document would stay switched on.
  DoubleAdsEnabled = isMaxEnabled = isAdmobEnabled = false;
  areRewardedAdmob = areRewardedMax = areInterAdmob = areInterMax = areBannerAdmob = areBannerMax = false;
  using namespace network_code;
  // Declaration order matters: the first object asking for double ads ends the walk, and the
  // objects after it are not looked at.
  bool stopped = false;
  // The comma fold visits the objects from left to right in the order Root::fields() lists them,
  // which the early stop relies on.
  std::apply(
      [&](const auto&... objects) {
        auto visit = [&](const Placeholder& p) {
          if (stopped) return;
          // The object asking for double ads does not have its own networks recorded, but flags
          // set by earlier objects stay. If the first object has AdMob interstitials and the
          // second asks for double ads, areInterAdmob and DoubleAdsEnabled are true and the third
          // is never examined.
          if (p.Inter.DoubleAds || p.Inter.Network == double_inter) {
            DoubleAdsEnabled = true;
            stopped = true;
            return;
          }
          // The rewarded interstitial counts only towards AdMob, the one network that serves it.
          auto names = [&p](int code, bool rv_inter) {
            return p.Inter.Network == code || p.OpenAd.Network == code || p.RV.Network == code ||
                   p.SimpleBanner.Network == code || p.MedRect.Network == code ||
                   (rv_inter && p.RVInter.Network == code);
          };
          if (names(max, false)) isMaxEnabled = true;
          if (names(admob, true)) isAdmobEnabled = true;
          if (p.Inter.Network == admob) areInterAdmob = true;
          if (p.Inter.Network == max) areInterMax = true;
          if (p.RV.Network == admob) areRewardedAdmob = true;
          if (p.RV.Network == max) areRewardedMax = true;
          // Max wins within one object: a Max simple banner beside an AdMob MedRect sets
          // areBannerMax alone, though isAdmobEnabled is still set. Another object may yet set
          // areBannerAdmob.
          if (p.SimpleBanner.Network == max || p.MedRect.Network == max)
            areBannerMax = true;
          else if (p.SimpleBanner.Network == admob || p.MedRect.Network == admob)
            areBannerAdmob = true;
        };
        (visit((*root).*(objects.member)), ...);
      },
      Root::fields());
}

// Simple banners and MRECs share the BannerAds object. An unknown name gives null, not the Default
// object that the overload below falls back on.
const Placeholder* PlaceholderReader::getPlceHolderObj(const std::string& name) const {
  if (!_root) return nullptr;
  if (name == SimpleBannerPlaceHolder || name == MrectPlaceHolder) return &_root->BannerAds;
  if (name == OpenAdPlaceHolder) return &_root->OpenAds;
  if (name == RVInterPlaceholder) return &_root->RVInters;
  if (name == ConfigName) return &_root->Configs;
  return nullptr;
}

const Placeholder* PlaceholderReader::getPlceHolderObj(Orvanta::Placeholders placement) const {
  if (!_root) return nullptr;
  // Indexed by the enum's numeric value, so this order must match Orvanta::Placeholders; a new
  // placement has to be added at the same position in both.
  static constexpr Placeholder Root::*by_placement[Root::placement_count] = {
      &Root::Default,     &Root::Menu,      &Root::Selection, &Root::Selection1, &Root::LevelComplete,
      &Root::LevelFailed, &Root::GamePlay,  &Root::GamePlay1, &Root::AdBreak,    &Root::Revive,
      &Root::Reward,      &Root::SkipLevel, &Root::Shop};
  const int index = static_cast<int>(placement);
  // A value outside the table gets the Default settings: 12 gives Shop, while -1 gives Default.
  if (index < 0 || index >= Root::placement_count) return &_root->Default;
  return &(*_root.*by_placement[index]);
}
