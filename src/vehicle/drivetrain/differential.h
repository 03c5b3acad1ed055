#pragma once
// The driven axles and the differential that hands speed and inertia to each driven wheel.

namespace talvyn {

// Which axles a car drives. The names and values are those the car templates use.
enum class Transmissions { RWD = 0, FWD = 1, AWD = 2, XWD = 3 };

// Whether the axle at `axle_index` (0 front, 1 rear, then further axles) is driven; `flagged_powered` is the
// axle's own flag, which only XWD follows.
bool AxleDriven(Transmissions transmission, int axle_index, bool flagged_powered);

// Whether choosing `transmission` rewrites the `powered` flag of the axle at `axle_index`: XWD reads the flags
// and writes none, FWD clears the other axles' flags and leaves the front axle's as it was.
bool MarksAxlePowered(Transmissions transmission, int axle_index);

// Each driven wheel's share of the drive.
float DrivetrainFraction(int driven_wheels);

// The impulse (N·m·s) that pulls a driven wheel toward the driven wheels' mean speed (rad/s) in one step.
float LockingTorqueImpulse(float mean_speed, float wheel_speed, float differentialLockCoefficient, float dt);

// The gearbox and shaft inertia (kg·m²) one driven wheel carries through the gears and a closing clutch.
float WheelDrivetrainInertia(float drivetrain_inertia, float ratio, float drivetrainFraction, float clutch_position);

// The fastest a driven wheel may spin (rad/s) with the rev limiter on: the engine's top speed in this gear.
float LimitedWheelSpeed(float maxRPM, float ratio);
// A driven wheel's spin under the rev limiter: capped from above only, so a wheel turning backwards keeps
// its speed.
float RevLimitedWheelSpeed(float angularVelocity, float maxRPM, float ratio);

// The differential's input speed (rad/s) after the road and clutch impulses of a step; not-a-number becomes 0.
float NextDifferentialSpeed(float differentialSpeed, float wheelImpulse, float clutchDragImpulse, float ratio,
                            float total_inertia);

}  // namespace talvyn
