// Language, number, date and text formatting of the settings facade: what screens use to show
// numbers, dates and texts in the interface language.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "core/Configuration.h"
#include "core/ILanguageSource.h"
#include "core/TextBreaking.h"
#include "engine/core/Log.h"

namespace {

// Culture of each interface language, by `eLanguage` value.
constexpr std::array<const char*, 17> kCultures{
    "en-US", "es-ES", "pt-BR", "ru-RU", "it-IT", "fr-FR", "de-DE", "ar-SA", "zh-TW",
    "nl-NL", "hi-IN", "id-ID", "ja-JP", "ko-KR", "pl-PL", "th",    "tr-TR",
};

constexpr std::array<const char*, 11> kJapaneseDigits{"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// ICU formatters of one culture. Building them costs far more than using them, so they are kept
// until the interface language changes.
struct CultureFormat {
    std::string culture;
    icu::Locale locale;
    std::unique_ptr<icu::number::LocalizedNumberFormatter> number;
    /// One formatter per decimal count asked for: ICU optimises a formatter after its first uses,
    /// which a formatter made afresh for each call never reaches.
    std::map<int, icu::number::LocalizedNumberFormatter> withDecimals;
    std::unique_ptr<icu::SimpleDateFormat> date;

    const icu::number::LocalizedNumberFormatter& Decimals(int decimales) {
        const int places = std::clamp(decimales, 0, 99);
        auto it = withDecimals.find(places);
        if (it == withDecimals.end()) {
            it = withDecimals.emplace(places, number->precision(icu::number::Precision::fixedFraction(places))).first;
            // ICU builds its fast form at a formatter's third use and works each of the first two
            // out afresh. Used up here, so the first numbers a screen shows cost what later
            // ones do (a counter rolling up is new text every frame).
            UErrorCode status = U_ZERO_ERROR;
            for (int use = 0; use < 3; ++use) (void)it->second.formatInt(0, status);
        }
        return it->second;
    }
};

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The culture's short date with a four-digit year, then a space and its short time: the general
// short form players read ("3/5/2026 7:08 AM" in en-US, "05.03.2026 07:08" in de-DE).
std::unique_ptr<icu::SimpleDateFormat> MakeDateFormat(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> shortTime(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    auto* datePattern = dynamic_cast<icu::SimpleDateFormat*>(shortDate.get());
    auto* timePattern = dynamic_cast<icu::SimpleDateFormat*>(shortTime.get());
    if (datePattern == nullptr || timePattern == nullptr) return nullptr;

    icu::UnicodeString date;
    icu::UnicodeString time;
    datePattern->toPattern(date);
    timePattern->toPattern(time);
    // A lone "yy" is the two-digit year; "y" is the full year.
    icu::UnicodeString widened;
    for (int32_t i = 0; i < date.length();) {
        if (date[i] == u'y') {
            int32_t run = 0;
            while (i + run < date.length() && date[i + run] == u'y') ++run;
            widened.append(run == 2 ? icu::UnicodeString(u"y") : icu::UnicodeString(date, i, run));
            i += run;
        } else {
            widened.append(date[i]);
            ++i;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(widened + u" " + time, locale, status);
    if (U_FAILURE(status)) return nullptr;
    // Game dates are wall-clock times without a zone: format them as given, in no zone.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(u"Etc/UTC"));
    return format;
}

CultureFormat& FormatFor(const std::string& culture) {
    static CultureFormat current;
    if (current.number && current.culture == culture) return current;

    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(culture, status);
    if (U_FAILURE(status)) locale = icu::Locale::getUS();
    current.culture = culture;
    current.locale = locale;
    current.withDecimals.clear();
    current.number = std::make_unique<icu::number::LocalizedNumberFormatter>(
        icu::number::NumberFormatter::withLocale(locale)
            // Every thousand is grouped, four-digit numbers included, as the standard "N" form does.
            .grouping(UNUM_GROUPING_ON_ALIGNED)
            .roundingMode(UNUM_ROUND_HALFUP));
    current.date = MakeDateFormat(locale);
    return current;
}

std::string FormatNumber(const icu::number::LocalizedNumberFormatter& format, double number) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::FormattedNumber formatted = format.formatDouble(number, status);
    return U_SUCCESS(status) ? ToUtf8(formatted.toString(status)) : std::string();
}

}  // namespace

eLanguage Configuration::getLanguague() {
    const ILanguageSource* source = ILanguageSource::Current();
    return source != nullptr ? source->CurrentLanguage() : eLanguage::En;
}

void Configuration::setLanguague(eLanguage language) {
    if (ILanguageSource* source = ILanguageSource::Current()) source->SetCurrentLanguage(language);
}

std::string Configuration::getLanguageSTR() { return CultureName(getLanguague()); }

std::string Configuration::CultureName(eLanguage language) {
    const auto index = static_cast<size_t>(language);
    return index < kCultures.size() ? kCultures[index] : kCultures[0];
}

std::string Configuration::NumberToString(double number, int decimales) {
    return FormatNumber(FormatFor(getLanguageSTR()).Decimals(decimales), number);
}

std::string Configuration::NumberToString(float number, int decimales) {
    return NumberToString(static_cast<double>(number), decimales);
}

std::string Configuration::NumberToString(long long number, int decimales) {
    UErrorCode status = U_ZERO_ERROR;
    // Formatted as an integer: a detour through float would lose digits above 2^24.
    const icu::number::FormattedNumber formatted =
        FormatFor(getLanguageSTR()).Decimals(decimales).formatInt(static_cast<int64_t>(number), status);
    return U_SUCCESS(status) ? ToUtf8(formatted.toString(status)) : std::string();
}

std::string Configuration::NumberToString(int number, int decimales) {
    return NumberToString(static_cast<long long>(number), decimales);
}

std::string Configuration::DateTimeToString(DateTime number) {
    CultureFormat& format = FormatFor(getLanguageSTR());
    if (!format.date) return {};
    const auto millis = number.time_since_epoch().count();
    icu::UnicodeString text;
    format.date->format(static_cast<UDate>(millis), text);
    std::string out = ToUtf8(text);
    if (format.culture == "en-US") {
        // ICU puts a narrow no-break space before AM/PM; the en-US form players know has a space.
        static constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
        std::string spaced;
        spaced.reserve(out.size());
        for (size_t i = 0; i < out.size();) {
            if (std::string_view(out).substr(i, kNarrowNoBreakSpace.size()) == kNarrowNoBreakSpace) {
                spaced += ' ';
                i += kNarrowNoBreakSpace.size();
            } else {
                spaced += out[i++];
            }
        }
        out = std::move(spaced);
    }
    return out;
}

std::string Configuration::NumberToRoman(int number) {
    if (getLanguague() == eLanguage::Ja) return numberToJapanese(number);
    // Roman numerals stop at 3999; callers pass small counts, so anything else shows as digits
    // rather than stopping the screen that asked.
    if (number < 0 || number >= 4000) {
        engine::Log::Warning("Configuration - NumberToRoman: " + std::to_string(number) + " is outside 0..3999");
        return std::to_string(number);
    }
    static constexpr std::array<std::pair<int, const char*>, 13> kNumerals{{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string out;
    for (const auto& [value, letters] : kNumerals) {
        while (number >= value) {
            out += letters;
            number -= value;
        }
    }
    return out;
}

std::string Configuration::numberToJapanese(int number) {
    if (number >= 0 && number <= 10) return kJapaneseDigits[static_cast<size_t>(number)];
    if (number >= 11 && number <= 19) return std::string(kJapaneseDigits[10]) + kJapaneseDigits[static_cast<size_t>(number - 10)];
    if (number >= 20 && number <= 99) {
        std::string out = std::string(kJapaneseDigits[static_cast<size_t>(number / 10)]) + kJapaneseDigits[10];
        if (number % 10 != 0) out += kJapaneseDigits[static_cast<size_t>(number % 10)];
        return out;
    }
    return std::to_string(number);
}

std::string Configuration::DividirTexto(std::string_view _pal, int pDivisor) {
    return TextBreaking::DividirTexto(_pal, pDivisor, getLanguague() == eLanguage::Th);
}

std::string Configuration::GetLanguageValue(std::string_view id) {
    const ILanguageSource* source = ILanguageSource::Current();
    return source != nullptr ? source->Text(id) : std::string();
}

std::string Configuration::FillLanguageValue(std::string_view id, std::string_view value) {
    const std::string pattern = GetLanguageValue(id);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 3;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string Configuration::GetLanguageValue(std::string_view id, int pDivisor) {
    return DividirTexto(GetLanguageValue(id), pDivisor);
}
