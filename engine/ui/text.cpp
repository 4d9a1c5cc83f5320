#include "engine/ui/text.hpp"

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

Text::Measurer& installed_measurer() {
  static Text::Measurer measurer;
  return measurer;
}

std::size_t code_points(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Widths (in characters) of the lines `paragraph` breaks into when no line may exceed `limit`.
void break_paragraph(std::string_view paragraph, std::size_t limit, std::vector<std::size_t>& lines) {
  std::size_t line = 0;
  bool any = false;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::size_t word = code_points(paragraph.substr(start, end - start));
    const std::size_t with_word = any ? line + 1 + word : word;
    if (any && limit > 0 && with_word > limit) {
      lines.push_back(line);
      line = word;
    } else {
      line = with_word;
    }
    any = true;
    start = end + 1;
  }
  lines.push_back(line);
}

}  // namespace

void Text::set_measurer(Measurer measurer) { installed_measurer() = std::move(measurer); }

Vec2 Text::measure(const Text& text, int size, float max_width) {
  if (const auto& m = installed_measurer()) return m(text, size, max_width);
  return estimate_text_size(text, size, max_width);
}

Vec2 estimate_text_size(const Text& text, int size, float max_width) {
  if (text.text.empty() || size <= 0) return {};
  const float advance = static_cast<float>(size) * (text.bold ? 0.6f : 0.55f);
  const std::size_t limit =
      max_width > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(max_width / advance)) : 0;
  std::vector<std::size_t> lines;
  std::string_view rest = text.text;
  while (true) {
    const auto newline = rest.find('\n');
    break_paragraph(rest.substr(0, newline), limit, lines);
    if (newline == std::string_view::npos) break;
    rest = rest.substr(newline + 1);
  }
  const std::size_t widest = *std::max_element(lines.begin(), lines.end());
  const float line_height = static_cast<float>(size) * 1.2f * text.line_spacing;
  return {static_cast<float>(widest) * advance, static_cast<float>(lines.size()) * line_height};
}

int Text::fitted_font_size(Vec2 box) const {
  if (!best_fit) return font_size;
  const int low = std::min(best_fit_min_size, best_fit_max_size);
  const int high = std::max(best_fit_min_size, best_fit_max_size);
  auto fits = [&](int size) {
    const Vec2 extent = measure(*this, size, wrap ? box.x : 0);
    return extent.x <= box.x + 0.01f && extent.y <= box.y + 0.01f;
  };
  // The largest fitting size; the smallest allowed one when nothing fits.
  int lo = low, hi = high;
  if (!fits(lo)) return lo;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

Vec2 Text::natural_size() const {
  const Vec2 unbroken = measure(*this, font_size, 0);
  if (!wrap) return unbroken;
  const RectTransform* rt = rect_transform();
  const float width = rt ? rt->size_raw().x : 0;
  if (width <= 0 || unbroken.x <= width) return unbroken;
  return {unbroken.x, measure(*this, font_size, width).y};
}

}  // namespace engine::ui
