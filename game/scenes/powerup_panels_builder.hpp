#pragma once
// The panels that grant power-ups for a rewarded video: the small offer panel of the "+"
// markers, the power-up panel with one page per power-up and the treasure box's offer.

#include "engine/core/game_object.hpp"

class RewardedOfferPanel;
class inAppPanelManager;
class InGameRewardedItemsManager;

RewardedOfferPanel* build_offer_panel(engine::GameObject& canvas_root, engine::GameObject& managers);
inAppPanelManager* build_power_up_panel(engine::GameObject& canvas_root, engine::GameObject& managers);
// The treasure box's offer of one random power-up.
InGameRewardedItemsManager* build_treasure_offer_panel(engine::GameObject& canvas_root,
                                                       engine::GameObject& managers);
