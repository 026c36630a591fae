#pragma once

/// The player's three running totals behind the leaderboards, kept in the stored settings:
/// "Score" (sum of every run's score), "Distance" (metres driven) and "Bestdrift" (the best drift).
///
/// It holds no state of its own: make one wherever a total is reported. Sums stay inside the int
/// range the settings store holds, so a long career never wraps a total round to a negative one.
class Scores {
public:
    /// Adds a run's score (a negative report lowers the total).
    void reportScore(int pScore);
    /// Adds whole metres driven.
    void reportDistance(int pScore);
    /// Keeps the larger of the stored best drift and this one.
    void reportBestdrift(int pScore);

    int getScore() const;
    int getDistance() const;
    int getBestdrift() const;
};
