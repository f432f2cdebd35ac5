// The value types: exact money, dates and their text forms, Variant conversions and the
// column-naming errors of Field.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/field.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran {
namespace {

// Currency stores ten-thousandths in a signed 64-bit integer, so these limits stand for
// 922337203685477.5807 and -922337203685477.5808. The negative side reaches one step further,
// which matters for negation and subtraction below.
constexpr int64_t RawMax = std::numeric_limits<int64_t>::max();
constexpr int64_t RawMin = std::numeric_limits<int64_t>::min();

// Runs f, which must fail with an Error of this number and source whose description
// contains the given text; returns the error for further checks.
Error expectError(const std::function<void()>& f, int32_t number, const std::string& source,
                  const std::string& inDescription) {
    try {
        f();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), number) << e.description();
        EXPECT_EQ(e.source(), source) << e.description();
        EXPECT_NE(e.description().find(inDescription), std::string::npos)
            << "description: " << e.description();
        // Code that catches the standard exception type must see the same text as code that reads
        // the description.
        EXPECT_EQ(std::string(e.what()), e.description());
        return e;
    }
    // FAIL would return without a value, which a function returning Error cannot do. ADD_FAILURE
    // records the problem and lets it continue.
    ADD_FAILURE() << "no error; expected one containing: " << inDescription;
    // A blank error gives the caller something to run its further checks on.
    return Error(0, "", "");
}

