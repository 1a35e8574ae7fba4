/*
 * Keeps a picture as packed RGB bytes, three to a pixel and row after row, converts it from and to
 * binary PPM, and answers questions about boxes of pixels. The box queries first clip the box to
 * the picture, so their loops need no further checks. Bounds and Changed only supply a test for
 * one pixel; BoundsWhere does the search for both.
 */
#include "Picture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Cuts off what lies outside rather than moving the box: left -5 with width 20 becomes left 0 with
// width 15. A box wholly outside gets size 0, so loops over it do nothing.
Box Clip(Box box, int width, int height) {
  int left = std::max(box.left, 0);
  int top = std::max(box.top, 0);
  int right = std::min(box.left + box.width, width);
  int bottom = std::min(box.top + box.height, height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Each channel is compared by itself: with a tolerance of 8, 200 matches 208 but not 209.
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The next header token of a PPM, skipping blanks and comments.
std::string Token(const std::string& data, std::size_t& at) {
  for (;;) {
    while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at]))) ++at;
    if (at < data.size() && data[at] == '#') {
      while (at < data.size() && data[at] != '\n') ++at;
      // More blanks or another comment may follow, so both checks start over.
      continue;
    }
    break;
  }
  std::size_t start = at;
  while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at]))) ++at;
  return data.substr(start, at - start);
}

}  // namespace

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {
  // Widened before multiplying, so that a large picture does not overflow int. Every later index
  // relies on this size.
  if (rgb_.size() != static_cast<std::size_t>(width) * height * 3)
    throw std::runtime_error("picture data does not match its size");
}

Picture Picture::FromPpm(const std::string& data) {
  std::size_t at = 0;
  if (Token(data, at) != "P6") throw std::runtime_error("not a binary PPM picture");
  int width = std::atoi(Token(data, at).c_str());
  int height = std::atoi(Token(data, at).c_str());
  int maxval = std::atoi(Token(data, at).c_str());
  // A missing or non-numeric token reads as 0 and is refused here too. Larger sample limits would
  // mean two bytes per sample.
  if (width <= 0 || height <= 0 || maxval != 255)
    throw std::runtime_error("unsupported PPM header (need 8-bit samples)");
  // Exactly one, because the next byte is already pixel data even if its value looks like a blank.
  ++at;  // the single blank after the header
  std::size_t size = static_cast<std::size_t>(width) * height * 3;
  if (data.size() < at + size) throw std::runtime_error("PPM picture is cut short");
  return Picture(width, height,
                 std::vector<std::uint8_t>(data.begin() + at, data.begin() + at + size));
}

// The bounds check covers the whole buffer, not the row: at width 10, x = 10 in row 0 reads the
// first pixel of row 1. Callers must keep x inside the width.
Rgb Picture::At(int x, int y) const {
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return {rgb_.at(i), rgb_.at(i + 1), rgb_.at(i + 2)};
}

int Picture::Count(Box box, Rgb colour, int tolerance) const {
  Box c = Clip(box, width_, height_);
  int n = 0;
  for (int y = c.top; y < c.top + c.height; ++y)
    for (int x = c.left; x < c.left + c.width; ++x) n += Near(At(x, y), colour, tolerance);
  return n;
}

Rgb Picture::Dominant(Box box) const {
  Box c = Clip(box, width_, height_);
  std::map<int, int> counts;
  for (int y = c.top; y < c.top + c.height; ++y)
    for (int x = c.left; x < c.left + c.width; ++x) {
      Rgb p = At(x, y);
      // Packs the colour into one number as the map's key: (255, 128, 0) becomes 0xFF8000.
      ++counts[(p.r << 16) | (p.g << 8) | p.b];
    }
  if (counts.empty()) return {};
  // The first of equal counts wins, and the map is sorted, so a tie goes to the smallest packed
  // colour.
  auto best = std::max_element(counts.begin(), counts.end(),
                               [](auto& a, auto& b) { return a.second < b.second; });
  return {best->first >> 16, (best->first >> 8) & 255, best->first & 255};
}

Box Picture::BoundsWhere(Box box, const std::function<bool(int, int)>& match) const {
  Box c = Clip(box, width_, height_);
  // The limits start crossed over, so the first match sets all four; right stays at -1 if there is
  // none.
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = c.top; y < c.top + c.height; ++y)
    for (int x = c.left; x < c.left + c.width; ++x)
      if (match(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  // Both edges are matching pixels, hence the added one: columns 3 to 7 are 5 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

Box Picture::Bounds(Box box, Rgb colour, int tolerance) const {
  return BoundsWhere(box, [&](int x, int y) { return Near(At(x, y), colour, tolerance); });
}

Box Picture::Changed(const Picture& other, Box box) const {
  // Limited to the area both pictures have, so a difference in size alone does not count as a
  // change.
  box = Clip(box, std::min(width_, other.width_), std::min(height_, other.height_));
  return BoundsWhere(box, [&](int x, int y) { return !(At(x, y) == other.At(x, y)); });
}

std::string Picture::ToPpm() const {
  std::string header = "P6\n" + std::to_string(width_) + " " + std::to_string(height_) + "\n255\n";
  return header + std::string(rgb_.begin(), rgb_.end());
}

std::string ToString(Rgb c) {
  std::ostringstream s;
  s << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
  return s.str();
}
