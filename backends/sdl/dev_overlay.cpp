/*
 * Builds an immediate-mode debug window in two variants chosen by FINDABLES_HAS_IMGUI: the real
 * one, and stubs that report the overlay as unavailable, so callers need no conditional code of
 * their own. The constructor sets up one Dear ImGui context with its SDL2 and SDL_Renderer
 * backends, and the destructor takes them down. Events go through handle(), which feeds ImGui's
 * input state; draw() then rebuilds the widgets from the engine's services and applies edits to
 * those services in the same pass. What must outlive a frame, such as text being typed, sits in
 * State.
 */
#include "backends/sdl/dev_overlay.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/probes.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/device_readings.hpp"
#include "engine/store/settings_store.hpp"

#ifdef FINDABLES_HAS_IMGUI
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#endif

namespace engine::sdl {

#ifdef FINDABLES_HAS_IMGUI

namespace {

constexpr std::size_t shown_events = 20;
// The ad networks the game's mediation asks; the profile may name more.
constexpr const char* known_ad_networks[] = {"admob", "max"};

// Whatever is neither int nor float must be a string, since std::get throws for another
// alternative. std::to_string writes six decimals, so 0.5 shows as 0.500000.
std::string value_text(const store::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) return std::to_string(*f);
  return std::get<std::string>(v);
}

}  // namespace

struct DevOverlay::State {
  SDL_Renderer* renderer = nullptr;
  // InputText edits these buffers in place; each holds its size less one in characters, plus the
  // terminator.
  char key[128] = "";
  char value[256] = "";
  int type = 0;  // int, float, text
  std::string message;
  double frame_ms_smoothed = 0;
};

DevOverlay::DevOverlay(SDL_Window* window, SDL_Renderer* renderer) : state_(std::make_unique<State>()) {
  state_->renderer = renderer;
  IMGUI_CHECKVERSION();
  // Both backends write to ImGui's IO, so the context has to exist before they start.
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
}

DevOverlay::~DevOverlay() {
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  // Last, because both shutdown calls still reach into the context.
  ImGui::DestroyContext();
}

bool DevOverlay::available() const { return true; }

bool DevOverlay::handle(const SDL_Event& event) {
  // ImGui is fed even while the overlay is hidden, so its record of held keys and buttons is
  // current when the overlay opens.
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!visible_) return false;
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    // Finger, window and quit events go on to the game even with the overlay open.
    default: return false;
  }
}

bool DevOverlay::wants_keyboard() const { return visible_ && ImGui::GetIO().WantCaptureKeyboard; }

