#pragma once

/// The kind of a secret gift; the numbers are stored.
enum class eGiftType : int {
    bills = 0,
    ingots = 1,
    mysteryObject = 2,
};
