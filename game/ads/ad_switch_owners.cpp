/*
 * Finds the banner manager among the current engine's services.
 */
#include "game/ads/ad_switch_owners.hpp"

#include "engine/core/engine.hpp"

AdmobBanners& AdmobBanners::Instance() { return engine::current_engine().service<AdmobBanners>(); }
