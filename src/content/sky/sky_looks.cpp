/*
 * Reads the sky presets from their table and turns a preset into the record that the sky blends.
 * Row by row, LookOf checks and copies the columns into a SkyLook; SampleOf later derives the
 * scene's light and fog from it.
 */
#include "content/sky/sky_looks.h"

#include "content/sky/sky_dome.h"
#include "content/tables/table.h"
#include "platform/math/rotation.h"

namespace talvyn::content {

namespace {

// The chosen position in kLists is cast straight to the enum, so "evening" becomes 2. A new or
// moved list must change in both places.
sky::SkyList ListOf(TableRow& row) {
  static constexpr std::string_view kLists[] = {"morning", "day", "evening", "night"};
  static_assert(static_cast<int>(sky::SkyList::kNight) == 3, "the names follow the lists' order");
  return static_cast<sky::SkyList>(row.Choice("list", kLists));
}

SkyLook LookOf(TableRow& row) {
  SkyLook look;
  look.name = row.String("name");
  look.list = ListOf(row);
  look.seed = row.Integer("seed", 0, 1 << 20);
  look.zenith = row.Colour("zenith");
  look.horizon = row.Colour("horizon");
  look.fog = row.Colour("fog");
  look.sunUv = row.Vector2("sunUv");
  look.sunSize = row.Number("sunSize", 0.2f, 10);
  look.sunColor = row.Colour("sunColor");
  look.glow = row.Colour("glow");
  look.glowStrength = row.Number("glowStrength", 0, 1);
  look.light = row.Colour("light");
  look.ambient = row.Colour("ambient");
  look.shadow = row.Colour("shadow");
  look.fogginess = row.Number("fogginess", 0, 1);
  look.clouds = row.Number("clouds", 0, 1);
  look.cloudLit = row.Colour("cloudLit");
  look.cloudShade = row.Colour("cloudShade");
  look.stars = row.Number("stars", 0, 1);
  look.moon = row.Bool("moon");
  return look;
}

}  // namespace

std::optional<std::vector<SkyLook>> ReadSkyLooks() { return ReadTable<SkyLook>(kSkyTable, LookOf); }

SkySample SampleOf(const SkyLook& look) {
  SkySample sample;
  // The preset's name is also the key by which SkyReflectionColours finds its colours.
  sample.TextureName = look.name;
  sample.Light = look.light;
  sample.Ambient = look.ambient;
  sample.Shadow = look.shadow;
  sample.FogColor = look.fog;
  sample.DownHorisontColor = look.fog;
  sample.LightOnUvPos = look.sunUv;
  // DomeDirection points from the centre to the sun, and light travels the other way, hence the
  // minus. A sunUv of (0.5, 0.5) is azimuth 180 and elevation 40, so the light heads along +z and
  // 40 degrees down.
  sample.LightRotation = platform::LookRotation(-DomeDirection(look.sunUv));
  sample.fogginess = look.fogginess;
  return sample;
}

}  // namespace talvyn::content
