#pragma once
// Physics layers. Every object is on one of 32 layers; a world's collision matrix says which pairs of layers
// meet, and a mask (one bit per layer) picks the layers a ray may hit.

#include <array>
#include <cstdint>

namespace platform {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
// Rays that keep to the default mask skip this layer.
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(LayerMask{1} << kIgnoreRaysLayer);

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// Which layers collide with which; symmetric, and every pair meets until told otherwise.
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }

  void Ignore(int a, int b, bool ignore) {
    if (ignore) {
      rows_[a] &= ~LayerBit(b);
      rows_[b] &= ~LayerBit(a);
    } else {
      rows_[a] |= LayerBit(b);
      rows_[b] |= LayerBit(a);
    }
  }
  bool Ignored(int a, int b) const { return (rows_[a] & LayerBit(b)) == 0; }
  // The layers that `layer` collides with.
  LayerMask Row(int layer) const { return rows_[layer]; }
  // The layers that any layer of `layers` collides with.
  LayerMask RowsOf(LayerMask layers) const {
    LayerMask rows = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (layers & LayerBit(layer)) rows |= rows_[layer];
    }
    return rows;
  }

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace platform
