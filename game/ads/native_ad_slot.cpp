/*
 * Builds the slot with its holder, then a separate hook object that is given the holder to
 * control. Because the hook is not inside the slot, it stays active and gets frames while the slot
 * is hidden.
 */
#include "game/ads/native_ad_slot.hpp"

#include "game/ads/native_ad_holder.hpp"
#include "game/ads/orvanta_native_ads_handler.hpp"
#include "game/scenes/kit/kit.hpp"

void build_native_ad_slot(engine::GameObject& home) {
  auto* slot = kit::element(home, "NativeAd",
                            {.anchor = kit::at::bottom, .size = {960, 300}, .position = {0, 610}, .pivot = kit::at::bottom});
  auto* holder = slot->game_object().add_component<NativeAdHolder>();
  // Hidden until the hook's first frame decides; a hidden holder loads nothing.
  slot->game_object().set_active(false);
  auto* hook = kit::element(home, "Orvanta_NativeAdsHandler")->game_object().add_component<Orvanta_NativeAdsHandler>();
  hook->nativeAdHolder = holder;
}
