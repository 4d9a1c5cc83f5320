/*
 * Builds a native ad's card and keeps it in step with the ad unit it owns. The first frame creates
 * the unit, attaches its events, draws a loading card and starts the unit; each loaded event then
 * rebuilds the card before listeners are told. Taps go from the card's button to the unit, and
 * come back as the unit's clicked event.
 */
#include "game/ads/native_ad_holder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/engine.hpp"
#include "game/scenes/kit/kit.hpp"
#include "sdk/ads/native_ad_unit.hpp"

namespace {

constexpr const char* card_name = "NativeAdCard";
const engine::Color test_red = kit::theme::alert;

}  // namespace

NativeAdHolder::NativeAdHolder() = default;
NativeAdHolder::~NativeAdHolder() = default;

// False before the first frame and after destruction too, when there is no unit to ask.
bool NativeAdHolder::hasAd() const { return unit_ && unit_->has_ad(); }

void NativeAdHolder::on_first_frame() {
  unit_ = std::make_unique<sdk::NativeAdUnit>(engine(), unitId);
  // Events are attached before start, so a result that comes back at once still finds its
  // handlers.
  unit_->set_events({
      .loaded =
          [this] {
            // The card is rebuilt first, so adLoaded listeners already find the new ad in place.
            lay_out();
            adLoaded.invoke();
          },
      .failed = [this](const std::string& message) { adFailed.invoke(message); },
      .clicked = [this] { adClicked.invoke(); },
      .paid = [this](const sdk::AdMobPaidValue& value) { adPaid.invoke(value); },
  });
  // No ad is present yet, so this pass draws the loading text.
  lay_out();
  unit_->start();
}

void NativeAdHolder::on_destroyed() { unit_.reset(); }

// The card is laid out again for every creative the package brings.
void NativeAdHolder::lay_out() {
  // The batch lives until the function returns, by either exit, so the removal of the old card and
  // the building of the new one both fall inside it.
  engine::Engine::Batch batch(engine());
  for (engine::GameObject* child : game_object().children())
    if (child->name() == card_name) {
      // Hidden and renamed before it is destroyed, so the old card can no longer be seen or
      // matched by name, even if it lingers among the children.
      child->set_active(false);
      child->set_name("(replaced)");
      engine().destroy(child);
    }
  auto* card = kit::panel(game_object(), card_name, {.place = kit::fill(), .color = kit::theme::paper});
  engine::GameObject& c = card->game_object();
  auto* mark = kit::panel(c, "TestAdLabel",
                          {.place = {.anchor = kit::at::top_left, .size = {190, 56}, .position = {24, -20},
                                     .pivot = kit::at::top_left},
                           .color = test_red, .sprite = kit::theme::art::button, .catches_taps = false});
  kit::label(mark->game_object(), "Text",
             {.text = "TEST AD", .font_size = kit::theme::caption_size, .color = engine::Color::white(), .bold = true});
  if (!hasAd()) {
    kit::label(c, "Loading", {.text = "Loading a test ad\xE2\x80\xA6", .color = kit::theme::ink_soft});
    return;
  }
  const sdk::NativeAdParts& parts = unit_->parts();
  auto* icon = kit::panel(c, "Icon", {.place = {.anchor = kit::at::left, .size = {190, 190}, .position = {40, -20},
                                                .pivot = kit::at::left},
                                      .color = kit::theme::secondary, .sprite = kit::theme::art::circle,
                                      .catches_taps = false});
  kit::picture(icon->game_object(), "Gift", {.place = {.size = {130, 130}}, .sprite = "emoji_gift"});
  const kit::Place text_place{.anchor = kit::at::top_left, .size = {450, 64}, .pivot = kit::at::top_left};
  // Text starts at x 255 to clear the icon, which spans 40 to 230. The headline runs from 80 to
  // 144 below the top, and the body begins at 146.
  kit::label(c, "Headline", {.place = {text_place.anchor, text_place.size, {255, -80}, text_place.pivot},
                             .text = parts.headline, .font_size = kit::theme::body_size, .bold = true,
                             .align = engine::ui::Alignment::MiddleLeft, .shrink_to_fit = true, .one_line = true});
  kit::label(c, "Body", {.place = {text_place.anchor, {450, 110}, {255, -146}, text_place.pivot},
                         .text = parts.body, .font_size = kit::theme::caption_size, .color = kit::theme::ink_soft,
                         .align = engine::ui::Alignment::UpperLeft, .shrink_to_fit = true});
  kit::label(c, "Advertiser", {.place = {kit::at::bottom_left, {450, 50}, {255, 24}, kit::at::bottom_left},
                               .text = parts.advertiser, .font_size = kit::theme::caption_size,
                               .color = kit::theme::ink_soft, .align = engine::ui::Alignment::MiddleLeft});
  // The button holds a plain pointer, so the unit must live as long as the button can be tapped.
  sdk::NativeAdUnit* unit = unit_.get();
  kit::button(c, "CallToAction", {.place = {.anchor = kit::at::right, .size = {230, 110}, .position = {-30, -10},
                                            .pivot = kit::at::right},
                                  .caption = parts.call_to_action, .face = kit::theme::go,
                                  .font_size = kit::theme::body_size, .on_click = [unit] { unit->tap(); }});
}
