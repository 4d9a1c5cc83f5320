#pragma once
// The camera's widest view: the pan boundary of every area must hold it whole. The game's
// camera is portrait 9:16 and zooms out to an orthographic size of 22.

namespace levelgen {

inline constexpr double max_cam_size = 22;
inline constexpr double largest_view_height = 2 * max_cam_size;
inline constexpr double largest_view_width = largest_view_height * 9.0 / 16.0;

}  // namespace levelgen
