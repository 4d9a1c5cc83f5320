#include "game/ads/ad_switch_owners.hpp"

#include "engine/core/engine.hpp"

OpenAdsManager& OpenAdsManager::Instance() { return engine::current_engine().service<OpenAdsManager>(); }
