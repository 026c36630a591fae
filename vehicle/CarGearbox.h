#pragma once

namespace engine {
class Axles;
class Drivetrain;
}  // namespace engine

/// The game's own gearbox operations on the package's drivetrain: immediate gear changes for the
/// manual shifter widgets (without the package's timed shift), the top speed on the speedometer
/// scale and the gearbox mode from the settings.
class CarGearbox {
public:
    /// Automatic for an opponent's car, else the player's "Automatic" setting.
    static void changeAutomatic(engine::Drivetrain& drivetrain, bool opponent);
    /// One gear up when there is one. Returns true when the shift came early (engine below 80 % of
    /// its maximum rpm): the caller then runs the early-upshift penalty.
    static bool upGear(engine::Drivetrain& drivetrain);
    /// One gear down when there is one.
    static void downGear(engine::Drivetrain& drivetrain);
    /// Straight to gear `g` when it is one of the gears; otherwise nothing.
    static void setGear(engine::Drivetrain& drivetrain, int g);
    /// Top speed on the speedometer scale: maxRPM x wheel circumference / (|top ratio| x final
    /// ratio) x 0.086363636, with the front-left wheel's radius.
    static float GetMaxSpeed(const engine::Drivetrain& drivetrain, const engine::Axles& axles);
};
