// The roots of the upgrade and paint screens. The screens are built by their own page builders, which take the
// root made here; until one is plugged in, its root stays empty.
#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "content/garage/upgrade_page.h"
#include "garage/hub/garage.h"

namespace talvyn::content::garage_pages {

void BuildTuningPages(platform::World& world, platform::Object& canvas, garage& hub) {
  hub.pages[GaragePages::trCarSettings] = &PageRoot(world, canvas, "trCarSettings");
  BuildCarSettingsPage(world, *hub.pages[GaragePages::trCarSettings], hub);
  hub.pages[GaragePages::trCarPaint] = &PageRoot(world, canvas, "trCarPaint");
}

}  // namespace talvyn::content::garage_pages
