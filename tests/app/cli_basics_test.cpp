// The tool as a newcomer first meets it: init, the hospital, the lists, --json and --db.
#include <algorithm>
#include <fstream>

#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Tests that call run leave the database out of their arguments; those that call runTool name it
// themselves or test what happens without --db.
class CliBasics : public CliTest {};

// Keeps the order of the rows, so a comparison with a vector checks order and count as well as
// content.
std::vector<std::string> admissions(const nlohmann::ordered_json& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows["rows"]) out.push_back(row["AdmNumber"].get<std::string>());
    return out;
}

TEST_F(CliBasics, InitCreatesADatabaseAndRefusesToOverwriteOne) {
    const auto file = (folder() / "new.db").string();
    const Outcome made = runTool({"init", file});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_THAT(made.out, HasSubstr("Created the claims database " + file));
    EXPECT_THAT(made.out, HasSubstr("no sample data"));

    // Asking for the sample data this time makes an overwrite visible: had init gone ahead, the
    // hospital read below would have a name.
    const Outcome again = runTool({"init", file, "--sample"});
    EXPECT_EQ(again.status, 1);
    // Asserted as a single line, so a refusal must not print the usage as well.
    ASSERT_EQ(again.errLines().size(), 1u) << again.err;
    EXPECT_THAT(again.err, StartsWith("halvoran: init: "));
    EXPECT_EQ(again.out, "");

    // Still the empty database: no sample hospital was added.
    const Outcome hospital =
        runTool({"--db", "Provider=SQLite;Data Source=" + file, "hospital", "--json"});
    ASSERT_EQ(hospital.status, 0) << hospital.err;
    // A database made without sample data still answers the command, with an empty name.
    EXPECT_EQ(parsed(hospital)["hospital"]["HospitalName"], "");
}

TEST_F(CliBasics, InitRefusesAFileThatIsNotADatabaseAndLeavesIt) {
    const auto file = folder() / "notes.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool runs.
    std::ofstream(file) << "keep me\n";
    const Outcome run = runTool({"init", file.string()});
    EXPECT_EQ(run.status, 1);
    std::ifstream in(file);
    std::string content;
    // getline drops the line break, so the comparison is with the bare words.
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");
}

TEST_F(CliBasics, HospitalTextAndJsonCarryTheSameValues) {
    const Outcome text = run({"hospital"});
    ASSERT_EQ(text.status, 0) << text.err;
    const Outcome json = run({"--json", "hospital"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto document = parsed(json);
    EXPECT_EQ(document["hospital"]["HospitalName"], "St. Brigid's General Hospital");
    EXPECT_EQ(document["signatory"]["SignatoryName"], "Dr. Rafael O'Brien Santos");
    // Each field is a line "  Key  value" of the text.
    const auto lines = text.outLines();
    // The JSON drives the loop: each of its fields must have a line in the text. Extra lines in
    // the text, such as headings, do no harm.
    for (const auto& part : {"hospital", "signatory"}) {
        for (const auto& [key, value] : document[part].items()) {
            const auto field = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
                // The blank after the key keeps a short key from matching a longer one that begins
                // with it. The second form is a field with an empty value, printed as the key
                // alone.
                return l.rfind("  " + key + " ", 0) == 0 || l == "  " + key;
            });
            ASSERT_NE(field, lines.end()) << key;
            std::string shown = field->substr(key.size() + 2);
            // Removes the padding between key and value. If nothing but blanks is left, the whole
            // rest goes and the result equals an empty value.
            shown.erase(0, shown.find_first_not_of(' ') == std::string::npos
                               ? shown.size()
                               : shown.find_first_not_of(' '));
            EXPECT_EQ(shown, value.get<std::string>()) << key;
        }
    }
}

