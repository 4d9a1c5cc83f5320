/*
 * Applies a JSON description of a device to the engine's services and keeps the document for
 * sections that are read by name. A load runs from file to text to parsed document, then reads and
 * checks the typed fields before it touches a service. The setters change single values
 * afterwards; most of them write the document too, and each raises the change event last, with the
 * section's name. Sections for ads and remote configuration have no typed fields here and live in
 * the document alone.
 */
#include "engine/device/device_profile.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device_readings.hpp"
#include "engine/json/outside.hpp"
#include "engine/json/utf8.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;
namespace json_text = engine::json;

// The typed sections of a profile, read and checked before anything is applied.
struct Settings {
  // An empty optional means the profile did not give the field, and load_document() then leaves
  // the current value alone.
  std::optional<NetworkReachability> network;
  std::optional<LocalSeconds> clock_local;
  std::optional<int> utc_offset_minutes;
  std::optional<int> free_mb, total_mb;
  std::optional<int> battery_percent;
  std::optional<bool> charging;
  std::optional<int> screen_width, screen_height;
  std::optional<double> dpi;
  std::optional<Rect> safe_area;
  std::optional<std::string> platform, version, identifier;
};

// Reads fields and remembers the first problem; later reads become no-ops once one is found.
class Reader {
 public:
  // Empty means no problem so far. The methods below test it first, so the message names the
  // earliest fault in reading order.
  std::string problem;

  // The result points into parent and is valid only while that document lives. Null stands for
  // both an absent and a faulty section; the field readers take it and return nothing, so callers
  // need no check of their own.
  const Json* object(const Json& parent, const char* name) {
    if (!problem.empty() || !parent.contains(name)) return nullptr;
    const Json& v = parent.at(name);
    if (!v.is_object()) {
      problem = std::string(name) + " must be an object";
      return nullptr;
    }
    return &v;
  }
  // Both limits are inclusive. The value is compared as long long before it is narrowed to int, so
  // 3000000000 is refused by range instead of being cut to some other number. A value written as
  // 50.0 is a floating-point number in JSON and is refused too.
  std::optional<int> whole(const Json* obj, const char* section, const char* name, int lo, int hi) {
    if (!problem.empty() || !obj || !obj->contains(name)) return std::nullopt;
    const Json& v = obj->at(name);
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
      problem = std::string(section) + "." + name + " must be a whole number from " + std::to_string(lo) +
                " to " + std::to_string(hi);
      return std::nullopt;
    }
    return v.get<int>();
  }
  // Zero is refused along with negative numbers, and whole numbers are accepted as well as
  // fractions.
  std::optional<double> number(const Json* obj, const char* section, const char* name) {
    if (!problem.empty() || !obj || !obj->contains(name)) return std::nullopt;
    const Json& v = obj->at(name);
    if (!v.is_number() || v.get<double>() <= 0) {
      problem = std::string(section) + "." + name + " must be a positive number";
      return std::nullopt;
    }
    return v.get<double>();
  }
  std::optional<bool> flag(const Json* obj, const char* section, const char* name) {
    if (!problem.empty() || !obj || !obj->contains(name)) return std::nullopt;
    const Json& v = obj->at(name);
    if (!v.is_boolean()) {
      problem = std::string(section) + "." + name + " must be true or false";
      return std::nullopt;
    }
    return v.get<bool>();
  }
  std::optional<std::string> text(const Json* obj, const char* section, const char* name) {
    if (!problem.empty() || !obj || !obj->contains(name)) return std::nullopt;
    const Json& v = obj->at(name);
    if (!v.is_string()) {
      problem = std::string(section) + "." + name + " must be text";
      return std::nullopt;
    }
    return v.get<std::string>();
  }
};