// Compares down to whole seconds, the finest unit CivilTime is checked for here.
bool sameCivil(const CivilTime& a, const CivilTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

// Used for failure messages only, so the parts are not padded: 9 March 2011 at midnight shows as
// 2011-3-9 0:0:0.
std::string show(const CivilTime& c) {
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
           " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
           std::to_string(c.second);
}

// ---------------------------------------------------------------------------------------
// Currency

TEST(CurrencyFromDouble, RoundsTheExactBinaryValueToTheNearestTenThousandth) {
    struct Case {
        double value;
        int64_t raw;
    };
    // The value is scaled by 10000 and rounded to a whole number: 12.34567 gives 123456.7 and so
    // 123457. Only a double that lies exactly on a half is a tie, as 0.03125 and 0.09375 do.
    const Case cases[] = {
        {12.34567, 123457},
        {0.1 + 0.2, 3000},  // 0.30000000000000004
        {1262.75, 12627500},
        {-0.5, -5000},
        {0.00004, 0},
        {-0.00004, 0},
        // Exact binary halves of a ten-thousandth go to the even neighbour.
        {0.03125, 312},    // 312.5
        {0.09375, 938},    // 937.5
        {-0.03125, -312},  // -312.5
        {std::ldexp(1.0, -20), 0},
        {922337203685477.5, 9223372036854775000},
        {-922337203685477.5, -9223372036854775000},
        {5e-324, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
    }
}

TEST(CurrencyFromDouble, NotFiniteOrOutOfRangeIsAnOverflow) {
    // Doubles of this size lie 0.125 apart, so .5 is the last one that fits below the maximum of
    // .5807.
    const double next = std::nextafter(922337203685477.5, 1e300);  // .625: above the maximum
    for (double value :
         {std::nan(""), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e15, -1e15, next, -next, 1e300}) {
        expectError([&] { Currency::fromDouble(value); }, errc::Overflow, "Currency", "Overflow");
    }
}

TEST(CurrencyParse, ReadsExactDecimalText) {
    struct Case {
        const char* text;
        int64_t raw;
    };
    // Text is rounded on its digits and does not pass through a double. 0.00015 is 1.5
    // ten-thousandths and goes to 2, 0.00005 is 0.5 and goes to 0, and a single nonzero digit far
    // behind the half is enough to break the tie upwards. Leading zeros do not count towards the
    // range.
    const Case cases[] = {
        {"1262.75", 12627500},
        {"  -0.5\t", -5000},
        {"+3", 30000},
        {".5", 5000},
        {"5.", 50000},
        {"-0", 0},
        {"0.0001", 1},
        {"00000000000000000000000012.5", 125000},
        {"12.34567", 123457},
        // Beyond four decimals: half to even on the decimal digits themselves.
        {"0.00005", 0},
        {"0.00015", 2},
        {"-0.00015", -2},
        {"0.000050000000000000000001", 1},
        {"0.00004999999999999999999", 0},
        {"922337203685477.5807", RawMax},
        {"-922337203685477.5808", RawMin},
        {"-922337203685477.58085", RawMin},  // 5808.5 rounds to even 5808
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Currency::parse(c.text).raw(), c.raw) << c.text;
    }
}

TEST(CurrencyParse, RefusesOtherTextNamingIt) {
    // Exponents are refused here even though a Variant holding such text converts to Currency. The
    // message must quote the text exactly as given, blanks included.
    for (const char* text : {"", "   ", "abc", "1,000", "1e5", "-", ".", "+.", "1.2.3", "$5",
                             "1 000", "--1", "0x10", "1262.75 USD"}) {
        expectError([&] { Currency::parse(text); }, errc::TypeMismatch, "Currency",
                    std::string("\"") + text + "\"");
    }
}

TEST(CurrencyParse, AmountsBeyondTheRangeOverflow) {
    // Rounding comes before the range check. The second text is 5807.5 in its last places, which
    // rounds to the even 5808 and no longer fits, while the same tie on the negative side rounds
    // to 5808 and does fit.
    for (const char* text : {"922337203685477.5808", "922337203685477.58075",
                             "-922337203685477.5809", "99999999999999999999999"}) {
        expectError([&] { Currency::parse(text); }, errc::Overflow, "Currency", text);
    }
}

TEST(CurrencyText, AtMostFourDecimalsWithoutTrailingZeros) {
    struct Case {
        int64_t raw;
        const char* text;
    };
    // The raw value is divided by 10000 and trailing zeros are dropped, together with the point
    // when no decimals remain: 12627500 gives 1262.75 and 5000000 gives 500.
    const Case cases[] = {
        {12627500, "1262.75"},
        {5000000, "500"},
        {-5000, "-0.5"},
        {0, "0"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {10, "0.001"},
        {123456789, "12345.6789"},
        {100000000000000, "10000000000"},
        {RawMax, "922337203685477.5807"},
        {RawMin, "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        const Currency value = Currency::fromRaw(c.raw);
        EXPECT_EQ(value.toText(), c.text);
        // The text must read back to the same raw value, at both ends of the range too.
        EXPECT_EQ(Currency::parse(value.toText()), value) << c.text;
    }
}

TEST(CurrencyArithmetic, IsExact) {
    EXPECT_EQ(Currency::fromDouble(0.1) + Currency::fromDouble(0.2), Currency::parse("0.3"));
    EXPECT_EQ((Currency::fromDouble(0.1) + Currency::fromDouble(0.2)).toText(), "0.3");
    Currency total;
    // Each step adds 100 raw units, so a thousand of them make exactly 100000, which is 10. Adding
    // 0.01 as a double would gather a small error.
    for (int i = 0; i < 1000; ++i) total += Currency::parse("0.01");
    EXPECT_EQ(total, Currency::parse("10"));
    total -= Currency::parse("10.0001");
    EXPECT_EQ(total.toText(), "-0.0001");
    // The range has one more negative value than positive ones, so the two limits add up to -1 raw
    // unit and not to zero.
    EXPECT_EQ(Currency::fromRaw(RawMin) + Currency::fromRaw(RawMax), Currency::fromRaw(-1));
    EXPECT_EQ(Currency::fromRaw(RawMax) - Currency::fromRaw(RawMax), Currency());
    EXPECT_EQ(-Currency::fromRaw(RawMax), Currency::fromRaw(RawMin + 1));
    EXPECT_DOUBLE_EQ(Currency::parse("1262.75").toDouble(), 1262.75);
}

TEST(CurrencyArithmetic, OverflowIsAnError) {
    const Currency max = Currency::fromRaw(RawMax);
    const Currency min = Currency::fromRaw(RawMin);
    const Currency tiny = Currency::fromRaw(1);
    // The cast discards the result on purpose, since only the failure matters.
    expectError([&] { (void)(max + tiny); }, errc::Overflow, "Currency", "Overflow");
    expectError([&] { (void)(min + -tiny); }, errc::Overflow, "Currency", "Overflow");
    expectError([&] { (void)(min - tiny); }, errc::Overflow, "Currency", "Overflow");
    expectError([&] { (void)(max - -tiny); }, errc::Overflow, "Currency", "Overflow");
    // Subtracting the minimum from zero would need 922337203685477.5808, one step above the
    // maximum. Negating the minimum fails for the same reason.
    expectError([&] { (void)(Currency() - min); }, errc::Overflow, "Currency", "Overflow");
    expectError([&] { (void)(-min); }, errc::Overflow, "Currency", "Overflow");
    Currency sum = max;
    expectError([&] { sum += tiny; }, errc::Overflow, "Currency", "Overflow");
    EXPECT_EQ(sum, max);  // a failed += leaves the amount as it was
}

// ---------------------------------------------------------------------------------------
// Date

TEST(DateCivil, DayNumbersFromThirtyDecember1899) {
    struct Case {
        int year, month, day, hour, minute, second;
        double value;
    };
    // The whole part counts days and the fraction is the time of day, counted forward even when
    // the number is negative: -1.25 is day -1 at 6:00, not day -2 at 18:00. 1 March 1900 is 2 + 31
    // + 28 = 61, with no 29 February in between.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1899, 12, 31, 0, 0, 0, 1.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1900, 3, 1, 0, 0, 0, 61.0},  // 1900 is not a leap year
        {1970, 1, 1, 0, 0, 0, 25569.0},
        {2011, 3, 9, 12, 0, 0, 40611.5},
        {2000, 2, 29, 18, 0, 0, 36585.75},
        {1899, 12, 29, 6, 0, 0, -1.25},  // before the zero day: the fraction is still the time
        {1899, 12, 29, 18, 0, 0, -1.75},
        {1800, 1, 1, 0, 0, 0, -36522.0},
        {100, 1, 1, 0, 0, 0, -657434.0},
        {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    // Each row is checked in both directions, from calendar parts to number and back.
    for (const Case& c : cases) {
        const CivilTime civil{c.year, c.month, c.day, c.hour, c.minute, c.second};
        const Date date = Date::fromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_DOUBLE_EQ(date.value(), c.value) << show(civil);
        EXPECT_TRUE(sameCivil(Date(c.value).civil(), civil))
            << c.value << " gave " << show(Date(c.value).civil());
    }
}

TEST(DateCivil, EverySecondOfADayRoundTrips) {
    // The first and last days of the calendar, a day before zero, day zero itself and an ordinary
    // date. Far from zero a double has fewer bits left for the fraction, so the ends are where a
    // second is most easily lost.
    for (const int day : {-657434, -2, 0, 40611, 2958465}) {
        const CivilTime base = Date(day).civil();
        // Steps of 7 test 12343 times in each day. As 7 shares no factor with 60, the seconds
        // still run through all their values.
        for (int second = 0; second < 86400; second += 7) {
            // Splits the count into hours, minutes and seconds: 3661 becomes 1:01:01.
            const Date date = Date::fromCivil(base.year, base.month, base.day, second / 3600,
                                              second / 60 % 60, second % 60);
            const CivilTime back = date.civil();
            // A fatal check stops at the first wrong second instead of reporting thousands of
            // them.
            ASSERT_EQ(back.hour * 3600 + back.minute * 60 + back.second, second) << day;
            ASSERT_EQ(back.day, base.day) << day;
        }
    }
}

TEST(DateCivil, RoundsToTheNearestSecondIntoTheNextDay) {
    // The time 23:59:59.7 as a fraction of a day. It is nearer to midnight than to 23:59:59, so
    // reading it must carry into the next date.
    const double almost = 86399.7 / 86400.0;
    const Date late(40611 + almost);  // 3/9/2011 23:59:59.7
    EXPECT_TRUE(sameCivil(late.civil(), {2011, 3, 10, 0, 0, 0})) << show(late.civil());
    // The stored number still has a fraction, but after rounding the time is midnight, so the date
    // counts as having no time.
    EXPECT_FALSE(late.hasTime());
    EXPECT_EQ(late.shortText(), "3/10/2011");
    EXPECT_EQ(late.isoText(), "2011-03-10");

    // Before day zero the fraction is subtracted to move the time forward, so this is day -1 at
    // 23:59:59.7 and rounds up to day zero.
    const Date lateNegative(-1 - almost);  // 12/29/1899 23:59:59.7
    EXPECT_EQ(lateNegative.shortText(), "12/30/1899");

    // Adding the fraction to the number of 31 December makes the carry pass through day, month and
    // year.
    const Date yearEnd(Date::fromCivil(2010, 12, 31).value() + almost);
    EXPECT_EQ(yearEnd.isoText(), "2011-01-01");

    // At .4 of a second the time rounds down and the date stays the same.
    const Date nearly(40611 + 86399.4 / 86400.0);
    EXPECT_EQ(nearly.shortText(), "3/9/2011 11:59:59 PM");
}

TEST(DateCivil, InvalidCalendarDates) {
    // Years run from 100 to 9999. A year outside that range is an overflow and the message names
    // it, while an impossible day or time within the range is a type mismatch.
    for (int year : {99, 10000, 0, -5}) {
        expectError([&] { Date::fromCivil(year, 1, 1); }, errc::Overflow, "Date",
                    std::to_string(year));
    }
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one. Hour
    // 24 and second 60 are refused and are not carried into the next unit.
    const Case invalid[] = {{2011, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2011, 4, 31, 0, 0, 0},
                            {2011, 13, 1, 0, 0, 0}, {2011, 0, 1, 0, 0, 0},  {2011, 1, 0, 0, 0, 0},
                            {2011, 1, 1, 24, 0, 0}, {2011, 1, 1, 0, 60, 0}, {2011, 1, 1, 0, 0, 60},
                            {2011, 1, 1, -1, 0, 0}};
    for (const Case& c : invalid) {
        expectError([&] { Date::fromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second); },
                    errc::TypeMismatch, "Date", "not a valid date");
    }
    EXPECT_NO_THROW(Date::fromCivil(2012, 2, 29));
    EXPECT_NO_THROW(Date::fromCivil(2000, 2, 29));
}

TEST(DateCivil, ValuesOutsideTheCalendarAreAnOverflow) {
    // 2958466 is the day after 12/31/9999 and -657435 the day before 1/1/100, so both miss the
    // calendar by a single day.
    for (double value : {1e10, -1e10, 2958466.0, -657435.0, std::nan(""),
                         std::numeric_limits<double>::infinity()}) {
        expectError([&] { Date(value).shortText(); }, errc::Overflow, "Date", "Overflow");
    }
}

TEST(DateText, ShortFixedAndIsoForms) {
    struct Case {
        Date date;
        const char* shortText;
        const char* fixedText;
        const char* isoText;
    };
    // The short form leaves out the time at midnight, the fixed form pads its parts and leaves the
    // time out in any case, and the ISO form adds a 24-hour time when there is one. The number
    // -0.5 has a whole part of zero, so it means noon on day zero.
    const Case cases[] = {
        {Date(), "12/30/1899", "12/30/1899", "1899-12-30"},
        {Date::fromCivil(2011, 3, 9), "3/9/2011", "03/09/2011", "2011-03-09"},
        {Date::fromCivil(1970, 3, 5), "3/5/1970", "03/05/1970", "1970-03-05"},
        {Date::fromCivil(2011, 11, 23, 0, 5), "11/23/2011 12:05:00 AM", "11/23/2011",
         "2011-11-23 00:05:00"},
        {Date::fromCivil(2011, 3, 9, 12, 0), "3/9/2011 12:00:00 PM", "03/09/2011",
         "2011-03-09 12:00:00"},
        {Date::fromCivil(2011, 3, 9, 13, 30), "3/9/2011 1:30:00 PM", "03/09/2011",
         "2011-03-09 13:30:00"},
        {Date::fromCivil(2011, 3, 9, 11, 59, 59), "3/9/2011 11:59:59 AM", "03/09/2011",
         "2011-03-09 11:59:59"},
        {Date::fromCivil(2011, 3, 9, 0, 0, 1), "3/9/2011 12:00:01 AM", "03/09/2011",
         "2011-03-09 00:00:01"},
        {Date(-1.25), "12/29/1899 6:00:00 AM", "12/29/1899", "1899-12-29 06:00:00"},
        {Date(-0.5), "12/30/1899 12:00:00 PM", "12/30/1899", "1899-12-30 12:00:00"},
        {Date::fromCivil(100, 1, 1), "1/1/0100", "01/01/0100", "0100-01-01"},
        {Date::fromCivil(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM", "12/31/9999",
         "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.shortText(), c.shortText) << c.date.value();
        EXPECT_EQ(c.date.fixedText(), c.fixedText) << c.date.value();
        EXPECT_EQ(c.date.isoText(), c.isoText) << c.date.value();
        // An ISO date alone has 10 characters, as in 2011-03-09, so a longer text means that the
        // time was printed.
        EXPECT_EQ(c.date.hasTime(), std::string(c.isoText).size() > 10) << c.date.value();
    }
}

TEST(DateParse, AcceptedForms) {
    struct Case {
        const char* text;
        CivilTime civil;
    };
    // Slashes mean month, day, year, and dashes mean year, month, day. At 12 AM the hour is 0 and
    // at 12 PM it stays 12. Fractions of a second are rounded, so .250 disappears while 23:59:59.7
    // moves to the next day.
    const Case cases[] = {
        {"3/9/2011", {2011, 3, 9, 0, 0, 0}},
        {"  03/09/2011  ", {2011, 3, 9, 0, 0, 0}},
        {"12/30/1899", {1899, 12, 30, 0, 0, 0}},
        {"3/9/2011 1:30:00 PM", {2011, 3, 9, 13, 30, 0}},
        {"3/9/2011 1:30 pm", {2011, 3, 9, 13, 30, 0}},
        {"3/9/2011 12:05:00 AM", {2011, 3, 9, 0, 5, 0}},
        {"3/9/2011 12:00:00 PM", {2011, 3, 9, 12, 0, 0}},
        {"3/9/2011 12:00 AM", {2011, 3, 9, 0, 0, 0}},
        {"3/9/2011 13:30", {2011, 3, 9, 13, 30, 0}},
        {"3/9/2011 00:00:05", {2011, 3, 9, 0, 0, 5}},
        {"2011-03-09", {2011, 3, 9, 0, 0, 0}},
        {"2011-03-09T13:30", {2011, 3, 9, 13, 30, 0}},
        {"2011-03-09T13:30:15", {2011, 3, 9, 13, 30, 15}},
        {"2011-03-09T13:30:15.250", {2011, 3, 9, 13, 30, 15}},
        {"2011-03-09T23:59:59.7", {2011, 3, 10, 0, 0, 0}},
        {"2011-03-09 08:15:00", {2011, 3, 9, 8, 15, 0}},
        {"\t2000-02-29 23:00 ", {2000, 2, 29, 23, 0, 0}},
        {"1899-12-29 06:00:00", {1899, 12, 29, 6, 0, 0}},
        {"0100-01-01", {100, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CivilTime got = Date::parse(c.text).civil();
        EXPECT_TRUE(sameCivil(got, c.civil)) << c.text << " gave " << show(got);
    }
    // Parsing a time before day zero must build the same negative form as fromCivil: day -1 at
    // 6:00 is -1.25.
    EXPECT_DOUBLE_EQ(Date::parse("12/29/1899 6:00 AM").value(), -1.25);
}

TEST(DateParse, RefusesOtherTextQuotingIt) {
    // Two-digit years, single-digit months in ISO order, an hour without minutes, a 24-hour time
    // with PM and zone letters are all refused. A bare day number such as 40611 is not a date as
    // text, although the same number converts when it is held as a number.
    for (const char* text : {"",
                             "abc",
                             "3/9/11",
                             "3-9-2011",
                             "2011-3-9",
                             "2011/03/09",
                             "13/1/2011",
                             "2/30/2011",
                             "2/29/2011",
                             "0/1/2011",
                             "3/9/2011 13:00 PM",
                             "3/9/2011 0:30 AM",
                             "3/9/2011 10",
                             "3/9/2011 10:5",
                             "3/9/2011 24:00",
                             "3/9/2011 10:60",
                             "3/9/2011 1:30 XM",
                             "2011-03-09T25:00",
                             "2011-03-09T",
                             "2011-03-09Z",
                             "2011-03-09T10:00Z",
                             "2011-03-09T10:00:00.",
                             "20110309",
                             "3/9/2011 1:30:00 PM extra",
                             "40611"}) {
        expectError([&] { Date::parse(text); }, errc::TypeMismatch, "Date",
                    std::string("the text \"") + text + "\" is not a date");
    }
    // The form is right but the year is below 100, so this is an overflow and not a type mismatch.
    expectError([&] { Date::parse("1/1/0099"); }, errc::Overflow, "Date", "\"1/1/0099\"");
}

TEST(DateParse, QuotesAtMostAboutSixtyCharactersOfALongText) {
    const std::string text(500, '7');
    // The three dots mark where the quoted text was cut. The limit below keeps a long input from
    // filling the message.
    const Error e = expectError([&] { Date::parse(text); }, errc::TypeMismatch, "Date", "...");
    EXPECT_LT(e.description().size(), 100u) << e.description();
}

TEST(DateParse, TextFormsReadBack) {
    const Date dates[] = {
        Date(),
        Date::fromCivil(2011, 3, 9),
        Date::fromCivil(2011, 3, 9, 0, 5),
        Date::fromCivil(2011, 3, 9, 12, 0, 1),
        Date::fromCivil(2011, 3, 9, 23, 59, 59),
        Date::fromCivil(1899, 12, 29, 6),
        Date::fromCivil(1800, 7, 4, 17, 45, 30),
        Date::fromCivil(100, 1, 1),
        Date::fromCivil(9999, 12, 31, 23, 59, 59),
    };
    for (const Date& d : dates) {
        EXPECT_TRUE(sameCivil(Date::parse(d.shortText()).civil(), d.civil())) << d.shortText();
        EXPECT_TRUE(sameCivil(Date::parse(d.isoText()).civil(), d.civil())) << d.isoText();
        EXPECT_DOUBLE_EQ(Date::parse(d.isoText()).value(), d.value()) << d.isoText();
        // The fixed form drops the time, so it is compared with the day alone. Truncating towards
        // zero is what keeps the day: -1.25 becomes -1, still 29 December, where rounding down
        // would give -2.
        EXPECT_TRUE(
            sameCivil(Date::parse(d.fixedText()).civil(), Date(std::trunc(d.value())).civil()))
            << d.fixedText();
    }
}

// ---------------------------------------------------------------------------------------
// Text forms

TEST(GeneralDecimal, FifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen digits hide binary noise, so 0.1 + 0.2 prints as 0.3. Larger whole numbers are
    // filled up with zeros: 123456789012345678 keeps 123456789012346 and gains three zeros.
    // Numbers down to 1e-15 are written out, 1.5e-16 takes an exponent, and negative zero loses
    // its sign.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {2500.5, "2500.5"},
        {-2500.5, "-2500.5"},
        {1e-5, "0.00001"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {100.0, "100"},
        {1e15, "1000000000000000"},
        {1e-15, "0.000000000000001"},
        {99999999999999999999.0, "1E+20"},  // rounds up to 1e20, outside the plain range
        {1.5e-16, "1.5E-16"},
        {1e25, "1E+25"},
        {1.5e-20, "1.5E-20"},
        {-1.23456789e100, "-1.23456789E+100"},
        {5e-324, "4.94065645841247E-324"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::generalDecimal(c.value), c.text) << c.text;
    }
    // The minimum has no positive counterpart in 64 bits, so a conversion that first negated the
    // number would go wrong here.
    EXPECT_EQ(text::integer(RawMin), "-9223372036854775808");
    EXPECT_EQ(text::integer(0), "0");
}

// ---------------------------------------------------------------------------------------
// Variant

// One variant of each kind, for the checks that run across all of them.
class VariantKinds : public ::testing::Test {
protected:
    // A default-constructed Variant is Empty, which is a different state from Null.
    const Variant empty;
    const Variant null = Variant::null();
    const Variant yes = true;
    const Variant no = false;
    // The C++ type decides the kind: int16_t gives Integer, int32_t gives Long, and a text literal
    // gives Text.
    const Variant integer = int16_t{-7};
    const Variant longValue = int32_t{40000};
    const Variant real = 2500.5;
    const Variant money = Currency::parse("1262.75");
    const Variant date = Date::fromCivil(2011, 3, 9, 13, 30);
    const Variant text = "Quezon City";
};

TEST_F(VariantKinds, TypesAndNames) {
    struct Case {
        const Variant& value;
        Variant::Type type;
        const char* name;
        bool numeric;
    };
    // Booleans and dates do convert to numbers, yet they are not counted as numeric.
    const Case cases[] = {
        {empty, Variant::Type::Empty, "Empty", false},
        {null, Variant::Type::Null, "Null", false},
        {yes, Variant::Type::Boolean, "Boolean", false},
        {integer, Variant::Type::Integer, "Integer", true},
        {longValue, Variant::Type::Long, "Long", true},
        {real, Variant::Type::Double, "Double", true},
        {money, Variant::Type::Currency, "Currency", true},
        {date, Variant::Type::Date, "Date", false},
        {text, Variant::Type::Text, "String", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.type(), c.type) << c.name;
        EXPECT_STREQ(c.value.typeName(), c.name);
        EXPECT_EQ(c.value.isNumeric(), c.numeric) << c.name;
    }
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    // Comparing does not treat the two states without a value as equal, while Null equals another
    // Null.
    EXPECT_NE(null, empty);
    EXPECT_EQ(Variant::null(), null);
}

TEST_F(VariantKinds, NullRefusesEveryConversion) {
    // The label is the name of the target type as the message must give it, so text is listed as
    // String.
    const std::vector<std::pair<const char*, std::function<void()>>> conversions = {
        {"String", [&] { null.toText(); }},     {"Boolean", [&] { null.toBool(); }},
        {"Integer", [&] { null.toInteger(); }}, {"Long", [&] { null.toLong(); }},
        {"Double", [&] { null.toDouble(); }},   {"Currency", [&] { null.toCurrency(); }},
        {"Date", [&] { null.toDate(); }},
    };
    for (const auto& [target, convert] : conversions) {
        const Error e =
            expectError(convert, errc::InvalidUseOfNull, "Variant",
                        std::string("Invalid use of Null: cannot convert to ") + target);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The helper above would accept the text anywhere in the description.
        EXPECT_EQ(e.description().rfind("Invalid use of Null", 0), 0u) << e.description();
    }
}

TEST_F(VariantKinds, EmptyIsZeroOfEveryKind) {
    // Empty converts without failing, unlike Null and unlike an empty text, which is refused by
    // the conversions to Boolean and to numbers.
    EXPECT_EQ(empty.toText(), "");
    EXPECT_FALSE(empty.toBool());
    EXPECT_EQ(empty.toInteger(), 0);
    EXPECT_EQ(empty.toLong(), 0);
    EXPECT_EQ(empty.toDouble(), 0.0);
    EXPECT_EQ(empty.toCurrency(), Currency());
    EXPECT_EQ(empty.toDate(), Date());
}

TEST_F(VariantKinds, ToText) {
    EXPECT_EQ(yes.toText(), "True");
    EXPECT_EQ(no.toText(), "False");
    EXPECT_EQ(integer.toText(), "-7");
    EXPECT_EQ(longValue.toText(), "40000");
    EXPECT_EQ(real.toText(), "2500.5");
    EXPECT_EQ(Variant(0.1 + 0.2).toText(), "0.3");
    EXPECT_EQ(money.toText(), "1262.75");
    EXPECT_EQ(date.toText(), "3/9/2011 1:30:00 PM");
    // Day zero prints as a date and not as an empty text, so a date that was never set stays
    // visible.
    EXPECT_EQ(Variant(Date()).toText(), "12/30/1899");
    EXPECT_EQ(text.toText(), "Quezon City");
    // An out-of-range Date can be held and fails only when it is turned into text. The error then
    // names Variant as its source.
    expectError([] { Variant(Date(1e10)).toText(); }, errc::Overflow, "Variant", "Overflow");
}

TEST(VariantToBool, NumbersWordsAndNumericText) {
    struct Case {
        Variant value;
        bool expected;
    };
    // A number is true unless it is exactly zero, so even 0.0001 counts as true. The words ignore
    // case and surrounding blanks, and other text must be a number: 1e-500 is too small for a
    // double, becomes zero and is false.
    const Case cases[] = {
        {int16_t{0}, false},
        {int16_t{-7}, true},
        {int32_t{1}, true},
        {0.0, false},
        {0.25, true},
        {Currency(), false},
        {Currency::fromRaw(1), true},
        {Date(), false},
        {Date(-1.25), true},
        {"True", true},
        {"  false ", false},
        {"TRUE", true},
        {"fAlSe", false},
        {"0", false},
        {" -2.5 ", true},
        {"0.000", false},
        {"1e-500", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toBool(), c.expected) << c.value.typeName() << " " << c.value.toText();
    }
    // An empty text is refused, unlike an Empty variant, which converts to false.
    for (const char* t : {"yes", "", "T", "truee", "1,0"}) {
        expectError([&] { Variant(t).toBool(); }, errc::TypeMismatch, "Variant",
                    std::string("\"") + t + "\"");
    }
}

TEST(VariantToWhole, RoundsHalfToEvenAndChecksTheRange) {
    struct Case {
        Variant value;
        int32_t expected;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, whether the value is a
    // double, a currency or text. True converts to -1. At the edges 32767.4 still rounds to 32767,
    // and -32768.5 is a tie that rounds to -32768.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999999, 2},
        {2.5000001, 3},
        {Currency::parse("2.5"), 2},
        {Currency::parse("3.5"), 4},
        {Currency::parse("-0.5"), 0},
        {Currency::parse("-1.5"), -2},
        {Currency::parse("-1.5001"), -2},
        {Currency::parse("7.4999"), 7},
        {"  7.5 ", 8},
        {"-12", -12},
        {"1e3", 1000},
        {true, -1},
        {false, 0},
        {int16_t{-32768}, -32768},
        {32767.4, 32767},
        {-32768.5, -32768},
    };
    // The expected values all fit in 16 bits, so both conversions can share the table and must
    // agree.
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toLong(), c.expected) << c.value.toText();
        EXPECT_EQ(c.value.toInteger(), c.expected) << c.value.toText();
    }
    expectError([] { Variant(int32_t{40000}).toInteger(); }, errc::Overflow, "Variant",
                "Overflow: 40000 does not fit in a 16-bit integer");
    // The range is checked after rounding: this tie goes to the even 32768, which is one too many,
    // and -32768.6 in the next check goes to -32769.
    expectError([] { Variant(32767.5).toInteger(); }, errc::Overflow, "Variant", "16-bit");
    expectError([] { Variant(-32768.6).toInteger(); }, errc::Overflow, "Variant", "16-bit");
    expectError([] { Variant("40000").toInteger(); }, errc::Overflow, "Variant", "16-bit");
    expectError([] { Variant(Currency::parse("32767.5")).toInteger(); }, errc::Overflow, "Variant",
                "32767.5");
    // The same rule at 32 bits: the tie rounds to 2147483648, one above the maximum.
    expectError([] { Variant(2147483647.5).toLong(); }, errc::Overflow, "Variant",
                "32-bit integer");
    expectError([] { Variant(std::nan("")).toLong(); }, errc::Overflow, "Variant", "NaN");
    expectError([] { Variant(Currency::fromRaw(RawMin)).toLong(); }, errc::Overflow, "Variant",
                "32-bit");
    // A date rounds by its day number, so 6 PM moves to the next day. The result of 40612 fits a
    // Long but not an Integer.
    EXPECT_EQ(Variant(Date(40611.75)).toLong(), 40612);
    expectError([] { Variant(Date(40611.75)).toInteger(); }, errc::Overflow, "Variant", "16-bit");
    // This tie lies between 2147483646 and 2147483647 and goes to the even lower one, so it still
    // fits. In the next check -2147483648.5 likewise rounds back to the minimum.
    EXPECT_EQ(Variant(2147483646.5).toLong(), 2147483646);
    EXPECT_EQ(Variant(-2147483648.5).toLong(), std::numeric_limits<int32_t>::min());
    // Text that is not a number is a type mismatch, while a number that is too large is an
    // overflow. Callers can tell the two apart by the error number.
    for (const char* t : {"abc", "", "12abc", "1,000"}) {
        expectError([&] { Variant(t).toInteger(); }, errc::TypeMismatch, "Variant",
                    std::string("\"") + t + "\"");
        expectError([&] { Variant(t).toLong(); }, errc::TypeMismatch, "Variant",
                    std::string("\"") + t + "\"");
    }
}

TEST(VariantToDouble, NumbersAndDecimalText) {
    struct Case {
        Variant value;
        double expected;
    };
    // Text may have a sign, surrounding blanks, an exponent and a point with digits on only one
    // side. A number too small for a double becomes zero instead of failing.
    const Case cases[] = {
        {true, -1.0},
        {int16_t{-7}, -7.0},
        {int32_t{40000}, 40000.0},
        {Currency::parse("1262.75"), 1262.75},
        {Date(-1.25), -1.25},
        {"1.5e3", 1500.0},
        {" -2 ", -2.0},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1E+2", 100.0},
        {"-1e-400", -0.0},
        {"0.1", 0.1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toDouble(), c.expected) << c.value.toText();
    }
    // The standard C number functions accept inf, nan and 0x10, so these entries make sure that
    // only plain decimal text gets through.
    for (const char* t : {"", " ", "abc", "1,5", "inf", "nan", "Infinity", "0x10", "1e", "1e+", ".",
                          "-", "1.2.3", "1 2", "$5", "+-1"}) {
        expectError([&] { Variant(t).toDouble(); }, errc::TypeMismatch, "Variant",
                    std::string("the text \"") + t + "\" is not a number");
        EXPECT_FALSE(Variant(t).isNumeric()) << t;
    }
    // The text is a well-formed number that no finite double can hold, so it is an overflow.
    expectError([] { Variant("1e400").toDouble(); }, errc::Overflow, "Variant", "\"1e400\"");
    EXPECT_TRUE(Variant(" 12.5 ").isNumeric());
    EXPECT_TRUE(Variant("-1E-3").isNumeric());
}

TEST(VariantToCurrency, ExactFromTextAndIntegers) {
    struct Case {
        Variant value;
        int64_t raw;
    };
    // Text goes straight to ten-thousandths, which keeps the tie in 0.00005 exact and all nineteen
    // digits of the maximum. Exponents are allowed: 1.5E3 is 1500, or 15000000 raw. A date
    // converts by its day number, so 40611.5 gives 406115000.
    const Case cases[] = {
        {0.1 + 0.2, 3000},
        {12.34567, 123457},
        {"1262.75", 12627500},
        {" -0.5 ", -5000},
        {"0.00005", 0},                    // decimal half to even: exact text
        {"922337203685477.5807", RawMax},  // beyond what a double holds exactly
        {"1.5E3", 15000000},
        {"-2.5e-1", -2500},
        {int16_t{-32768}, -327680000},
        {int32_t{2147483647}, int64_t{2147483647} * 10000},
        {true, -10000},
        {false, 0},
        {Date(40611.5), 406115000},
        {Currency::fromRaw(RawMin), RawMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toCurrency().raw(), c.raw) << c.value.toText();
    }
    // Currency signs, thousands separators and trailing words are refused, as is an exponent with
    // no digits before or after it.
    for (const char* t : {"abc", "", "1,000.00", "$5", "1e", "e5", "12.5 dollars"}) {
        expectError([&] { Variant(t).toCurrency(); }, errc::TypeMismatch, "Variant",
                    std::string("the text \"") + t + "\" is not an amount");
    }
    expectError([] { Variant(1e20).toCurrency(); }, errc::Overflow, "Variant", "Overflow");
    // With an exponent the size is known only after the digits have been shifted. A result out of
    // range must still be an overflow and not a text error.
    expectError([] { Variant("1e20").toCurrency(); }, errc::Overflow, "Variant", "Overflow");
    expectError([] { Variant("1e999").toCurrency(); }, errc::Overflow, "Variant", "Overflow");
    expectError([] { Variant("922337203685477.5808").toCurrency(); }, errc::Overflow, "Variant",
                "Overflow");
}

TEST(VariantToDate, DatesDaysAndText) {
    EXPECT_EQ(Variant(Date(40611.5)).toDate(), Date(40611.5));
    // A number is taken as a day number with the time in its fraction, so 40611.5 is noon on 9
    // March 2011.
    EXPECT_EQ(Variant(40611.5).toDate(), Date(40611.5));
    EXPECT_EQ(Variant(int32_t{40611}).toDate(), Date(40611));
    EXPECT_EQ(Variant(int16_t{-1}).toDate(), Date(-1));
    EXPECT_EQ(Variant(Currency::parse("2.25")).toDate(), Date(2.25));
    EXPECT_EQ(Variant("3/9/2011 1:30 PM").toDate(), Date::fromCivil(2011, 3, 9, 13, 30));
    EXPECT_EQ(Variant("2011-03-09").toDate(), Date::fromCivil(2011, 3, 9));
    // A Boolean has no conversion to a date, although it does convert to numbers and to currency.
    expectError([] { Variant(true).toDate(); }, errc::TypeMismatch, "Variant", "Boolean");
    expectError([] { Variant("abc").toDate(); }, errc::TypeMismatch, "Variant",
                "the text \"abc\" is not a date");
    // Here the Variant checks the calendar range while converting, and the message gives the
    // number in plain digits.
    expectError([] { Variant(1e10).toDate(); }, errc::Overflow, "Variant", "10000000000");
    // One day past 12/31/9999, the last day that can be shown.
    expectError([] { Variant(int32_t{2958466}).toDate(); }, errc::Overflow, "Variant", "2958466");
    expectError([] { Variant(std::nan("")).toDate(); }, errc::Overflow, "Variant", "NaN");
}

// ---------------------------------------------------------------------------------------
// Field

TEST(FieldConversion, ConvertsLikeItsValue) {
    // The field holds text, so each result below comes from a conversion of that text: as an
    // Integer, 1262.75 rounds to 1263.
    const db::Field amount("Amount", Variant("1262.75"));
    EXPECT_EQ(amount.toCurrency(), Currency::parse("1262.75"));
    EXPECT_EQ(amount.toDouble(), 1262.75);
    EXPECT_EQ(amount.toInteger(), 1263);
    EXPECT_EQ(amount.toText(), "1262.75");
    EXPECT_EQ(db::Field("Flag", Variant(true)).toLong(), -1);
    EXPECT_TRUE(db::Field("Flag", Variant("True")).toBool());
    EXPECT_EQ(db::Field("AdmDate", Variant("2011-03-09")).toDate(), Date::fromCivil(2011, 3, 9));
    // A field can be used wherever a Variant is expected. The conversions above left the held
    // value as the original text.
    const Variant& held = amount;
    EXPECT_EQ(held, Variant("1262.75"));
}

TEST(FieldConversion, FailuresNameTheColumn) {
    const db::Field province("Province", Variant::null());
    EXPECT_TRUE(province.isNull());
    // The column name is put in front of the description, while the number and source stay those
    // of the Variant error.
    const Error null = expectError([&] { province.toText(); }, errc::InvalidUseOfNull, "Variant",
                                   "Invalid use of Null");
    EXPECT_EQ(null.description().rfind("Column \"Province\": Invalid use of Null", 0), 0u)
        << null.description();
    expectError([&] { province.toCurrency(); }, errc::InvalidUseOfNull, "Variant",
                "Column \"Province\": Invalid use of Null");

    // The empty text matches any description, so the helper checks only number and source here.
    // The whole description is compared in the next statement.
    const Error date = expectError([] { db::Field("AdmDate", Variant("abc")).toDate(); },
                                   errc::TypeMismatch, "Variant", "");
    EXPECT_EQ(date.description(), "Column \"AdmDate\": the text \"abc\" is not a date");

    // The prefix comes before the complete original message, including the value that did not fit.
    expectError([] { db::Field("Days", Variant(int32_t{40000})).toInteger(); }, errc::Overflow,
                "Variant", "Column \"Days\": Overflow: 40000 does not fit in a 16-bit integer");
    expectError([] { db::Field("Paid", Variant("lots")).toBool(); }, errc::TypeMismatch, "Variant",
                "Column \"Paid\": ");
}

}  // namespace
}  // namespace halvoran

namespace halvoran {
namespace {

// A time that rounds past the last second of 9999 could be read but never printed.
TEST(DateParse, RefusesATimeThatRoundsPastTheLastYear) {
    try {
        // At .9 of a second this rounds to midnight on 1 January 10000, a year the calendar does
        // not have.
        Date::parse("9999-12-31 23:59:59.9");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::Overflow);
    }
    // Without the fraction the same second is still accepted and printed, so the limit falls
    // exactly after the last second.
    EXPECT_EQ(Date::parse("9999-12-31 23:59:59").shortText(), "12/31/9999 11:59:59 PM");
}

}  // namespace
}  // namespace halvoran
