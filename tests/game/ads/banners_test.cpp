// Banners on both networks: the collapsible extra by anchor, one view after two requests, a hide
// during a load, hiding on both networks, the adaptive size, taps and revenue, the banner asked
// for before initialisation, and the drawn test banner inside the safe area.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/admob_banners.hpp"
#include "game/ads/max_banners.hpp"
#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/max_banner_ads.hpp"
#include "testing/analytics_services.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::padded;
using P = Orvanta::Placeholders;
using Size = Orvanta::AdmobAdSize;
using Admob = Orvanta::AdmobAdPosition;
using Max = Orvanta::MaxBannerPosition;

// Writes the placement document by hand. Both banner kinds get the same network and are switched
// on; adaptive and expandable apply to the simple banner alone.
std::string banner_document(int network, bool adaptive, bool expandable) {
  const std::string n = std::to_string(network);
  return std::string(R"({"BannerAds":{"SimpleBanner":{"Enabled":true,"Network":)") + n + R"(,"Adaptive":)" +
         (adaptive ? "true" : "false") + R"(},"MedRect":{"Enabled":true,"Network":)" + n +
         R"(}},"Configs":{"SimpleBanner":{"ExpandableBanner":)" + (expandable ? "true" : "false") + "}}}";
}

// Drives banners mostly through the framework's own calls and checks them at three levels: the
// framework's flags, the SDK's list of live views, and the objects drawn under
// Kept/TestBanners/SafeArea. A call can change the first two at once, while the drawn objects are
// checked after frames have run.
class BannerTest : public ads_test::AdsTest {
 protected:
  // Some tests call this more than once to switch network or document partway; each call applies a
  // new document to the running framework.
  void start_on(int network, bool adaptive = false, bool expandable = false) {
    start_uninitialised_on(network, adaptive, expandable);
    initialise();
  }
  // The boot has not made its initialisation call yet.
  void start_uninitialised_on(int network, bool adaptive = false, bool expandable = false) {
    // The framework starts first, then the document is set, and only then are its switches
    // applied, since applying them needs the document in place.
    orvanta();
    run(0.1);
    reader().setRemoteJson(padded(banner_document(network, adaptive, expandable)));
    reader().applySwitches(PlaceholderReader::ApplyVariant::Remote);
  }
  void show(Size size = Size::Banner, Admob admob = Admob::Bottom, bool expandable = false) {
    orvanta().ShowBanner(P::GamePlay, "Level", size, admob, Max::BottomCenter, expandable);
  }
  sdk::LiveBanners& live() { return engine.service<sdk::LiveBanners>(); }
  int views_of(const std::string& kind) {
    int n = 0;
    for (const sdk::BannerView* view : live().views()) n += view->kind() == kind;
    return n;
  }
  // Null stands both for an object that does not exist and for one that is inactive, itself or
  // through a parent, so a null result means nothing is drawn.
  engine::GameObject* drawn(const std::string& name) {
    engine::GameObject* found = engine.find_path("Kept/TestBanners/SafeArea/" + name);
    return found && found->active_in_hierarchy() ? found : nullptr;
  }
};

TEST_F(BannerTest, ACollapsibleBannerAsksToUnfoldAwayFromItsOwnEdgeOnlyWhenTheDocumentAllowsIt) {
  struct Case {
    bool document_allows;
    Admob anchor;
    std::optional<std::string> extra;
  };
  // nullopt means the key must be absent from the request, not merely empty. A centred banner has
  // no edge of its own to unfold from, so it gets none even when the document allows it.
  const Case cases[] = {
      {true, Admob::Bottom, "bottom"},     {true, Admob::BottomLeft, "bottom"}, {true, Admob::BottomRight, "bottom"},
      {true, Admob::Top, "top"},           {true, Admob::TopLeft, "top"},       {true, Admob::TopRight, "top"},
      {true, Admob::Center, std::nullopt}, {false, Admob::Bottom, std::nullopt}, {false, Admob::Top, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.anchor)) + (c.document_allows ? " allowed" : " not allowed"));
    start_on(network_code::admob, false, c.document_allows);
    show(Size::Banner, c.anchor, true);
    // Read straight after ShowBanner() with no frame run: the request is complete when the call
    // returns.
    const auto& request = AdmobBanners::Instance().SimpleBannerRequest;
    if (c.extra) {
      ASSERT_EQ(request.count("collapsible"), 1u);
      EXPECT_EQ(request.at("collapsible"), *c.extra);
    } else {
      EXPECT_EQ(request.count("collapsible"), 0u);
    }
  }
  start_on(network_code::admob, false, true);
  show(Size::Banner, Admob::Bottom, false);
  EXPECT_TRUE(AdmobBanners::Instance().SimpleBannerRequest.empty()) << "a request that is not collapsible";
}

