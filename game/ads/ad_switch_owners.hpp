#pragma once
// The owners of placement-document switches that the document's apply step sets before their
// scene objects exist: the banner and the app-open managers, kept per run.

#include "game/ads/admob_banners.hpp"
#include "game/ads/open_ads_manager.hpp"
