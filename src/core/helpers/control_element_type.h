#pragma once
// The kinds of touch-control elements. The HUD's ControlElement takes this as its own `ceType`; it stands here
// because the core's helpers sort the kinds into control modes.

namespace talvyn {

enum class ceType : int {
  ceAccelerator = 0,
  ceBrake = 1,
  ceRule = 2,  // on-screen steering wheel
  ceTilt = 3,
  ceCamera = 4,
  ceLight = 5,
  ceExit = 6,
  ceHandbrake = 7,
  ceGearBoxUp = 8,
  ceGearBoxDown = 9,
  ceGearboxAll = 10,  // H-pattern gear gate
  ceIgnitionKey = 11,
  ceEvacuate = 12,
  ceGearBoxHandle = 13,
  ceAutomaticGearbox = 14,
  ceLeft = 15,
  ceRight = 16,
  ceChat = 17,
  ceCarExit = 18,
  ceCarEnter = 19,
  ceManControl = 20,  // the on-foot touch area
};

}  // namespace talvyn