TEST_F(BannerTest, TwoRequestsInARowLeaveOneViewAndOneDrawnBanner) {
  start_on(network_code::admob);
  show();
  show(Size::Banner, Admob::Top);
  EXPECT_EQ(views_of("banner"), 1) << "the first view is destroyed before the second is made";
  run(1);
  ASSERT_NE(drawn("admob_banner"), nullptr);
  int drawn_banners = 0;
  for (engine::GameObject* child : engine.find_path("Kept/TestBanners/SafeArea")->children())
    drawn_banners += child->active_self();
  EXPECT_EQ(drawn_banners, 1);
  EXPECT_EQ(live().shown("banner")->anchor(), sdk::BannerAnchor::Top);
  EXPECT_TRUE(orvanta().bannerBeingShown);
}

TEST_F(BannerTest, AHideDuringTheLoadKeepsTheBannerOffOnEitherNetwork) {
  for (int network : {network_code::admob, network_code::max}) {
    SCOPED_TRACE(network);
    start_on(network);
    show();
    // Hidden before any frame has run, so the load is still under way. The second that follows
    // lets it finish, and the late arrival must not put the banner up.
    orvanta().hideBanner();
    run(1);
    EXPECT_FALSE(orvanta().bannerBeingShown);
    EXPECT_EQ(live().shown("banner"), nullptr);
    EXPECT_EQ(drawn(network == network_code::admob ? "admob_banner" : "max_banner"), nullptr);
  }
}

TEST_F(BannerTest, HidingHidesOnBothNetworksWhicheverServed) {
  start_on(network_code::admob);
  show();
  orvanta().showBigBanner(P::Menu, "Home", Admob::Center, Max::Centered);
  run(1);
  ASSERT_TRUE(orvanta().bannerBeingShown);
  ASSERT_TRUE(orvanta().BigbannerBeingShown);
  // Clears the lines from loading and showing, so the counts below hold only what the two hide
  // calls wrote.
  ring->clear();
  orvanta().hideBanner();
  orvanta().hideBigBanner();
  EXPECT_EQ(count_logged("Hiding BannerAds"), 2) << "AdMob's view, then MAX's unit";
  EXPECT_EQ(count_logged("Hiding BigBannerAds: "), 2);
  EXPECT_FALSE(orvanta().bannerBeingShown);
  EXPECT_FALSE(orvanta().BigbannerBeingShown);
  EXPECT_TRUE(live().views().empty());
}

TEST_F(BannerTest, AnAdaptiveBannerIgnoresThePassedSizeAndSpansTheScreen) {
  start_on(network_code::admob, true);
  show(Size::MediumRectangle);
  run(1);
  const sdk::BannerView* view = live().shown("banner");
  ASSERT_NE(view, nullptr);
  // The screen is 1080 pixels wide at 3 pixels per unit, hence 360. The rectangle passed to show()
  // is only recorded, as the check on CurrentSimpleBannerSize shows.
  EXPECT_FLOAT_EQ(view->drawn_size().width, 360);
  EXPECT_FLOAT_EQ(view->drawn_size().height, 56) << "the network's adaptive height for a 360-wide phone";
  EXPECT_EQ(AdmobBanners::Instance().CurrentSimpleBannerSize, Size::MediumRectangle);
  EXPECT_TRUE(logged("Showing Adaptive Banner"));
}

