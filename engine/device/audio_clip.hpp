#pragma once
// A named sound and the library of every sound of the run. The desktop backend registers clips
// as it decodes them; headless runs register names and lengths only, which is all the game and
// the audio timing need.

#include <map>
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  double length_seconds = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClipLibrary {
 public:
  AudioClipPtr get(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
  }
  // Replaces a clip of the same name; sources holding the old one keep it until they are rewired.
  AudioClipPtr add(AudioClip clip) {
    auto made = std::make_shared<const AudioClip>(clip);
    clips_[clip.name] = made;
    return made;
  }
  const std::map<std::string, AudioClipPtr>& all() const { return clips_; }

 private:
  std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
