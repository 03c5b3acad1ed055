#pragma once
// The driver's skeleton: bone names, paths from the figure's root and the lengths that the clips are
// solved against. The root stands on the floor between the feet, facing +z; +x is the figure's right.

#include <glm/glm.hpp>

#include <string>

namespace talvyn::content::racer {

constexpr float kHipsHeight = 0.97f;                 // m, the pelvis above the floor when standing tall
constexpr glm::vec3 kHipJoint{0.09f, -0.07f, 0.0f};  // from the pelvis, right side (mirror x for the left)
constexpr float kThigh = 0.39f;                      // m, hip to knee
constexpr float kShin = 0.38f;                       // m, knee to ankle
constexpr float kAnkleHeight = 0.13f;                // m: the ankle above the sole, the foot bone's height standing
constexpr glm::vec3 kSpine{0, 0.12f, 0};             // pelvis to the small of the back
constexpr glm::vec3 kChest{0, 0.22f, 0};             // small of the back to the chest
constexpr glm::vec3 kNeck{0, 0.2f, 0};               // chest to the base of the neck
constexpr glm::vec3 kHead{0, 0.1f, 0};               // neck to the bottom of the head
constexpr float kHeadHeight = 0.24f;                 // m
constexpr glm::vec3 kShoulder{0.19f, 0.15f, 0};      // chest to the right shoulder joint
constexpr float kUpperArm = 0.29f;                   // m
constexpr float kForearm = 0.26f;                    // m, elbow to wrist

// Bone paths from the root. `side` is "L" or "R".
inline const std::string kHips = "Hips";
inline const std::string kSpineBone = "Hips/Spine";
inline const std::string kChestBone = "Hips/Spine/Chest";
inline const std::string kNeckBone = "Hips/Spine/Chest/Neck";
inline const std::string kHeadBone = "Hips/Spine/Chest/Neck/Head";
inline std::string Thigh(const char* side) { return kHips + "/Thigh." + side; }
inline std::string Shin(const char* side) { return Thigh(side) + "/Shin." + side; }
inline std::string FootBone(const char* side) { return Shin(side) + "/Foot." + side; }
inline std::string UpperArm(const char* side) { return kChestBone + "/Arm." + side; }
inline std::string Forearm(const char* side) { return UpperArm(side) + "/Forearm." + side; }
inline std::string HandBone(const char* side) { return Forearm(side) + "/Hand." + side; }
// Points on the head for the water and floor queries.
inline const std::string kHeadBottom = kHeadBone + "/head_bottom";
inline const std::string kHeadTop = kHeadBone + "/head_top";

}  // namespace talvyn::content::racer
