// The roots of the upgrade and paint screens, each filled by its own page builder.
#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "content/garage/paint_page.h"
#include "content/garage/upgrade_page.h"
#include "garage/hub/garage.h"

namespace talvyn::content::garage_pages {

void BuildTuningPages(platform::World& world, platform::Object& canvas, garage& hub) {
  hub.pages[GaragePages::trCarSettings] = &PageRoot(world, canvas, "trCarSettings");
  BuildCarSettingsPage(world, *hub.pages[GaragePages::trCarSettings], hub);
  hub.pages[GaragePages::trCarPaint] = &PageRoot(world, canvas, "trCarPaint");
  BuildCarPaintPage(world, *hub.pages[GaragePages::trCarPaint], hub);
}

}  // namespace talvyn::content::garage_pages
