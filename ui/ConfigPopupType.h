#pragma once

/// The popups a settings submenu may ask for, as flags: a popup template serves every request whose
/// flags it holds.
enum class ConfigPopupType : int {
    None = 0,
    DownloadFailed = 1,
    DownloadSuccess = 2,
    QualityAlert = 4,
    UploadFailed = 8,
    UploadSucess = 16,
    DownloadCloud = 32,
    UploadCloud = 64,
    GDPRReview = 128,
    SurveyUnavailable = 256,
};

/// Whether `held` contains every flag of `asked`.
constexpr bool HasAllFlags(int held, ConfigPopupType asked) {
    return (held & static_cast<int>(asked)) == static_cast<int>(asked);
}