TEST_F(CliBasics, GlobalOptionsAlsoFollowTheCommand) {
    // Both --db and --json stand after the command here, while other tests put them first.
    const Outcome run = runTool({"hospital", "--db", sampleConnection(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(parsed(run)["signatory"]["OfficialCapacity"], "Medical Director");
}

TEST_F(CliBasics, TheDatabaseComesFromHalvoranDbWhenNoDbIsGiven) {
    // The connection goes in as the second argument of runTool, and no --db is on the command
    // line.
    const Outcome run = runTool({"--json", "hospital"}, sampleConnection());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(parsed(run)["hospital"]["AccrNumber"], "H-2011-0457");
}

TEST_F(CliBasics, ListsPassTheirSearchAndShowTheProceduresColumns) {
    const Outcome all = run({"--json", "list", "inpatients"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto rows = parsed(all);
    EXPECT_EQ(rows["columns"][0], "AdmNumber");
    // A superset check, so further in-patients in the sample data do not break it; the exact
    // comparisons below use searches that leave one row.
    EXPECT_THAT(admissions(rows), ::testing::IsSupersetOf({"A7", "A9", "A11", "A12"}));
    EXPECT_THAT(admissions(rows), Not(::testing::Contains("A8")));  // the out-patient

    const Outcome dela = run({"--json", "list", "inpatients", "dela"});
    EXPECT_EQ(admissions(parsed(dela)), std::vector<std::string>{"A7"});
    // The same search argument matches a number as well as a name: "dela" finds A7 and "100011"
    // finds A11.
    const Outcome byNumber = run({"--json", "list", "inpatients", "100011"});
    EXPECT_EQ(admissions(parsed(byNumber)), std::vector<std::string>{"A11"});
    // The quote in the search must reach the database as data; taken as the end of an SQL string
    // it would break the query.
    const Outcome apostrophe = run({"--json", "list", "outpatients", "O'N"});
    EXPECT_EQ(admissions(parsed(apostrophe)), std::vector<std::string>{"A8"});

    const Outcome text = run({"list", "inpatients", "dela"});
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_GE(text.outLines().size(), 3u);
    EXPECT_THAT(text.outLines()[0], StartsWith("AdmNumber"));
    EXPECT_THAT(text.outLines()[2], StartsWith("A7 "));
    EXPECT_THAT(text.out, HasSubstr("Dela Cruz, Juan Santos"));
}

TEST_F(CliBasics, AnEmptyListSaysSoAndKeepsItsColumnsInJson) {
    const Outcome text = run({"list", "inpatients", "Nobody"});
    ASSERT_EQ(text.status, 0) << text.err;
    // The whole output is compared, so not even a header may be printed for an empty list.
    EXPECT_EQ(text.out, "(no rows)\n");
    const auto json = parsed(run({"--json", "list", "inpatients", "Nobody"}));
    EXPECT_TRUE(json["rows"].empty());
    // A program reading the JSON can rely on the columns even when no row matched.
    EXPECT_FALSE(json["columns"].empty());
}

TEST_F(CliBasics, MembersAndTheSubReceivableListTakeTheirArguments) {
    const Outcome members = run({"--json", "list", "members", "Dela", "1"});
    ASSERT_EQ(members.status, 0) << members.err;
    // Only the shape of the answer is checked here, so the test does not depend on which members
    // the sample holds.
    EXPECT_TRUE(parsed(members).contains("rows"));
    const Outcome sub = run({"--json", "list", "sub", "100007"});
    ASSERT_EQ(sub.status, 0) << sub.err;
    EXPECT_TRUE(parsed(sub).contains("columns"));
}

TEST_F(CliBasics, TransmittalsOfADateRangeAcceptBothDateForms) {
    const Outcome iso = run({"--json", "list", "transmittals", "2011-01-01", "2011-12-31", "IP"});
    ASSERT_EQ(iso.status, 0) << iso.err;
    const Outcome us = run({"--json", "list", "transmittals", "1/1/2011", "12/31/2011", "IP"});
    ASSERT_EQ(us.status, 0) << us.err;
    // Compares the whole documents, so both date forms must select the same rows in the same
    // order.
    EXPECT_EQ(parsed(iso), parsed(us));
    // Without this, two empty lists would pass the comparison above.
    EXPECT_THAT(admissions(parsed(iso)), ::testing::Contains("A10"));  // transmitted sample
}

}  // namespace
}  // namespace halvoran::cli_testing
