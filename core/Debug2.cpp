/*
 * Forwards debug texts to the engine log, and debug lines to an installable sink. All state sits
 * in the file-level variables below, shared by the static methods without locking. Texts pass
 * through Keep only while the log is active; warnings and errors bypass it.
 */
#include "core/Debug2.h"

#include "engine/core/Log.h"

namespace DebugWrapper {
namespace {
bool g_active = false;
bool g_autoclear = false;
std::string g_log;
Debug2::LineSink g_lineSink;
}  // namespace

const std::string& Debug2::getLog() { return g_log; }
void Debug2::ActivateLog() { g_active = true; }
void Debug2::Clear() { g_log.clear(); }
bool Debug2::Autoclear() { return g_autoclear; }
void Debug2::SetAutoclear(bool value) { g_autoclear = value; }

// The line sink goes too, so it must be installed again afterwards.
void Debug2::Reset() {
    g_active = false;
    g_autoclear = false;
    g_log.clear();
    g_lineSink = nullptr;
}

void Debug2::Keep(std::string_view text) {
    if (g_autoclear) {
        g_log.assign(text);
    } else {
        g_log.append("\n").append(text);
    }
    if (g_log.size() > kMaxLogBytes) {
        // Cut at a line start so the overlay never shows half a line.
        std::size_t cut = g_log.size() - kMaxLogBytes;
        // The cut moves forward to the next newline, which itself stays as the first character.
        // Without one, the text is cut at the exact byte.
        const std::size_t newline = g_log.find('\n', cut);
        cut = newline == std::string::npos ? cut : newline;
        g_log.erase(0, cut);
    }
}

void Debug2::Log(std::string_view text) {
    if (g_active) Keep(text);
    engine::Log::Debug(text);
}

// The formatted temporary lives until the full expression ends, so the view stays valid throughout
// the call.
void Debug2::Log(int value) { Log(std::string_view(fmt::format("{}", value))); }
void Debug2::Log(float value) { Log(std::string_view(fmt::format("{}", value))); }

void Debug2::Break() {}

void Debug2::DrawRay(const engine::Vector3& start, const engine::Vector3& direction, const engine::Color& colour) {
    DrawLine(start, start + direction, colour);
}

void Debug2::DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& colour) {
    if (g_lineSink) g_lineSink(start, end, colour);
}

void Debug2::SetLineSink(LineSink sink) { g_lineSink = std::move(sink); }

void Debug2::LogWarning(std::string_view text) { engine::Log::Warning(text); }
void Debug2::LogError(std::string_view text) { engine::Log::Error(text); }

}  // namespace DebugWrapper
