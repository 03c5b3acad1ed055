#pragma once
// A world in which a designer lays out a level instead of playing it carries an object named "EditorTime".
// There the scenery components answer to their layout switches and leave the play-time work alone.

namespace platform {
class World;
}

namespace talvyn::plants {

inline constexpr const char* kEditorTimeObject = "EditorTime";

bool Playing(const platform::World& world);

}  // namespace talvyn::plants
