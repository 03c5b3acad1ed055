/*
 * Shrinks a picture to the next mipmap level with a box filter in whole numbers. HalvePicture
 * works out once which source columns and rows each smaller pixel covers, then averages every
 * channel over that block. Pixels are read and written row by row, and both sides of the source
 * must be at least 1.
 */
#include "platform/render/mip_chain.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// The source pixels [first, last) that smaller pixel `i` covers along one side.
struct Span {
  int first, last;
};

std::vector<Span> Footprints(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  // Each span starts where the one before ends, so no source pixel is skipped or counted twice: 5
  // to 2 gives [0, 2) and [2, 5), and 1 to 1 gives [0, 1).
  for (int i = 0; i < to; ++i) spans[static_cast<std::size_t>(i)] = {i * from / to, (i + 1) * from / to};
  return spans;
}

}  // namespace

glm::ivec2 HalvedSize(glm::ivec2 size) { return glm::max(size / 2, glm::ivec2(1)); }

std::vector<Color32> HalvePicture(std::span<const Color32> pixels, glm::ivec2 size) {
  const glm::ivec2 half = HalvedSize(size);
  const std::vector<Span> columns = Footprints(size.x, half.x), rows = Footprints(size.y, half.y);
  std::vector<Color32> halved(static_cast<std::size_t>(half.x) * static_cast<std::size_t>(half.y));
  for (int y = 0; y < half.y; ++y) {
    const Span row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < half.x; ++x) {
      const Span column = columns[static_cast<std::size_t>(x)];
      std::uint32_t sum[4] = {};
      for (int sy = row.first; sy < row.last; ++sy) {
        const Color32* line = pixels.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(size.x);
        for (int sx = column.first; sx < column.last; ++sx) {
          sum[0] += line[sx].r;
          sum[1] += line[sx].g;
          sum[2] += line[sx].b;
          sum[3] += line[sx].a;
        }
      }
      const auto count = static_cast<std::uint32_t>((row.last - row.first) * (column.last - column.first));
      // Adding half the count rounds to the nearest value instead of down: four pixels totalling
      // 10 give (10 + 2) / 4 = 3.
      auto average = [&](std::uint32_t total) { return static_cast<std::uint8_t>((total + count / 2) / count); };
      halved[static_cast<std::size_t>(y) * static_cast<std::size_t>(half.x) + static_cast<std::size_t>(x)] = {
          average(sum[0]), average(sum[1]), average(sum[2]), average(sum[3])};
    }
  }
  return halved;
}

}  // namespace platform
