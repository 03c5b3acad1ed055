#pragma once
// The garage's pages, each built under the scene's canvas and handed to the hub as one of its page
// roots, with the labels and panels the hub fills.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class garage;
}

namespace talvyn::content::garage_pages {

// The title bar with the star balance and stage points, over every page.
void BuildHeader(platform::World& world, platform::Object& canvas, garage& hub);
void BuildMenuPage(platform::World& world, platform::Object& canvas, garage& hub);
// Options, console, version information, personal data and its deletion question.
void BuildOptionPages(platform::World& world, platform::Object& canvas, garage& hub);
// Car choice, purchase and the three "choose another car" messages.
void BuildCarPages(platform::World& world, platform::Object& canvas, garage& hub);
// The first-run choice of controls and the missions' note on it.
void BuildControlPages(platform::World& world, platform::Object& canvas, garage& hub);
// Bonuses, star videos, the note on adverts, the promotion and the modal message.
void BuildNoticePages(platform::World& world, platform::Object& canvas, garage& hub);
// The upgrade and paint screens' roots: the screens build themselves into them.
void BuildTuningPages(platform::World& world, platform::Object& canvas, garage& hub);
// The account pages, the online page and the leader page, for a hub with its online side beside it.
void BuildAccountPages(platform::World& world, platform::Object& canvas, garage& hub);
// The room list, the create-room page and the locked room's password page.
void BuildRoomPages(platform::World& world, platform::Object& canvas, garage& hub);
// Room play: the room's player panel, the name plates' templates and the list of the room's players.
void BuildRoomPlayPage(platform::World& world, platform::Object& canvas, garage& hub);

inline void BuildGaragePages(platform::World& world, platform::Object& canvas, garage& hub) {
  BuildMenuPage(world, canvas, hub);
  BuildOptionPages(world, canvas, hub);
  BuildCarPages(world, canvas, hub);
  BuildControlPages(world, canvas, hub);
  BuildNoticePages(world, canvas, hub);
  BuildTuningPages(world, canvas, hub);
  BuildAccountPages(world, canvas, hub);
  BuildRoomPages(world, canvas, hub);
  BuildRoomPlayPage(world, canvas, hub);
  BuildHeader(world, canvas, hub);  // last, so that it draws over the pages
}

}  // namespace talvyn::content::garage_pages
