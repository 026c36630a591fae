#pragma once

/// The coin counter's climb towards the run's score: a change of the score is not shown at once but
/// moves into the display at most `kStep` coins a frame. The display never goes down; a drop of the
/// score waits as a negative remainder that later gains fill first.
class CoinRollUp {
public:
    static constexpr float kStep = 23.0f;
    /// One frame with the run's current total score; returns the whole part of the part shown.
    int Step(float totalScore);
    /// Shows whatever was still to come at once and takes `totalScore` as the last total seen.
    void Settle(float totalScore) {
        _sumaMoneyTotal = totalScore;
        _sumaMoneyCont += _sumaMoneyResto;
        _sumaMoneyResto = 0.0f;
    }
    float Shown() const { return _sumaMoneyCont; }
    float Remainder() const { return _sumaMoneyResto; }
    float LastTotal() const { return _sumaMoneyTotal; }

private:
    void Take(float totalScore);
    float _sumaMoneyCont = 0.0f;   // the part on screen
    float _sumaMoneyResto = 0.0f;  // the part still to show
    float _sumaMoneyTotal = 0.0f;  // the last total seen
};
