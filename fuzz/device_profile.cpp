// Device and service profiles are outside input (--profile FILE). Whatever the file holds, it is
// applied or refused; an applied one survives the hand-over of a restart and can be written out.

#include "engine/device/device_profile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Engine first;
  auto& profile = first.service<engine::DeviceProfile>();
  if (!profile.load_text(text, "fuzz")) return 0;
  // Values typed in at run time carry outside bytes of their own.
  const std::string typed(text.substr(0, 64));
  profile.set_remote_value("firebase", typed, typed);
  (void)profile.document().dump();  // throws on text that is not UTF-8
  (void)profile.ad_fill(typed);

  engine::Engine next;  // the restart: the next run takes the device as this one left it
  if (!next.service<engine::DeviceProfile>().load_document(profile.document(), "restart")) std::abort();
  return 0;
}
