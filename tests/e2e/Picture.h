// A screenshot as plain RGB pixels, and the colour questions the end-to-end checks ask of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, std::vector<std::uint8_t> rgb);

  // A binary PPM (P6, 8 bits), as `convert ... ppm:-` writes it. Throws std::runtime_error.
  static Picture FromPpm(const std::string& data);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;

  // Pixels in `box` (clipped to the picture) within `tolerance` of `colour` on every channel.
  int Count(Box box, Rgb colour, int tolerance = 0) const;
  // The colour that most pixels in `box` have.
  Rgb Dominant(Box box) const;
  // The smallest box around the pixels of `box` that match; width 0 if none does.
  Box Bounds(Box box, Rgb colour, int tolerance = 0) const;
  // The smallest box around the pixels of `box` where `other` differs; width 0 if none does.
  Box Changed(const Picture& other, Box box) const;

  // Writes the picture as a binary PPM.
  std::string ToPpm() const;

 private:
  Box BoundsWhere(Box box, const std::function<bool(int, int)>& match) const;

  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgb_;
};

std::string ToString(Rgb c);