TEST_F(BannerTest, ATapCountsAsAClickAndPausesOpenAds) {
  for (int network : {network_code::admob, network_code::max}) {
    SCOPED_TRACE(network);
    start_on(network);
    show();
    run(1);
    // Cleared in each round, or the flags set by the first network's tap would let the second pass
    // without one.
    orvanta().pauseOpenAds = false;
    orvanta().isBannerClicked = false;
    engine::GameObject* creative = engine.find_path("Kept/TestBanners/SafeArea/" +
                                                    std::string(network == network_code::admob ? "admob" : "max") +
                                                    "_banner/Creative");
    ASSERT_NE(creative, nullptr);
    ASSERT_TRUE(creative->get_component<engine::ui::Button>()->press());
    EXPECT_FALSE(orvanta().isBannerClicked) << "the network reports the tap on a later frame";
    run(0.1);
    EXPECT_TRUE(orvanta().isBannerClicked);
    EXPECT_TRUE(orvanta().isOpenAdsPaused());
  }
}

TEST_F(BannerTest, ACollapsibleBannerArrivesExpandedAndFoldsBothWays) {
  start_on(network_code::admob, false, true);
  show(Size::Banner, Admob::Bottom, true);
  run(1);
  // The same view pointer is used through both folds, so folding must change the view in place
  // rather than request a new one.
  sdk::BannerView* view = live().shown("banner");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->expanded());
  EXPECT_FLOAT_EQ(view->drawn_size().height, sdk::expanded_banner_height);
  engine::GameObject* collapse = engine.find_path("Kept/TestBanners/SafeArea/admob_banner/CollapseButton");
  ASSERT_NE(collapse, nullptr);
  ASSERT_TRUE(collapse->get_component<engine::ui::Button>()->press());
  EXPECT_FALSE(view->expanded());
  EXPECT_FLOAT_EQ(view->drawn_size().height, 50);
  // The view's height changes within the press, but the button for the other state is looked up
  // only after a frame.
  run(frame);
  engine::GameObject* expand = engine.find_path("Kept/TestBanners/SafeArea/admob_banner/ExpandButton");
  ASSERT_NE(expand, nullptr);
  ASSERT_TRUE(expand->get_component<engine::ui::Button>()->press());
  EXPECT_TRUE(view->expanded());
}

TEST_F(BannerTest, ADrawnBannerSitsAtItsAnchorInsideTheSafeArea) {
  // The area runs from y = 120 up to 120 + 1680 = 1800, so the bottom banner starts at 120 and the
  // medium rectangle ends at 1800. Sizes scale by 1080 / 360 = 3 pixels per unit: 320 × 50 becomes
  // 960 × 150, and the rectangle's 300 becomes 900.
  engine.screen().set_safe_area({0, 120, 1080, 1680});
  start_on(network_code::admob);
  show(Size::Banner, Admob::Bottom);
  orvanta().showBigBanner(P::Menu, "Home", Admob::TopLeft, Max::TopLeft);
  run(1);
  auto* banner = drawn("admob_banner")->get_component<engine::ui::RectTransform>();
  auto* mrec = drawn("admob_mrec")->get_component<engine::ui::RectTransform>();
  const engine::Rect b = banner->world_rect();
  EXPECT_NEAR(b.y, 120, 1) << "on the safe area's lower edge";
  EXPECT_NEAR(b.center().x, 540, 1);
  EXPECT_NEAR(b.w, 960, 1) << "320 of a 360-wide phone's units";
  EXPECT_NEAR(b.h, 150, 1);
  const engine::Rect m = mrec->world_rect();
  EXPECT_NEAR(m.x, 0, 1);
  EXPECT_NEAR(m.y + m.h, 1800, 1) << "under the safe area's top edge";
  EXPECT_NEAR(m.w, 900, 1);
}

