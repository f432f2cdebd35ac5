/*
 * Checks how a call text is read: a catalog, two dots, a procedure name and, after exactly one
 * blank, a comma-separated list of quoted literals and bare numbers. One table lists texts that
 * must be read and the values they yield, the other lists texts that must be refused and where the
 * fault lies. The remaining tests cover what a refusal may quote, the form that takes a procedure
 * name alone, and the catalog check. That check is a separate step on the parsed result, because
 * parsing accepts other catalog names.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/call_parser.hpp"

namespace halvoran::db {
namespace {

using Arguments = std::vector<std::string>;

// The arguments are the values after unquoting. The catalog is not listed because the test expects
// Halvoran for each text in this table.
struct Accepted {
    std::string_view text;
    std::string procedure;
    Arguments arguments;
};

class CallParserAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(CallParserAccepts, ReadsTheProcedureAndArguments) {
    const auto& c = GetParam();
    const ParsedCall call = parseCallText(c.text);
    EXPECT_EQ(call.catalog, "Halvoran");
    EXPECT_EQ(call.procedure, c.procedure);
    EXPECT_EQ(call.arguments, c.arguments);
}

// In the run of six apostrophes the outer two delimit the literal and the inner four make two
// pairs, which gives a value of two apostrophes. In the DROP TABLE case the second and third
// apostrophes are such a pair, so the literal stays open until the last one.
INSTANTIATE_TEST_SUITE_P(
    Texts, CallParserAccepts,
    ::testing::Values(
        Accepted{"Halvoran..Halvo_HospitalInfo", "Halvo_HospitalInfo", {}},
        Accepted{"Halvoran..Halvo_PatientInfo 'A7'", "Halvo_PatientInfo", {"A7"}},
        Accepted{"Halvoran..Halvo_PatientInfo 'A7','1'", "Halvo_PatientInfo", {"A7", "1"}},
        // Doubled apostrophes stand for one; a literal may be empty or only an apostrophe.
        Accepted{"Halvoran..Halvo_Save 'O''Brien'", "Halvo_Save", {"O'Brien"}},
        Accepted{"Halvoran..Halvo_Save '',''''", "Halvo_Save", {"", "'"}},
        Accepted{"Halvoran..Halvo_Save ''''''", "Halvo_Save", {"''"}},
        // Inside a literal, commas, blanks and SQL are only characters.
        Accepted{
            "Halvoran..Halvo_Save 'San Jose, Cebu','x'", "Halvo_Save", {"San Jose, Cebu", "x"}},
        Accepted{
            "Halvoran..Halvo_Save '''); DROP TABLE x; --'", "Halvo_Save", {"'); DROP TABLE x; --"}},
        Accepted{"Halvoran..Halvo_Save 'Peñafrancia'", "Halvo_Save", {"Peñafrancia"}},
        // Bare numbers keep their text.
        Accepted{"Halvoran..Halvo_Pay 0,-1.5,'x',007,12.50",
                 "Halvo_Pay",
                 {"0", "-1.5", "x", "007", "12.50"}},
        Accepted{"Halvoran.._p2 1", "_p2", {"1"}}));

// The text is a string_view so that a case can contain a NUL character. That case passes its
// length of 22 explicitly, which keeps the NUL as the last character.
struct Refused {
    std::string_view text;
    int position;  // one-based character of the fault; 0 when no position is named
};

class CallParserRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(CallParserRefuses, NamesThePositionOfTheFault) {
    const auto& c = GetParam();
    try {
        parseCallText(c.text);
        FAIL() << "accepted: " << c.text;
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::CallRefused);
        EXPECT_EQ(e.source(), "Call text");
        // The empty text has position 0 and is checked for number and source only.
        if (c.position > 0) {
            EXPECT_NE(e.description().find("character " + std::to_string(c.position)),
                      std::string::npos)
                << e.description();
        }
    }
}

// Halvoran..Halvo_X has 17 characters, so the blank is character 18 and the first argument starts
// at 19. When something is missing at the end, the position is one past the last character:
// Halvoran alone gives 9. An unterminated literal is the exception and is reported where it opens.
// In the last case the blank after the literal is character 22, although it would be byte 23.
INSTANTIATE_TEST_SUITE_P(
    Texts, CallParserRefuses,
    ::testing::Values(
        Refused{"", 0}, Refused{"SELECT * FROM x", 7}, Refused{"EXEC Halvoran..Halvo_X", 5},
        Refused{"..Halvo_X", 1},  // no catalog
        Refused{"Halvoran.Halvo_X", 9}, Refused{"Halvoran...Halvo_X", 11},
        Refused{"Halvoran..1X", 11}, Refused{"Halvoran..Halvo-X", 16},
        Refused{"Halvoran", 9},  // no procedure
        Refused{"Halvoran..Halvo_X;", 18}, Refused{"Halvoran..Halvo_X\n", 18},
        Refused{"Halvoran..Halvo_X ", 19},  // an empty argument list
        Refused{"Halvoran..Halvo_X  'a'", 19}, Refused{"Halvoran..Halvo_X\t'a'", 18},
        Refused{"Halvoran..Halvo_X 'a", 19},  // unterminated: names the opening apostrophe
        Refused{"Halvoran..Halvo_X 'a''", 19},
        Refused{"Halvoran..Halvo_X 'a' ", 22},  // trailing text
        Refused{"Halvoran..Halvo_X 'a', 'b'", 23}, Refused{"Halvoran..Halvo_X 'a' ,'b'", 22},
        Refused{"Halvoran..Halvo_X 'a',,'b'", 23}, Refused{"Halvoran..Halvo_X 'a',", 23},
        Refused{"Halvoran..Halvo_X 'a'1", 22}, Refused{"Halvoran..Halvo_X 'a'; DROP TABLE x", 22},
        Refused{"Halvoran..Halvo_X 1.", 21}, Refused{"Halvoran..Halvo_X .5", 19},
        Refused{"Halvoran..Halvo_X -", 20}, Refused{"Halvoran..Halvo_X +1", 19},
        Refused{"Halvoran..Halvo_X 1e5", 20}, Refused{"Halvoran..Halvo_X NULL", 19},
        Refused{"Halvoran..Halvo_X @a", 19},
        Refused{std::string_view("Halvoran..Halvo_X 'a'\0", 22), 22},
        Refused{"Halvoran..Halvo_X 'ñ' x", 22}));  // positions count characters, not bytes

TEST(CallParser, RefusalQuotesOnlyTextNearTheFault) {
    // Stands for a private value in an argument. It is far longer than an excerpt may be, so
    // quoting the whole text would show up both in the search and in the length limit.
    const std::string secret(200, 'S');
    // The fault is the blank after 'Juan', well past the long value, so the excerpt must show what
    // follows that point without reaching back over the value.
    const std::string text = "Halvoran..Halvo_Save '" + secret + "','Juan' ; DROP TABLE x";
    try {
        parseCallText(text);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.description().find(secret), std::string::npos);
        EXPECT_NE(e.description().find(" ; DROP TABLE x"), std::string::npos) << e.description();
        EXPECT_LT(e.description().size(), 200u) << e.description();
    }
    try {
        // Here the fault is the opening apostrophe of the long value itself, so the excerpt starts
        // right at it and has to be cut short.
        parseCallText("Halvoran..Halvo_Save '" + secret);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.description().find(secret), std::string::npos);
        EXPECT_LT(e.description().size(), 200u) << e.description();
    }
}

// This form refuses anything after the name, even a single blank, and still requires both the
// catalog and the procedure.
TEST(CallParser, ProcedureNameTakesNoArguments) {
    const ParsedCall call = parseProcedureName("Halvoran..Halvo_CreateTempTable");
    EXPECT_EQ(call.catalog, "Halvoran");
    EXPECT_EQ(call.procedure, "Halvo_CreateTempTable");
    EXPECT_TRUE(call.arguments.empty());
    for (const std::string_view text :
         {"Halvoran..Halvo_X 'a'", "Halvoran..Halvo_X ", "Halvo_X", "Halvoran..", ""}) {
        EXPECT_THROW(parseProcedureName(text), Error) << text;
    }
}

TEST(CallParser, CatalogComparesWithoutRegardToCase) {
    EXPECT_NO_THROW(checkCatalog(parseCallText("HALVORAN..Halvo_X"), "Halvoran"));
    EXPECT_NO_THROW(checkCatalog(parseCallText("halvoran..Halvo_X"), "HalVoRan"));
    // One name is longer than the expected catalog by a character and one is shorter, so comparing
    // only a common prefix would wrongly accept them.
    for (const std::string_view text : {"Claims..Halvo_X", "Halvoran2..Halvo_X", "Halvora..X"}) {
        try {
            checkCatalog(parseCallText(text), "Halvoran");
            FAIL() << text;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::CatalogMismatch);
            // Cuts out the part before the two dots, such as Claims. The message must quote both
            // this name and the expected one.
            const std::string named(text.substr(0, text.find("..")));
            EXPECT_NE(e.description().find('"' + named + '"'), std::string::npos);
            EXPECT_NE(e.description().find("\"Halvoran\""), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace halvoran::db
