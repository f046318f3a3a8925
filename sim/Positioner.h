#pragma once

namespace sim {

// The motorised positioner that turns the antenna under test. Times are in
// milliseconds of the module's clock; angles in degrees.
class Positioner {
public:
    explicit Positioner(double degreesPerSecond = 6.0) : speed(degreesPerSecond) {}

    // Starts turning from where the antenna stands; offset is the plotting
    // start the program asked for, kept for the run.
    void run(double nowMs, int offset);
    void stop(double nowMs);
    // A paused positioner holds still until it is released.
    void pause(double nowMs, bool paused);
    void place(double nowMs, double degrees);

    double angleAt(double nowMs) const;
    // Degrees turned since the run began (pauses hold it), without wrapping.
    double turnedAt(double nowMs) const;
    // The angle the module reports: whole degrees 0..359.
    int reportedAngle(double nowMs) const;
    bool turning() const { return running && !paused; }
    bool isRunning() const { return running; }
    int runOffset() const { return offset; }

private:
    void settle(double nowMs);

    double speed;
    double baseAngle = 0;
    double baseMs = 0;
    double turnedBefore = 0;
    bool running = false;
    bool paused = false;
    int offset = 0;
};

} // namespace sim
