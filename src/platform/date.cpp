#include <halvoran/platform/date.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/variant.hpp>

#include "platform/value_text.hpp"

namespace halvoran {
namespace {

constexpr int MinYear = 100;
constexpr int MaxYear = 9999;
constexpr int64_t SecondsPerDay = 86400;
// Day numbers (days from 30 December 1899) of 1 January 100 and 31 December 9999.
constexpr int64_t FirstDay = -657434;
constexpr int64_t LastDay = 2958465;
// Days from 1 March of year 0 (proleptic Gregorian) to 30 December 1899.
constexpr int64_t EpochFromMarch0 = 693899;

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// The day number of a valid calendar date. Years count from 1 March so that the leap day
// ends the year; 400 years are 146097 days.
int64_t dayNumber(int year, int month, int day) {
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = y / 400;  // years here are never negative
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - EpochFromMarch0;
}

struct CalendarDay {
    int year, month, day;
};

CalendarDay calendarDay(int64_t number) {
    const int64_t z = number + EpochFromMarch0;
    const int64_t era = z / 146097;  // non-negative for the years 100 to 10000
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(era * 400 + yearOfEra + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

Error outOfRange(double value) {
    return Error(errc::Overflow, "Date",
                 "Overflow: the date value " + text::generalDecimal(value) +
                     " is outside the years 100 to 9999");
}

// A date value as its day number and its time of day in whole seconds. The integer part is
// the day, the absolute fraction the time (also for days before 30 December 1899); a time
// that rounds to 24:00:00 is midnight of the next day.
struct DayAndSecond {
    int64_t day;
    int64_t second;
};

// Nothing when the value, its time rounded, falls outside the years 100 to 9999.
std::optional<DayAndSecond> splitInRange(double value) {
    if (!(value > static_cast<double>(FirstDay - 1) && value < static_cast<double>(LastDay + 1))) {
        return std::nullopt;
    }
    const double whole = std::trunc(value);
    auto day = static_cast<int64_t>(whole);
    int64_t second = std::llround(std::fabs(value - whole) * static_cast<double>(SecondsPerDay));
    if (second >= SecondsPerDay) {
        ++day;
        second -= SecondsPerDay;
    }
    if (day > LastDay) return std::nullopt;
    return DayAndSecond{day, second};
}

DayAndSecond split(double value) {
    const auto ds = splitInRange(value);
    if (!ds) throw outOfRange(value);
    return *ds;
}

// The value of a day number and a time of day in seconds (below one day).
double dateValue(int64_t day, double secondOfDay) {
    const double time = secondOfDay / static_cast<double>(SecondsPerDay);
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

std::string fourDigits(int n) {
    return twoDigits(n / 100) + twoDigits(n % 100);
}

// A reader of date text: fixed-width fields and literal separators.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

    bool literal(char c) {
        if (!peek(c)) return false;
        ++at_;
        return true;
    }

    bool blanks() {
        const std::size_t start = at_;
        while (at_ < text_.size() && detail::isBlank(text_[at_])) ++at_;
        return at_ > start;
    }

    // Between fewest and most digits, and no further digit after them.
    bool number(std::size_t fewest, std::size_t most, int& out) {
        std::size_t count = 0;
        int value = 0;
        while (at_ + count < text_.size() && detail::isDigit(text_[at_ + count])) {
            if (++count > most) return false;
            value = value * 10 + (text_[at_ + count - 1] - '0');
        }
        if (count < fewest) return false;
        at_ += count;
        out = value;
        return true;
    }

    // A decimal fraction of a second after the point: one digit or more.
    bool fraction(double& out) {
        double scale = 0.1;
        double value = 0.0;
        std::size_t count = 0;
        while (at_ < text_.size() && detail::isDigit(text_[at_])) {
            value += (text_[at_] - '0') * scale;
            scale /= 10;
            ++at_;
            ++count;
        }
        out = value;
        return count > 0;
    }

    // An English word, without regard to case.
    bool word(std::string_view w) {
        if (text_.size() - at_ < w.size()) return false;
        for (std::size_t i = 0; i < w.size(); ++i) {
            char c = text_[at_ + i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != w[i]) return false;
        }
        at_ += w.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    double fraction = 0.0;
};

// h:mm[:ss] with an optional AM or PM; without one the hour is on the 24-hour clock.
bool readShortTime(Reader& r, Parsed& p) {
    if (!r.number(1, 2, p.hour) || !r.literal(':') || !r.number(2, 2, p.minute)) return false;
    if (r.literal(':') && !r.number(2, 2, p.second)) return false;
    r.blanks();
    const bool am = r.word("AM");
    const bool pm = !am && r.word("PM");
    if (am || pm) {
        if (p.hour < 1 || p.hour > 12) return false;
        p.hour = p.hour % 12 + (pm ? 12 : 0);
    }
    return true;
}

// m/d/yyyy, then optionally blanks and a time.
bool readShortDate(Reader& r, Parsed& p) {
    if (!r.number(1, 2, p.month) || !r.literal('/') || !r.number(1, 2, p.day) || !r.literal('/') ||
        !r.number(4, 4, p.year)) {
        return false;
    }
    if (r.blanks() && !r.atEnd() && !readShortTime(r, p)) return false;
    return r.atEnd();
}

// yyyy-mm-dd, then optionally 'T' or blanks and hh:mm[:ss[.fff]].
bool readIsoDate(Reader& r, Parsed& p) {
    if (!r.number(4, 4, p.year) || !r.literal('-') || !r.number(2, 2, p.month) || !r.literal('-') ||
        !r.number(2, 2, p.day)) {
        return false;
    }
    if (r.atEnd()) return true;
    if (!r.literal('T') && !r.blanks()) return false;
    if (!r.number(2, 2, p.hour) || !r.literal(':') || !r.number(2, 2, p.minute)) return false;
    if (r.literal(':')) {
        if (!r.number(2, 2, p.second)) return false;
        if (r.literal('.') && !r.fraction(p.fraction)) return false;
    }
    return r.atEnd();
}

}  // namespace

Date Date::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < MinYear || year > MaxYear) {
        throw Error(errc::Overflow, "Date",
                    "Overflow: the year " + std::to_string(year) + " is outside 100 to 9999");
    }
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        char shown[96];
        std::snprintf(shown, sizeof shown, "%d/%d/%d %d:%02d:%02d", month, day, year, hour, minute,
                      second);
        throw Error(errc::TypeMismatch, "Date",
                    std::string("Type mismatch: ") + shown + " is not a valid date and time");
    }
    return Date(dateValue(dayNumber(year, month, day), hour * 3600 + minute * 60 + second));
}

Date Date::parse(std::string_view text) {
    const std::string_view body = detail::trimBlanks(text);
    Parsed p;
    Reader shortForm(body);
    bool read = readShortDate(shortForm, p);
    if (!read) {
        p = Parsed{};
        Reader isoForm(body);
        read = readIsoDate(isoForm, p);
    }
    if (!read) {
        throw Error(errc::TypeMismatch, "Date",
                    "the text " + detail::quoted(text) + " is not a date");
    }
    const auto outsideYears = [&] {
        return Error(errc::Overflow, "Date",
                     "Overflow: the text " + detail::quoted(text) +
                         " is a date outside the years 100 to 9999");
    };
    if (p.year < MinYear || p.year > MaxYear) throw outsideYears();
    if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > daysInMonth(p.year, p.month) ||
        p.hour > 23 || p.minute > 59 || p.second > 59) {
        throw Error(errc::TypeMismatch, "Date",
                    "the text " + detail::quoted(text) + " is not a date");
    }
    const double second = p.hour * 3600 + p.minute * 60 + p.second + p.fraction;
    const double value = dateValue(dayNumber(p.year, p.month, p.day), second);
    // A fraction of a second can round the last second of 9999 into the year 10000.
    if (!splitInRange(value)) throw outsideYears();
    return Date(value);
}

