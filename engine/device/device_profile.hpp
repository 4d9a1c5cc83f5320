#pragma once
// The simulated device and its outside services, from a JSON file (--profile FILE) and from the
// automation commands (net, clock, memory, battery, ads, remote). Typed sections are applied to
// the engine's services as they arrive; every section, typed or not, stays readable as raw JSON
// for the service stand-ins.
//
//   {
//     "network": "wifi" | "carrier" | "none" | true | false,
//     "clock": { "local": "2026-01-05T09:00:00", "utc_offset_minutes": 60 },
//     "memory": { "free_mb": 1500, "total_mb": 4096 },
//     "battery": { "percent": 80, "charging": false },
//     "screen": { "width": 1080, "height": 1920, "dpi": 420,
//                 "safe_area": { "x": 0, "y": 0, "w": 1080, "h": 1800 } },
//     "application": { "platform": "Android", "version": "1.4.0", "identifier": "com.example" },
//     "ads": { "admob": { "fill": true, ... }, "max": { "fill": false, ... } },
//     "remote_config": { "firebase": { "values": { "KEY": VALUE }, ... }, "bytebrew": { ... } },
//     ... any other section (consent, review, update) is kept as it stands
//   }
//
// A file that cannot be read, does not parse (which includes text that is not UTF-8 and nesting
// past the outside cap) or holds a wrong type in a typed section is refused as a whole with a
// message naming the file; nothing of it is applied.

#include <chrono>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/device/application.hpp"
#include "engine/device/wall_clock.hpp"

namespace engine {

class Engine;

struct ProfileLoad {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

class DeviceProfile {
 public:
  explicit DeviceProfile(Engine& engine);

  // Profiles are small: a larger file, or anything but a regular file, is refused unread.
  static constexpr std::size_t largest_profile_bytes = 1024 * 1024;

  ProfileLoad load_file(const std::string& path);
  // `source` names the text in error messages.
  ProfileLoad load_text(std::string_view text, const std::string& source);
  // A document already parsed, such as the one a previous run left: checked and applied as a file is.
  ProfileLoad load_document(nlohmann::json document, const std::string& source);

  // A section as raw JSON; null when absent.
  const nlohmann::json& section(const std::string& name) const;
  const nlohmann::json& document() const { return document_; }

  void set_network(bool on);
  void set_reachability(NetworkReachability r);
  void set_clock(LocalSeconds local);
  void advance_clock(std::chrono::seconds by);
  void set_free_memory_mb(int mb);
  void set_battery(int percent, bool charging);
  void set_ad_fill(const std::string& network, bool fill);
  // Any other behaviour of a simulated ad network: ads.NETWORK.KEY = value.
  void set_ad_setting(const std::string& network, const std::string& key, nlohmann::json value);
  // Networks fill unless the profile says otherwise.
  bool ad_fill(const std::string& network) const;
  // Served by the next fetch: it also drops the service's cache on the device.
  void set_remote_value(const std::string& service, const std::string& key, nlohmann::json value);
  // What a service keeps on the device between runs (its cache), under remote_config.SERVICE.KEY.
  void set_service_state(const std::string& service, const std::string& key, nlohmann::json value);
  // What a device service keeps for itself between runs (the reminders it holds): an untyped
  // section, replaced whole.
  void set_section(const std::string& name, nlohmann::json value);

  // Raised with the changed section's name after every change; "" after a whole file.
  Event<const std::string&> changed;

 private:
  Engine& engine_;
  nlohmann::json document_ = nlohmann::json::object();
};

}  // namespace engine
