/*
 * Turns changes of the score into a backlog and pays that backlog into the displayed amount frame
 * by frame.
 */
#include "vehicle/CoinRollUp.h"

#include <cmath>

void CoinRollUp::Take(float totalScore) {
    if (totalScore != _sumaMoneyTotal) {
        _sumaMoneyResto += totalScore - _sumaMoneyTotal;
        _sumaMoneyTotal = totalScore;
    }
}

int CoinRollUp::Step(float totalScore) {
    Take(totalScore);
    // From zero, a steady score of 50 shows 23, 46, then 50.
    if (_sumaMoneyResto > kStep) {
        _sumaMoneyResto -= kStep;
        _sumaMoneyCont += kStep;
    } else if (_sumaMoneyResto > 0.0f) {
        _sumaMoneyCont += _sumaMoneyResto;
        _sumaMoneyResto = 0.0f;
    }
    return static_cast<int>(std::trunc(_sumaMoneyCont));
}