CivilTime Date::civil() const {
    const DayAndSecond ds = split(value_);
    const CalendarDay cd = calendarDay(ds.day);
    const int second = static_cast<int>(ds.second);
    return {cd.year, cd.month, cd.day, second / 3600, second / 60 % 60, second % 60};
}

bool Date::hasTime() const {
    return split(value_).second != 0;
}

std::string Date::shortText() const {
    const CivilTime c = civil();
    std::string out =
        std::to_string(c.month) + '/' + std::to_string(c.day) + '/' + fourDigits(c.year);
    if (c.hour != 0 || c.minute != 0 || c.second != 0) {
        const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
        out += ' ' + std::to_string(hour12) + ':' + twoDigits(c.minute) + ':' +
               twoDigits(c.second) + (c.hour < 12 ? " AM" : " PM");
    }
    return out;
}

std::string Date::fixedText() const {
    const CivilTime c = civil();
    return twoDigits(c.month) + '/' + twoDigits(c.day) + '/' + fourDigits(c.year);
}

std::string Date::isoText() const {
    const CivilTime c = civil();
    std::string out = fourDigits(c.year) + '-' + twoDigits(c.month) + '-' + twoDigits(c.day);
    if (c.hour != 0 || c.minute != 0 || c.second != 0) {
        out += ' ' + twoDigits(c.hour) + ':' + twoDigits(c.minute) + ':' + twoDigits(c.second);
    }
    return out;
}

}  // namespace halvoran
