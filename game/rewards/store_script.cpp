#include "game/rewards/store_script.hpp"

#include "engine/core/game_object.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/content_view_handler_script.hpp"

namespace {

bool in_full_view(const contentViewHandlerScript& scroller, engine::ui::RectTransform& shown) {
  auto* window = scroller.viewport.get();
  if (!window) return true;
  const engine::Rect view = window->world_rect();
  const engine::Rect part = shown.world_rect();
  return part.y >= view.y && part.y + part.h <= view.y + view.h;
}

void show_count(const engine::Ref<engine::ui::Text>& label, const char* key) {
  if (auto* text = label.get()) text->text = std::to_string(prefs::get_int(key));
}
}  // namespace

void storeScript::on_shown() {
  ShowOwnedCounts();
  start_routine(bring_shop_into_view());
}

engine::Routine storeScript::bring_shop_into_view() {
  // Once the panel has been laid out as shown, so the shop is measured where it really is.
  co_await engine::next_frame();
  if (auto* scroller = contentScript.get())
    // A shop already in full view stays where it is: the glide would only move it away.
    if (auto* shop = target.get(); shop && !in_full_view(*scroller, *shop))
      scroller->GetSnapToPositionToBringChildIntoView(*shop);
}

void storeScript::closeStore() { game_object().set_active(false); }

void storeScript::ShowOwnedCounts() {
  show_count(compassCount, "COMPASS");
  show_count(magnifierCount, "MAGNIFIER");
  show_count(timerCount, "TIMER");
}
