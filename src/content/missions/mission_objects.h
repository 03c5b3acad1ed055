#pragma once
// "Factory/FactoryMission0" to "Factory/FactoryMission14": each mission as it stands in the level that plays
// it, made there from its course (mission_courses.h): the checkpoint gates in order, the penalty cones, on a
// road the car's start point short of the first gate, and on a wet mission the weather with its rain.

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterMissionObjects(platform::World& world);

}  // namespace talvyn::content