TEST_F(BannerTest, BannerRevenueIsReportedAndCountedOnBothNetworks) {
  load_profile(R"({"ads":{"admob":{"banner_revenue":0.0005},"max":{"banner_revenue":0.0007}}})");
  game_support::start_every_analytics_service(engine);
  start_on(network_code::admob);
  show();
  run(1);
  // The analytics flag is set after this call, not before: applying the document writes that
  // switch and would undo an earlier value.
  start_on(network_code::max);
  // The document switches MAX's banner analytics off; its attribution goes out either way.
  FirebaseManager::Instance().logBannerAdData = true;
  show();
  run(1);
  int admob_paid = 0, max_paid = 0, impressions = 0, attributed = 0;
  for (const auto& e : events("firebase")) {
    // The comparison picks which counter the += applies to, so any platform other than Admob
    // counts as MAX.
    if (e.name == "AdPaid" && e.params.at("AdFormat") == "Banner")
      (e.params.at("AdPlatform") == "Admob" ? admob_paid : max_paid) += 1;
    impressions += e.name == "ad_impression";
  }
  for (const auto& e : events("appsflyer")) attributed += e.name == "ad_revenue";
  EXPECT_EQ(admob_paid, 1);
  EXPECT_EQ(max_paid, 1);
  EXPECT_EQ(impressions, 1) << "MAX revenue only";
  EXPECT_EQ(attributed, 2);
  // 0.0005 from AdMob and 0.0007 from MAX; the tolerance absorbs the rounding of the amounts to
  // float.
  EXPECT_NEAR(orvanta().userLevelLTV, 0.0012, 1e-7);
}

TEST_F(BannerTest, AMaxBannerAskedForBeforeInitialisationIsReplayedAndAnMrecIsDropped) {
  start_uninitialised_on(network_code::max);
  show();
  // Only a flag is left behind at this point. After initialisation the banner request is repeated
  // from it, while the medium rectangle asked for below is only logged and never comes up.
  EXPECT_TRUE(orvanta().bannerCalledBeforeInit);
  EXPECT_TRUE(live().views().empty());
  MaxBanners::Instance().showBigBanner(Max::Centered);
  EXPECT_TRUE(logged("SDK is not Initialized. Make sure you have called init function."));
  orvanta().SDKInitCallSent = false;
  initialise();
  run(1);
  EXPECT_FALSE(orvanta().bannerCalledBeforeInit);
  EXPECT_NE(live().shown("banner"), nullptr);
  EXPECT_EQ(live().shown("mrec"), nullptr);
}

TEST_F(BannerTest, BannersUpBeforeAnAppOpenAdComeBackAfterIt) {
  start_on(network_code::admob);
  show(Size::Banner, Admob::Top);
  run(1);
  // Notes in the OpenAdCheck flags which banners were up, then takes them down. The restoring call
  // brings back just those, with the anchor they had, and clears the flag; no position is passed
  // in again.
  orvanta().hideBannersForOpenAd();
  EXPECT_TRUE(live().views().empty());
  EXPECT_TRUE(orvanta().OpenAdCheck_BannerBeingShown);
  EXPECT_FALSE(orvanta().OpenAdCheck_BigBannerBeingShown) << "no medium rectangle was up";
  orvanta().restoreBannersAfterOpenAd();
  run(1);
  ASSERT_NE(live().shown("banner"), nullptr);
  EXPECT_EQ(live().shown("banner")->anchor(), sdk::BannerAnchor::Top);
  EXPECT_FALSE(orvanta().OpenAdCheck_BannerBeingShown);
}

}  // namespace

namespace {

TEST_F(BannerTest, EventsForAUnitNeverAskedForChangeNothing) {
  start_on(network_code::max);
  MaxBanners& max = MaxBanners::Instance();
  const sdk::MaxAdInfo stray{"someone-elses-unit", "AppLovin", "BANNER", 0.5};
  max.SimpleHandleOnAdLoaded(stray.ad_unit_identifier, stray);
  max.BigHandleOnAdLoaded(stray.ad_unit_identifier, stray);
  max.onBannerClicked(stray.ad_unit_identifier, stray);
  max.OnAdRevenuePaidEventBanner(stray.ad_unit_identifier, stray);
  // Revenue joins the total on the next frame, so the check on the total would prove little
  // without this one.
  run(frame);
  EXPECT_FALSE(orvanta().bannerBeingShown);
  EXPECT_FALSE(orvanta().BigbannerBeingShown);
  EXPECT_FALSE(orvanta().isBannerClicked);
  EXPECT_TRUE(orvanta().adDataList.empty());
  EXPECT_EQ(orvanta().userLevelLTV, 0);
  // One line from each of the four handlers called above.
  EXPECT_EQ(count_logged("that was not requested"), 4);
}

}  // namespace
