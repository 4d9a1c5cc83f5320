#pragma once
// The placement-document switches owned by the banner manager. They are kept per run, apart from
// the manager's scene object, because the document is applied before that object exists and
// again when remote configuration arrives. (The review and app-open managers are kept objects
// made on first use, so they hold their own.)

namespace engine {
class Engine;
}

class AdmobBanners {
 public:
  static AdmobBanners& Instance();
  bool AreExpandableBanner = false;
};