// Must be read first: unlike the Reader methods, it does not look for an earlier problem and would
// overwrite one.
std::optional<NetworkReachability> read_network(const Json& doc, Reader& r) {
  if (!doc.contains("network")) return std::nullopt;
  const Json& v = doc.at("network");
  if (v.is_boolean())
    return v.get<bool>() ? NetworkReachability::ReachableViaLocalAreaNetwork
                         : NetworkReachability::NotReachable;
  // Comparing JSON of another type with a string is simply false, so a number or null falls
  // through to the error below.
  if (v == "wifi") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (v == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (v == "none") return NetworkReachability::NotReachable;
  r.problem = "network must be \"wifi\", \"carrier\", \"none\", true or false";
  return std::nullopt;
}

Settings read_settings(const Json& doc, Reader& r) {
  // 1073741824, a ceiling that still fits in int, for sizes with no narrower limit of their own.
  constexpr int big = 1 << 30;
  Settings s;
  s.network = read_network(doc, r);

  const Json* clock = r.object(doc, "clock");
  // text() gives a value only while no problem is recorded, so the message set here cannot hide an
  // earlier one.
  if (auto local = r.text(clock, "clock", "local")) {
    s.clock_local = parse_date_time(*local);
    if (!s.clock_local) r.problem = "clock.local must read YYYY-MM-DDTHH:MM:SS, not \"" + *local + "\"";
  }
  // The limits are -840 and 840 minutes.
  s.utc_offset_minutes = r.whole(clock, "clock", "utc_offset_minutes", -14 * 60, 14 * 60);

  const Json* memory = r.object(doc, "memory");
  s.free_mb = r.whole(memory, "memory", "free_mb", 0, big);
  s.total_mb = r.whole(memory, "memory", "total_mb", 0, big);

  const Json* battery = r.object(doc, "battery");
  s.battery_percent = r.whole(battery, "battery", "percent", 0, 100);
  s.charging = r.flag(battery, "battery", "charging");

  const Json* screen = r.object(doc, "screen");
  s.screen_width = r.whole(screen, "screen", "width", 1, big);
  s.screen_height = r.whole(screen, "screen", "height", 1, big);
  s.dpi = r.number(screen, "screen", "dpi");
  // object() takes a reference, so the screen pointer has to be tested before it is dereferenced.
  if (const Json* area = screen ? r.object(*screen, "safe_area") : nullptr) {
    const auto x = r.whole(area, "screen.safe_area", "x", 0, big);
    const auto y = r.whole(area, "screen.safe_area", "y", 0, big);
    const auto w = r.whole(area, "screen.safe_area", "w", 0, big);
    const auto h = r.whole(area, "screen.safe_area", "h", 0, big);
    // All four numbers are needed to form a rectangle. When one was present but out of range, its
    // own message is already recorded and is kept; the general one is for missing members.
    if (x && y && w && h)
      s.safe_area = Rect{static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*w),
                         static_cast<float>(*h)};
    else if (r.problem.empty())
      r.problem = "screen.safe_area needs x, y, w and h";
  }

  const Json* app = r.object(doc, "application");
  s.platform = r.text(app, "application", "platform");
  s.version = r.text(app, "application", "version");
  s.identifier = r.text(app, "application", "identifier");

  // Called for the check alone: each must be an object if present, while its members stay
  // unchecked.
  for (const char* name : {"ads", "remote_config"}) r.object(doc, name);
  return s;
}

// The member as an object, replacing whatever else an untyped section held there.
Json& object_at(Json& parent, const std::string& name) {
  // Subscripting a JSON string, number or array by name throws, so a parent of another type is
  // replaced by an empty object first.
  if (!parent.is_object()) parent = Json::object();
  // A missing name is inserted here as null, which the next line turns into an empty object. The
  // reference points into parent, so calls can be nested to build a path.
  Json& v = parent[name];
  if (!v.is_object()) v = Json::object();
  return v;
}

BatteryStatus battery_status(bool charging) {
  return charging ? BatteryStatus::Charging : BatteryStatus::Discharging;
}

}  // namespace

DeviceProfile::DeviceProfile(Engine& engine) : engine_(engine) {}

