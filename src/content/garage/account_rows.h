#pragma once
// The user rows of the online pages: the player's own row, a leader board row and a row of the paged user
// lists, each a picture with its status halo beside the name; and the leader page that lists the leaders.

#include "content/kit/widgets/widgets.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class garage;
class OnlinePages;
class UserRecord;
}  // namespace talvyn

namespace talvyn::content::garage_pages {

inline constexpr float kOwnRowHeight = 88;     // canvas units
inline constexpr float kLeaderRowHeight = 44;  // canvas units; the rows stand 48 apart
inline constexpr const char* kLeaderRowTemplate = "GUI/LeaderRecord";
inline constexpr const char* kListRowTemplate = "GUI/UserRecord";

// The row templates, once per world.
void RegisterUserRows(platform::World& world);
// The player's own row, filled from the account (it waits to be told what to load).
UserRecord& BuildOwnUserRow(platform::World& world, const kit::Spot& spot);

void BuildLeaderPage(platform::World& world, platform::Object& canvas, garage& hub, OnlinePages& online);

}  // namespace talvyn::content::garage_pages
