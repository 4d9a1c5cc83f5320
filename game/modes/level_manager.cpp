/*
 * Carries a level start from the pressed card to the running level. A starter takes over the
 * screen, a fresh parent replaces the old one, the level number is stored, and the resource is
 * requested with a callback that builds the level under that parent and hands it to the level
 * controller. The parent also identifies the request, so a result arriving after a newer start is
 * dropped. A level that cannot be loaded or built leads back to the home screen.
 */
#include "game/modes/level_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/level_order.hpp"
#include "game/modes/resource_loader.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/typewriter_effect.hpp"
#include "game/play/ui_manager.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace {

// Collects first and destroys afterwards, so the objects are not changed while they are being
// walked.
void remove_level_parents(engine::Engine& e) {
  std::vector<engine::GameObject*> found;
  e.for_each_object([&](engine::GameObject& o) {
    if (o.compare_tag("LevelParent") && !o.pending_destroy()) found.push_back(&o);
  });
  for (auto* o : found) e.destroy(o);
}

}  // namespace

// Either source may answer -1 for a level that the order does not name.
int LevelManager::regular_level_number(int LvlNum) const {
  if (const auto& answer = levelNumberOf.get()) return answer(LvlNum);
  return stored_order_position(withCloudsLevels, LvlNum);
}

void LevelManager::SetlevelByCount_LevelManager_Simple(int LvlNum) {
  engine::Engine& e = engine();
  remove_level_parents(e);
  engine::GameObject* parent = e.create("Level Parent");
  parent->set_tag("LevelParent");
  LevelParent = parent;

  const GameMode mode = GameManager::current_mode();
  // Only regular levels that are not word levels are looked up in the order; the others store
  // LvlNum as given. The word flag therefore has to be right before the start.
  const bool word = LevelManagerTrove::instance && LevelManagerTrove::instance->isWordLevel;
  GameData::SetLevelNumber(mode == GameMode::Regular && !word ? regular_level_number(LvlNum) : LvlNum);

  // The path list is indexed by LvlNum itself, not by the number stored above: position 2 with
  // stored number 0 still loads entry 2.
  if (LvlNum < 0 || LvlNum >= static_cast<int>(withCloudsLevelsPath.size())) {
    engine::log::error("No level resource for level " + std::to_string(LvlNum));
    back_home();
    return;
  }
  // The load may finish after this starter or the parent is gone; the handles let the callback
  // notice that.
  engine::Ref<LevelManager> self(this);
  engine::Ref<engine::GameObject> wanted_parent(parent);
  ResourceLoader::Load(withCloudsLevelsPath[static_cast<std::size_t>(LvlNum)],
                       [self, wanted_parent](LevelAssetPtr asset) {
                         // A newer start replaced the parent this load was meant for.
                         if (!self || !wanted_parent || wanted_parent->pending_destroy()) return;
                         if (!asset) {
                           self->back_home();
                           return;
                         }
                         self->place_level(*asset);
                       });
}

// Builds the resource under the current parent. Build problems are only logged, but a root without
// both components ends the start, and whatever was built is destroyed before going home.
void LevelManager::place_level(const LevelAsset& asset) {
  engine::data::ObjectBuilder builder(level_resource_readers());
  const auto built = builder.build(asset.document, LevelParent.get());
  for (const auto& problem : built.problems) engine::log::warning("Level " + asset.path + ": " + problem);
  engine::GameObject* root = built.root;
  auto* info = root ? root->get_component<LevelInfo>() : nullptr;
  auto* holder = root ? root->get_component<AreaHolder>() : nullptr;
  if (!info || !holder) {
    engine::log::error("Level resource " + asset.path + " has no LevelInfo and AreaHolder at its root");
    if (root) engine().destroy(root);
    back_home();
    return;
  }
  // The root sits exactly on its parent, whatever placement the resource gives it.
  root->transform().local_position = {0, 0, 0};
  root->transform().local_euler = {0, 0, 0};
  root->transform().local_scale = {1, 1, 1};
  invoke_after(1.5, [this] { offLoadingWithDelay(); });
  CurrentLevel = info;
  root->set_active(true);
  // Comes last, so the controller receives a level that is already active and recorded as
  // CurrentLevel.
  if (auto* controller = LevelManagerTrove::instance.get()) controller->LevelStart(holder);
}

void LevelManager::offLoadingWithDelay() {
  if (auto* ui = UIManagerTrove::instance.get()) set_shown(ui->loadingPanel, false);
  // The intro text comes 2 seconds after the loading panel goes, about 3.5 seconds after
  // placement. The preference and the controller are looked up when the delay ends, since either
  // may change meanwhile.
  invoke_after(2, [] {
    if (prefs::get_int("TutorialPlayed", 0) == 1) return;
    auto* controller = LevelManagerTrove::instance.get();
    engine::GameObject* typer = controller ? controller->typer.get() : nullptr;
    if (auto* intro = typer ? typer->get_component<TypewriterEffect>() : nullptr) intro->startPlayingEff();
  });
}

// Reverses the loading, home and lower bar switches of take_over_screen and returns the game
// manager to its menu state.
void LevelManager::back_home() {
  if (auto* ui = UIManagerTrove::instance.get()) {
    set_shown(ui->loadingPanel, false);
    set_shown(ui->HomeUIPanels, true);
    set_shown(ui->lowerBar_Buttons, true);
  }
  if (auto* gm = GameManager::instance.get()) gm->SetMainMenuState();
}

void LevelManager::regular_mode_settings() {
  if (auto* gm = GameManager::instance.get()) gm->gamemode = GameMode::Regular;
  if (auto* ui = UIManagerTrove::instance.get()) {
    for (const auto* panel : {&ui->Ch_HardPanel, &ui->Ch_SpecialPanel, &ui->Ch_HardParent, &ui->Ch_SpParent,
                              &ui->HomeUIPanels, &ui->lowerBar_Buttons})
      set_shown(*panel, false);
  }
}

// The screen is taken over first because the start can fail at once and call back_home; in the
// other order the loading panel would come up again over the home screen.
void LevelManager::start_as_current(int LvlNum) {
  take_over_screen();
  SetlevelByCount_LevelManager_Simple(LvlNum);
  if (auto* controller = LevelManagerTrove::instance.get()) controller->currentLevelNum = LvlNum;
}

void LevelManager::take_over_screen() {
  if (auto* gm = GameManager::instance.get()) {
    gm->SetGamePlayState();
    gm->CurrentLevelManager = this;
  }
  if (auto* ui = UIManagerTrove::instance.get()) {
    set_shown(ui->Appericiatepanel, false);
    set_shown(ui->HomeUIPanels, false);
    set_shown(ui->lowerBar_Buttons, false);
    set_shown(ui->loadingPanel, true);
  }
  if (auto* dialogues = UIManager::instance.get())
    dialogues->SetGameStartUI();
  else
    engine().time().set_time_scale(1);  // without the dialogue switcher the clock still runs
}
