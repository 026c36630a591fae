#pragma once

/// The interface languages as the settings, `Configuration` and the text components number them.
/// The values are stored and sent between screens, so they never change; `Max` counts them.
enum class eLanguage {
    En = 0,
    Es = 1,
    Pt = 2,
    Ru = 3,
    It = 4,
    Fr = 5,
    De = 6,
    Ar = 7,
    Zh = 8,
    Nl = 9,
    Hi = 10,
    Id = 11,
    Ja = 12,
    Ko = 13,
    Pl = 14,
    Th = 15,
    Tr = 16,
    Max = 17,
};
