#pragma once
// Dialogs: a popup card with a title, a message, room for pictures and a row of action buttons,
// and a toast, the small card that tells the player something without stopping play.
//
//   auto popup = kit::popup(screen, "Panel", {.title = "Level Complete!", .body = "...",
//                                             .actions = {{"HomeButton", "Home", home}, ...}});

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/kit/controls.hpp"
#include "game/scenes/kit/place.hpp"
#include "game/scenes/kit/theme.hpp"

namespace kit {

struct Action {
  std::string name{};
  std::string caption{};
  std::function<void()> on_click{};
  engine::Color face = theme::primary;
  std::string icon{};
};

struct PopupDef {
  Place place{.size = {860, 700}};
  std::string title{};
  std::string body{};
  // Laid out side by side along the lower edge, in this order.
  std::vector<Action> actions{};
  engine::Color color = theme::paper;
  engine::Vec2 action_size = button_size;
  std::string body_name = "Message";
  int body_size = theme::body_size;
};
struct Popup {
  engine::ui::RectTransform* panel = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* body = nullptr;
  // The space between the message and the actions, for the pictures a dialog shows.
  engine::ui::RectTransform* content = nullptr;
  std::vector<engine::ui::Button*> actions;
};
Popup popup(engine::GameObject& parent, const std::string& name, const PopupDef& def);

struct ToastDef {
  Place place{.size = {640, 150}};
  std::string icon{};
  std::string text{};
  engine::Color color = theme::paper;
  int font_size = theme::caption_size;
  // Toasts let taps through to the scene unless asked to take them.
  bool catches_taps = false;
  std::string icon_name = "Icon";
  std::string text_name = "Text";
};
struct Toast {
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Image* icon = nullptr;
  engine::ui::Text* text = nullptr;
};
Toast toast(engine::GameObject& parent, const std::string& name, const ToastDef& def);

}  // namespace kit