ProfileLoad DeviceProfile::load_file(const std::string& path) {
  auto refuse = [&path](const std::string& why) {
    const std::string error = "Device profile " + path + " cannot be read: " + why;
    log::error(error);
    return ProfileLoad{false, error};
  };
  // A device node or a pipe (/dev/zero, a FIFO) would be read forever; a profile is a small file.
  std::error_code ec;
  // Symbolic links are followed, so a link to a regular file is accepted.
  const auto status = std::filesystem::status(path, ec);
  if (ec) return refuse(ec.message());
  if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(std::strerror(errno));
  // One byte beyond the limit is enough to tell that a file is too large without reading the rest
  // of it.
  std::string text(largest_profile_bytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Only bad() is tested, because a file shorter than the buffer ends the read with eof and fail
  // set, which is the usual case.
  if (in.bad()) return refuse(std::strerror(errno));
  // Cuts the zero padding back to the bytes actually read, before the size is compared and the
  // text parsed.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > largest_profile_bytes)
    return refuse("larger than " + std::to_string(largest_profile_bytes / 1024) + " KiB");
  return load_text(text, path);
}

// The source is only a label for messages; nothing is opened by it here.
ProfileLoad DeviceProfile::load_text(std::string_view text, const std::string& source) {
  Json doc;
  if (std::string problem; !json_text::parse_outside(text, doc, problem)) {
    const std::string error = "Device profile " + source + " does not parse: " + problem;
    log::error(error);
    return {false, error};
  }
  return load_document(std::move(doc), source);
}

// Works in two phases. All typed fields are read and checked first, so one bad value refuses the
// whole profile and leaves the services and the stored document as they were. Only then are the
// given values applied, one service after another.
ProfileLoad DeviceProfile::load_document(nlohmann::json doc, const std::string& source) {
  Reader reader;
  if (!doc.is_object()) reader.problem = "the profile must be a JSON object";
  const Settings s = reader.problem.empty() ? read_settings(doc, reader) : Settings{};
  if (!reader.problem.empty()) {
    const std::string error = "Device profile " + source + ": " + reader.problem;
    log::error(error);
    return {false, error};
  }

  Application& app = engine_.service<Application>();
  if (s.network) app.set_internet_reachability(*s.network);
  if (s.platform) app.platform = *s.platform;
  if (s.version) app.version = *s.version;
  if (s.identifier) app.identifier = *s.identifier;

  WallClock& clock = engine_.service<WallClock>();
  if (s.utc_offset_minutes) clock.set_utc_offset(std::chrono::minutes{*s.utc_offset_minutes});
  if (s.clock_local) clock.set_local(*s.clock_local);

  SystemMemory& memory = engine_.service<SystemMemory>();
  if (s.total_mb) memory.set_total_mb(*s.total_mb);
  if (s.free_mb) memory.set_free_mb(*s.free_mb);

  if (s.battery_percent || s.charging) {
    Battery& battery = engine_.service<Battery>();
    // The battery takes level and status together, so the half the profile omits is filled from
    // the current state. With only "percent": 80 the level becomes 0.8 and the status stays.
    const float level = s.battery_percent ? *s.battery_percent / 100.f : battery.level();
    const BatteryStatus status = s.charging ? battery_status(*s.charging) : battery.status();
    battery.set(level, status);
  }

  Screen& screen = engine_.screen();
  if (s.screen_width || s.screen_height)
    screen.set_size(s.screen_width.value_or(screen.width()), s.screen_height.value_or(screen.height()));
  if (s.dpi) screen.set_dpi(static_cast<float>(*s.dpi));
  if (s.safe_area) screen.set_safe_area(*s.safe_area);

  // Moved only now, when the typed values have been copied out into the settings. The old document
  // is replaced, not merged: a section missing from the new profile is gone from section(),
  // although its service keeps the earlier values.
  document_ = std::move(doc);
  log::info("Device profile " + source + " applied");
  // The empty name stands for the whole profile, where the setters name one section. Handlers run
  // after both services and document are up to date.
  changed.invoke("");
  return {};
}

// An absent section reads as JSON null. The static gives that null a lifetime beyond the call.
// Other results refer into the stored document, so they must not be held across a load.
const nlohmann::json& DeviceProfile::section(const std::string& name) const {
  static const Json absent;
  auto it = document_.find(name);
  return it == document_.end() ? absent : *it;
}

void DeviceProfile::set_network(bool on) {
  set_reachability(on ? NetworkReachability::ReachableViaLocalAreaNetwork
                      : NetworkReachability::NotReachable);
}

void DeviceProfile::set_reachability(NetworkReachability r) {
  engine_.service<Application>().set_internet_reachability(r);
  // Writes the same words read_network() accepts, so the document can be loaded again. A profile
  // that said true holds "wifi" after this.
  document_["network"] = r == NetworkReachability::NotReachable                     ? "none"
                         : r == NetworkReachability::ReachableViaCarrierDataNetwork ? "carrier"
                                                                                    : "wifi";
  changed.invoke("network");
}

// The clock runs on, so the document keeps only the starting value it was loaded with.
void DeviceProfile::set_clock(LocalSeconds local) {
  engine_.service<WallClock>().set_local(local);
  changed.invoke("clock");
}

void DeviceProfile::advance_clock(std::chrono::seconds by) {
  engine_.service<WallClock>().advance(by);
  changed.invoke("clock");
}

// The service is set first and then read back, so the document records what it holds, not merely
// what was asked for. Both figures are written, even if the section was missing before.
void DeviceProfile::set_free_memory_mb(int mb) {
  SystemMemory& memory = engine_.service<SystemMemory>();
  memory.set_free_mb(mb);
  Json& section = object_at(document_, "memory");
  section["free_mb"] = memory.free_mb();
  section["total_mb"] = memory.total_mb();
  changed.invoke("memory");
}

// Stores the value unchecked and in the document only. A typed section such as "battery" does not
// reach its service this way, and readers like ad_fill() must expect any JSON type.
void DeviceProfile::set_section(const std::string& name, nlohmann::json value) {
  document_[name] = std::move(value);
  changed.invoke(name);
}

void DeviceProfile::set_battery(int percent, bool charging) {
  Battery& battery = engine_.service<Battery>();
  battery.set(percent / 100.f, battery_status(charging));
  Json& section = object_at(document_, "battery");
  // Adding a half rounds to the nearest whole percent. A level of 0.57 whose product fell just
  // under 57 would otherwise be cut to 56.
  section["percent"] = static_cast<int>(battery.level() * 100 + 0.5f);
  section["charging"] = charging;
  changed.invoke("battery");
}

void DeviceProfile::set_ad_fill(const std::string& network, bool fill) { set_ad_setting(network, "fill", fill); }

void DeviceProfile::set_ad_setting(const std::string& network, const std::string& key, nlohmann::json value) {
  // Creates the missing levels on the way, so setting "fill" for a new network adds ads, the
  // network and the key. Other keys of that network stay.
  object_at(object_at(document_, "ads"), network)[key] = std::move(value);
  changed.invoke("ads");
}

// Fill is on unless the document holds an explicit false. A missing section, network or key, or a
// value that is not a boolean, reads as true.
bool DeviceProfile::ad_fill(const std::string& network) const {
  const Json& ads = section("ads");
  if (!ads.is_object() || !ads.contains(network)) return true;
  const Json& entry = ads.at(network);
  if (!entry.is_object() || !entry.contains("fill")) return true;
  const Json& fill = entry.at("fill");
  return fill.is_boolean() ? fill.get<bool>() : true;
}

void DeviceProfile::set_remote_value(const std::string& service, const std::string& key,
                                     nlohmann::json value) {
  // Typed in or served from outside: the document must stay writable as JSON after any restart.
  if (value.is_string()) value = json_text::replace_invalid_utf8(value.get_ref<const std::string&>());
  // The value ends up under remote_config, the service, "values" and the key, with missing levels
  // created. Service and key are cleaned like the value because they become member names in the
  // same document.
  nlohmann::json& section =
      object_at(object_at(document_, "remote_config"), json_text::replace_invalid_utf8(service));
  object_at(section, "values")[json_text::replace_invalid_utf8(key)] = std::move(value);
  // A value set here is what the next fetch serves, so the cache the service keeps goes.
  section.erase("cache");
  changed.invoke("remote_config");
}

void DeviceProfile::set_service_state(const std::string& service, const std::string& key,
                                      nlohmann::json value) {
  // The key goes directly under the service, one level above where set_remote_value() puts its
  // entries, and the service's other keys stay.
  object_at(object_at(document_, "remote_config"), service)[key] = std::move(value);
  changed.invoke("remote_config");
}

}  // namespace engine
