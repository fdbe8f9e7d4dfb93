/*
 * Finds the era a date falls in and counts its year there. Japanese eras are looked up to the day
 * in a table, while the other calendars shift the year by a constant.
 */
#include "locale/EraCalendar.h"

#include <array>
#include <tuple>

namespace ui {

namespace {

struct EraStart {
    int Year, Month, Day;
    std::string_view Name, Abbreviation;
};

// Latest first, so the first era that has begun is the one in force.
constexpr std::array<EraStart, 5> kJapaneseEras{{
    {2019, 5, 1, "Reiwa", "R"},
    {1989, 1, 8, "Heisei", "H"},
    {1926, 12, 25, "Showa", "S"},
    {1912, 7, 30, "Taisho", "T"},
    {1868, 1, 1, "Meiji", "M"},
}};

bool HasBegun(const EraStart& era, const LocalDateTime& when) {
    // The tuples compare year, then month, then day, so an era's first day already belongs to it:
    // 2019-04-30 is Heisei 31, 2019-05-01 is Reiwa 1.
    return std::tie(when.Year, when.Month, when.Day) >= std::tie(era.Year, era.Month, era.Day);
}

Era JapaneseEra(const LocalDateTime& when) {
    const EraStart* current = &kJapaneseEras.back();
    for (const EraStart& era : kJapaneseEras) {
        if (HasBegun(era, when)) {
            current = &era;
            break;
        }
    }
    return {current->Name, current->Abbreviation, when.Year - current->Year + 1};
}

}  // namespace

bool IsEraCalendar(int calendarType) { return calendarType >= 3 && calendarType <= 5; }

Era EraOf(int calendarType, const LocalDateTime& when) {
    switch (calendarType) {
        case 3: return JapaneseEra(when);
        // 1911 is the year before the first, so 1912 gives 1.
        case 4: return {"Minguo", "M", when.Year - 1911};
        case 5: return {"Dangi", "D", when.Year + 2333};
        default: return {"AD", "AD", when.Year};
    }
}

}  // namespace ui
