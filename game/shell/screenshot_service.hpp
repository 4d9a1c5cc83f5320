#pragma once
// Developer screenshots: the S key writes the current frame into the app's data folder.

#include <string>

#include "engine/core/component.hpp"

namespace Common {

class ScreenshotService : public engine::Component {
 public:
  static constexpr const char* file_name = "CameraScreenshot.png";

  void TakeScreenshotScreenSize();
  // The renderer draws at screen size; other sizes are taken at screen size as well.
  void TakeScreenshotSize(int width, int height);

 protected:
  void on_created() override;
  void on_frame() override;

 private:
  std::string target_path() const;
};

}  // namespace Common
