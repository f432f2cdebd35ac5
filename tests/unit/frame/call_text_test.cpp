/*
 * Checks the text of stored procedure calls: the catalog prefix, the arguments separated by
 * commas, and the two ways of treating apostrophes.
 */
#include <gtest/gtest.h>

#include "frame/call_text.hpp"

namespace halvoran::frame {
namespace {

TEST(CallText, BuildsTheCatalogNameAndQuotedArguments) {
    struct Case {
        CallText call;
        const char* expected;
    };
    // Two apostrophes as an argument double to four, and the enclosing quotes make six. An
    // argument given through bare stays unquoted, and an empty one still appears as ''.
    const Case cases[] = {
        {CallText("Halvo_DropTransmittal"), "Halvoran..Halvo_DropTransmittal"},
        {std::move(CallText("Halvo_PatientIPList").arg("")), "Halvoran..Halvo_PatientIPList ''"},
        {std::move(CallText("Halvo_CreateTableTransmittal").arg("ABC").arg("01/31/2005")),
         "Halvoran..Halvo_CreateTableTransmittal 'ABC','01/31/2005'"},
        {std::move(CallText("Halvo_X").arg("12'A").arg("''")), "Halvoran..Halvo_X '12''A',''''''"},
        {std::move(CallText("Halvo_X").arg("1").bare("0").arg("")), "Halvoran..Halvo_X '1',0,''"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call.str(), c.expected);
}

// Once replaced, no apostrophe is left for quoted to double, so the length stays the same.
TEST(CallText, BacktickReplacesEveryApostrophe) {
    EXPECT_EQ(backticked("O'Neil d'Arc"), "O`Neil d`Arc");
    EXPECT_EQ(frame::quoted(backticked("O'Neil")), "'O`Neil'");
}

}  // namespace
}  // namespace halvoran::frame
