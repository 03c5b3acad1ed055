#include "platform/render/mip_chain.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace platform {
namespace {

// The source pixels [first, last) that smaller pixel `i` covers along one side.
struct Span {
  int first, last;
};

std::vector<Span> Footprints(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) spans[static_cast<std::size_t>(i)] = {i * from / to, (i + 1) * from / to};
  return spans;
}

}  // namespace

std::vector<Color32> HalvePicture(std::span<const Color32> pixels, glm::ivec2 size) {
  const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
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
      auto average = [&](std::uint32_t total) { return static_cast<std::uint8_t>((total + count / 2) / count); };
      halved[static_cast<std::size_t>(y) * static_cast<std::size_t>(half.x) + static_cast<std::size_t>(x)] = {
          average(sum[0]), average(sum[1]), average(sum[2]), average(sum[3])};
    }
  }
  return halved;
}

std::vector<MipLevel> MipChain(std::span<const Color32> pixels, glm::ivec2 size) {
  std::vector<MipLevel> levels;
  levels.reserve(static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))));
  while (size.x > 1 || size.y > 1) {
    std::span<const Color32> above = levels.empty() ? pixels : std::span<const Color32>(levels.back().pixels);
    std::vector<Color32> halved = HalvePicture(above, size);
    size = glm::max(size / 2, glm::ivec2(1));
    levels.push_back({size, std::move(halved)});
  }
  return levels;
}

}  // namespace platform
