/*
 * Keeps the sheet object's visibility in step with the review service, through a listener held
 * from creation until destruction.
 */
#include "game/shell/review_sheet_panel.hpp"

#include "engine/core/engine.hpp"
#include "game/shell/show_optional.hpp"
#include "sdk/review/review_service.hpp"

void ReviewSheetPanel::on_created() {
  auto& reviews = engine().service<sdk::ReviewService>();
  listener_ = reviews.sheet_changed.add([this](bool showing) { show_optional(sheet, showing); });
  // The listener hears only later changes, so a sheet already up is picked up here.
  show_optional(sheet, reviews.sheet_showing());
}

void ReviewSheetPanel::on_destroyed() {
  // At the end of a run the services may already be gone.
  if (auto* reviews = engine().find_service<sdk::ReviewService>()) reviews->sheet_changed.remove(listener_);
}

void ReviewSheetPanel::Close() { engine().service<sdk::ReviewService>().close_sheet(); }
