#pragma once
// A full panel of the home screen (store, events): it takes the area between the balances and the
// lower bar on a backing of its own, which keeps taps from the list beneath.

#include <string>

#include "engine/ui/rect_transform.hpp"

engine::ui::RectTransform* home_panel_area(engine::GameObject& home, const std::string& name);
