#pragma once
// What the two banner managers share: their networks' anchors, each in its own numbering, as
// places on the screen, and the bookkeeping a banner's arrival and a tap on it keep.

#include <array>
#include <functional>

#include "game/ads/orvanta.hpp"
#include "sdk/ads/banner_view.hpp"

inline sdk::BannerAnchor screen_anchor(Orvanta::AdmobAdPosition position) {
  using A = sdk::BannerAnchor;
  constexpr std::array<A, 7> by_admob{A::Top, A::Bottom, A::TopLeft, A::TopRight, A::BottomLeft, A::BottomRight, A::Center};
  const auto i = static_cast<std::size_t>(position);
  return i < by_admob.size() ? by_admob[i] : A::Bottom;
}

inline sdk::BannerAnchor screen_anchor(Orvanta::MaxBannerPosition position) {
  using A = sdk::BannerAnchor;
  constexpr std::array<A, 9> by_max{A::TopLeft,     A::Top,        A::TopRight, A::Center,     A::CenterLeft,
                                    A::CenterRight, A::BottomLeft, A::Bottom,   A::BottomRight};
  const auto i = static_cast<std::size_t>(position);
  return i < by_max.size() ? by_max[i] : A::Bottom;
}

// A hide asked for while the banner loaded wins: the banner goes as soon as it arrives.
inline void settle_arrived_banner(bool& hideCallSent, bool& beingShown, const std::function<void()>& hide) {
  if (hideCallSent) {
    hide();
    hideCallSent = false;
  } else {
    beingShown = true;
  }
}

// The player left for the advertiser: no app-open ad may greet the return until the pause ends.
inline void note_banner_tap(Orvanta& framework) {
  framework.log("BannerAd Clicked");
  framework.pauseOpenAdsTemporarily();
  framework.isBannerClicked = true;
}
