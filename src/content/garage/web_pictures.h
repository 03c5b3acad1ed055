#pragma once
// The pictures that the web rows fall back on: the avatar of a user without one, the ring around a user with a
// status (white, tinted by the row), and the picture of a clan without one. Each is registered once.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content {

void RegisterWebPictures(platform::World& world);

}  // namespace talvyn::content
