#include "game/play/ui_manager_trove.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/sv_object_icon.hpp"

void set_shown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

void UIManagerTrove::on_created() {
  instance = this;
  SV_IconList.clear();
}

void UIManagerTrove::on_destroyed() {
  if (instance == this) instance = nullptr;
}

engine::GameObject* UIManagerTrove::make_icon(const std::string& name) {
  engine::GameObject* parent = hiddenObjectIconHolder ? hiddenObjectIconHolder.get() : &game_object();
  engine::Engine::Batch batch(engine());
  auto* rect = engine::ui::create_element(*parent, name);
  rect->set_size({140, 140});
  auto& icon_object = rect->game_object();
  auto* icon = icon_object.add_component<SV_ObjectIcon>();
  icon->childImg = icon_object.add_component<engine::ui::Image>();
  auto* collected = engine::ui::create_element(icon_object, "CollectedObjectsText");
  icon->CollectedObjectsText = collected->game_object().add_component<engine::ui::Text>();
  auto* total = engine::ui::create_element(icon_object, "TotalObjectsText");
  icon->TotalObjectsText = total->game_object().add_component<engine::ui::Text>();
  return &icon_object;
}

void UIManagerTrove::PopulateHiddenObjectIcons(
    const std::vector<engine::Ref<engine::GameObject>>& AreaObjects) {
  SV_IconList.clear();
  if (auto* holder = hiddenObjectIconHolder.get()) {
    const auto children = holder->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine().destroy_immediate(*it);
  }
  const auto* level = LevelManagerTrove::instance;
  const AreaHolder* area_holder = level ? level->AreaHolderObj.get() : nullptr;
  const bool separate_icons = area_holder && area_holder->isSeprateItemIcons;
  for (const auto& ref : AreaObjects) {
    engine::GameObject* item = ref.get();
    if (!item) continue;
    auto match = std::find_if(
        SV_IconList.begin(), SV_IconList.end(),
        [&](const engine::Ref<SV_ObjectIcon>& icon) { return icon && icon->icon_name() == item->name(); });
    SV_ObjectIcon* icon = match != SV_IconList.end() ? match->get() : nullptr;
    if (!icon) {
      icon = make_icon(item->name())->get_component<SV_ObjectIcon>();
      engine::SpritePtr picture;
      const auto* findable = item->get_component<Env_ObjectToFind>();
      if (separate_icons && findable && findable->HighResItemIconForUIBar)
        picture = findable->HighResItemIconForUIBar;
      else if (const auto* renderer = item->get_component<engine::world::SpriteRenderer>())
        picture = renderer->sprite;
      icon->setIconProperties(item->name(), picture);
      SV_IconList.emplace_back(icon);
    }
    ++icon->TotalObjects;
    icon->updateCollectedText();
  }
}

void UIManagerTrove::CloseAppericiation() {
  set_shown(Appericiatepanel, false);
  if (prefs::sound_on()) engine::log::info("SoundsManager.PlayButtonSound");
  if (service_calls::remote_bool("ForcedAds", true))
    service_calls::show_interstitial("Default", "Appericiationclosed");
}

void UIManagerTrove::ShowCounter(int found, int threshold) {
  if (auto* bar = Sv_FillBar.get())
    bar->set_fill_amount(threshold == 0 ? 0.f : std::clamp(static_cast<float>(found) / threshold, 0.f, 1.f));
  if (auto* text = Sv_fillText.get()) text->text = std::to_string(found) + "/" + std::to_string(threshold);
}

void UIManagerTrove::SetContentX(float x) {
  if (auto* content = _container.get()) content->anchored_position.x = x;
}

void UIManagerTrove::MoveContentX(float x, double seconds) {
  auto* content = _container.get();
  if (!content) return;
  engine::tween::to(
      engine::tween::Target(content), [content] { return content->anchored_position.x; },
      [content](float v) { content->anchored_position.x = v; }, x, seconds)
      ->set_ease(engine::tween::Ease::OutBack);
}