void DevOverlay::draw(Engine& engine, double frame_seconds, const FrameStats& stats) {
  State& s = *state_;
  // Nine parts old average to one part new frame: a 50 ms spike after a steady 16 ms moves the
  // figure only to 19.4 ms. It runs before the visibility check so that the average has settled by
  // the time the overlay opens.
  s.frame_ms_smoothed = s.frame_ms_smoothed * 0.9 + frame_seconds * 1000 * 0.1;
  if (!visible_) return;
  // The backends supply display size, time and input, so they go before ImGui::NewFrame. From
  // there on an early return would leave the frame without its End and Render.
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // With no ini file, FirstUseEver applies once per run; after that the window stays where the
  // user puts it.
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(420, 560), ImGuiCond_FirstUseEver);
  ImGui::Begin("Developer (F1)");

  ImGui::Text("Frame %.2f ms (%.0f fps)", s.frame_ms_smoothed,
              s.frame_ms_smoothed > 0 ? 1000 / s.frame_ms_smoothed : 0);
  ImGui::Text("Objects %zu, sprites %d, interface %d, draw calls %d", engine.object_count(), stats.sprites,
              stats.interface_items, stats.draw_calls);
  ImGui::Text("Drawn at %d x %d pixels", engine.screen().width(), engine.screen().height());
  ImGui::Text("Kept pictures %.1f MB, at most %.1f MB", static_cast<double>(stats.kept_bytes) / (1 << 20),
              static_cast<double>(stats.kept_peak_bytes) / (1 << 20));

  if (ImGui::CollapsingHeader("Settings store", ImGuiTreeNodeFlags_DefaultOpen)) {
    auto& store = engine.service<store::SettingsStore>();
    // EndTable may be called only when BeginTable returned true, hence its place inside the if.
    if (ImGui::BeginTable("store", 3, ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY, ImVec2(0, 160))) {
      for (const auto& entry : store.entries()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        // A click only fills the edit fields. Changes to the store wait for the buttons below,
        // after the loop over its entries has ended.
        if (ImGui::Selectable(entry.key.c_str())) {
          std::snprintf(s.key, sizeof s.key, "%s", entry.key.c_str());
          std::snprintf(s.value, sizeof s.value, "%s", value_text(entry.value).c_str());
          // The cast works only while the store's types are numbered int, float, text from 0, the
          // order of the Combo below.
          s.type = static_cast<int>(entry.type());
        }
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(store::value_type_name(entry.type()));
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(value_text(entry.value).c_str());
      }
      ImGui::EndTable();
    }
    ImGui::InputText("Key", s.key, sizeof s.key);
    ImGui::InputText("Value", s.value, sizeof s.value);
    // Each item ends in a null, and the literal's own terminator closes the list.
    ImGui::Combo("Type", &s.type, "int\0float\0text\0");
    if (ImGui::Button("Set") && s.key[0]) {
      // stoi and stof throw on text that starts with no number or is out of range, before anything
      // is stored or saved. They stop at the first character that does not fit, so "12px" is
      // stored as 12.
      try {
        if (s.type == 0)
          store.set_int(s.key, std::stoi(s.value));
        else if (s.type == 1)
          store.set_float(s.key, std::stof(s.value));
        else
          store.set_string(s.key, s.value);
        store.save();
        s.message = std::string("Set ") + s.key;
      } catch (const std::exception&) {
        s.message = "Not a number: " + std::string(s.value);
      }
    }
    ImGui::SameLine();
    if (ImGui::Button("Delete") && s.key[0]) {
      store.delete_key(s.key);
      store.save();
      s.message = std::string("Deleted ") + s.key;
    }
    if (!s.message.empty()) ImGui::TextUnformatted(s.message.c_str());
  }

  if (ImGui::CollapsingHeader("Analytics events")) {
    auto& probes = engine.service<Probes>();
    // The probe is an optional callback; when it is unset there is nothing to ask.
    if (probes.recent_event_lines) {
      const auto lines = probes.recent_event_lines(shown_events);
      // Walked backwards so that the last line returned comes out on top. The "%s" keeps percent
      // signs in a line from being read as formatting.
      for (auto it = lines.rbegin(); it != lines.rend(); ++it) ImGui::TextWrapped("%s", it->c_str());
    } else {
      ImGui::TextUnformatted("No analytics in this build");
    }
  }

  if (ImGui::CollapsingHeader("Notifications")) {
    auto& probe = engine.service<Probes>().notifications;
    const auto reminders = probe ? probe() : std::vector<std::string>{};
    if (reminders.empty()) ImGui::TextUnformatted(probe ? "No reminders scheduled" : "No notifications in this build");
    for (const std::string& reminder : reminders) ImGui::TextWrapped("%s", reminder.c_str());
  }

  if (ImGui::CollapsingHeader("Device")) {
    auto& profile = engine.service<DeviceProfile>();
    auto& app = engine.service<Application>();
    // The widgets here edit local copies read afresh each frame, and the profile is written only
    // when a widget reports a change.
    bool online = app.internet_reachability() != NetworkReachability::NotReachable;
    if (ImGui::Checkbox("Network", &online)) profile.set_network(online);
    ImGui::TextUnformatted("Clock");
    ImGui::SameLine();
    if (ImGui::Button("+1 h")) profile.advance_clock(std::chrono::hours{1});
    ImGui::SameLine();
    if (ImGui::Button("+1 day")) profile.advance_clock(std::chrono::hours{24});
    ImGui::SameLine();
    if (ImGui::Button("+7 days")) profile.advance_clock(std::chrono::hours{24 * 7});
    int free_mb = engine.service<SystemMemory>().free_mb();
    if (ImGui::SliderInt("Free memory (MB)", &free_mb, 0, 8192)) profile.set_free_memory_mb(free_mb);
    const Battery& battery = engine.service<Battery>();
    // Adding 0.5 before the cast rounds to the nearest percent: a level of 0.296 shows as 30, not
    // 29.
    int percent = static_cast<int>(battery.level() * 100 + 0.5f);
    bool charging = battery.charging();
    // Kept in a variable so that the checkbox is drawn on each frame; with the slider first in the
    // condition, || would skip it during a drag.
    const bool moved = ImGui::SliderInt("Battery (%)", &percent, 0, 100);
    if (ImGui::Checkbox("Charging", &charging) || moved) profile.set_battery(percent, charging);
    // Starts from the known networks and adds those only the profile names. Each appears once,
    // which also keeps the labels distinct, as ImGui tells widgets apart by label.
    std::vector<std::string> networks(std::begin(known_ad_networks), std::end(known_ad_networks));
    if (const auto& ads = profile.section("ads"); ads.is_object())
      for (const auto& [name, cfg] : ads.items())
        if (std::find(networks.begin(), networks.end(), name) == networks.end()) networks.push_back(name);
    for (const auto& network : networks) {
      bool fill = profile.ad_fill(network);
      if (ImGui::Checkbox(("Ad fill: " + network).c_str(), &fill)) profile.set_ad_fill(network, fill);
    }
  }
  ImGui::End();
  // Render only closes the frame and builds the draw lists; the next call hands them to the SDL
  // renderer, so the game's picture must already be drawn.
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

#else

// Empty but complete, because the unique_ptr in the class needs a complete type where the
// destructor is defined.
struct DevOverlay::State {};
DevOverlay::DevOverlay(SDL_Window*, SDL_Renderer*) {}
DevOverlay::~DevOverlay() = default;
bool DevOverlay::available() const { return false; }
bool DevOverlay::handle(const SDL_Event&) { return false; }
bool DevOverlay::wants_keyboard() const { return false; }
void DevOverlay::draw(Engine&, double, const FrameStats&) {}

#endif

}  // namespace engine::sdl
