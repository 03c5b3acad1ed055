/*
 * Holds the plate characters as polylines and hands them out by character. The table is built
 * whole on the first lookup and only read afterwards, so the threads that paint plates can share
 * it. Curves are flattened into points by one helper and straight parts are written out as
 * corners; a glyph may mix both as separate strokes.
 */
#include "content/traffic/plate_glyphs.h"

#include <cmath>
#include <map>

namespace talvyn::content {
namespace {

constexpr int kArcSteps = 10;  // segments of a half round

// Points round an ellipse from angle `from` to `to` (degrees, counter-clockwise from +x).
Stroke Arc(glm::vec2 centre, glm::vec2 radii, float from, float to) {
  // A `from` above `to` runs clockwise: 90 to -90 goes from the top over the right side to the
  // bottom.
  Stroke points;
  // Both ends are included, so a bowl meets its straight strokes: B's upper arc starts at (0.6,
  // 0.76 + 0.24) = (0.6, 1), where the stroke before it ends.
  for (int i = 0; i <= kArcSteps; ++i) {
    float angle = glm::radians(from + (to - from) * static_cast<float>(i) / kArcSteps);
    points.push_back(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

std::map<char, std::vector<Stroke>> MakeGlyphs() {
  std::map<char, std::vector<Stroke>> g;
  g['0'] = {Arc({0.5f, 0.5f}, {0.42f, 0.48f}, 0, 360)};
  g['1'] = {{{0.22f, 0.78f}, {0.58f, 1}, {0.58f, 0}}};
  g['2'] = {Arc({0.5f, 0.72f}, {0.38f, 0.27f}, 160, -30), {{0.83f, 0.58f}, {0.1f, 0}, {0.92f, 0}}};
  g['3'] = {Arc({0.5f, 0.75f}, {0.36f, 0.25f}, 150, -90), Arc({0.5f, 0.26f}, {0.4f, 0.26f}, 90, -150)};
  g['4'] = {{{0.7f, 0}, {0.7f, 1}, {0.06f, 0.3f}, {0.94f, 0.3f}}};
  g['5'] = {{{0.86f, 1}, {0.2f, 1}, {0.14f, 0.56f}}, Arc({0.5f, 0.32f}, {0.4f, 0.32f}, 130, -150)};
  g['6'] = {Arc({0.5f, 0.32f}, {0.4f, 0.32f}, 0, 360), {{0.12f, 0.36f}, {0.3f, 0.8f}, {0.5f, 1}, {0.8f, 1}}};
  g['7'] = {{{0.08f, 1}, {0.92f, 1}, {0.36f, 0}}};
  g['8'] = {Arc({0.5f, 0.76f}, {0.33f, 0.24f}, 0, 360), Arc({0.5f, 0.27f}, {0.4f, 0.27f}, 0, 360)};
  g['9'] = {Arc({0.5f, 0.68f}, {0.4f, 0.32f}, 0, 360), {{0.88f, 0.64f}, {0.7f, 0.2f}, {0.5f, 0}, {0.2f, 0}}};
  g['A'] = {{{0.04f, 0}, {0.5f, 1}, {0.96f, 0}}, {{0.22f, 0.38f}, {0.78f, 0.38f}}};
  g['B'] = {{{0.12f, 0.52f}, {0.12f, 1}, {0.6f, 1}},
            Arc({0.6f, 0.76f}, {0.28f, 0.24f}, 90, -90),
            {{0.12f, 0.52f}, {0.12f, 0}, {0.6f, 0}},
            Arc({0.6f, 0.26f}, {0.32f, 0.26f}, 90, -90),
            {{0.12f, 0.52f}, {0.6f, 0.52f}}};
  g['C'] = {Arc({0.54f, 0.5f}, {0.44f, 0.5f}, 45, 315)};
  g['E'] = {{{0.88f, 1}, {0.12f, 1}, {0.12f, 0}, {0.88f, 0}}, {{0.12f, 0.52f}, {0.76f, 0.52f}}};
  g['H'] = {{{0.12f, 0}, {0.12f, 1}}, {{0.88f, 0}, {0.88f, 1}}, {{0.12f, 0.52f}, {0.88f, 0.52f}}};
  g['K'] = {{{0.12f, 0}, {0.12f, 1}}, {{0.9f, 1}, {0.14f, 0.44f}}, {{0.36f, 0.6f}, {0.92f, 0}}};
  g['M'] = {{{0.06f, 0}, {0.1f, 1}, {0.5f, 0.3f}, {0.9f, 1}, {0.94f, 0}}};
  // Needs '0' filled in first: operator[] would otherwise insert an empty glyph and O would draw
  // nothing.
  g['O'] = g['0'];
  g['P'] = {{{0.12f, 0}, {0.12f, 1}, {0.58f, 1}},
            Arc({0.58f, 0.74f}, {0.32f, 0.26f}, 90, -90),
            {{0.58f, 0.48f}, {0.12f, 0.48f}}};
  g['T'] = {{{0.04f, 1}, {0.96f, 1}}, {{0.5f, 1}, {0.5f, 0}}};
  g['Y'] = {{{0.06f, 1}, {0.5f, 0.46f}, {0.94f, 1}}, {{0.5f, 0.46f}, {0.5f, 0}}};
  g['X'] = {{{0.06f, 1}, {0.94f, 0}}, {{0.06f, 0}, {0.94f, 1}}};
  return g;
}

}  // namespace

const std::vector<Stroke>& PlateGlyph(char character) {
  static const std::map<char, std::vector<Stroke>> glyphs = MakeGlyphs();
  // Static because a reference to it is returned, which must outlive the call.
  static const std::vector<Stroke> none;
  auto it = glyphs.find(character);
  return it == glyphs.end() ? none : it->second;
}

}  // namespace talvyn::content
