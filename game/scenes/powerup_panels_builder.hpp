#pragma once
// The two panels that grant power-ups for a rewarded video: the small offer panel of the "+"
// markers and the power-up panel with one page per power-up.

#include "engine/core/game_object.hpp"

class RewardedOfferPanel;
class inAppPanelManager;

RewardedOfferPanel* build_offer_panel(engine::GameObject& canvas_root, engine::GameObject& managers);
inAppPanelManager* build_power_up_panel(engine::GameObject& canvas_root, engine::GameObject& managers);
