/*
 * Runs Doctors.Search against a scripted connection and checks the three groups it loads:
 * physicians, surgeons and anesthesiologists. A test scripts the rows of a group with scriptGroup,
 * calls Search, then reads the groups back and in some cases the calls the script recorded. The
 * fixture opens the shared connection before each test, and a group left unscripted simply has no
 * rows. The last two tests look at single items and need no connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <halvoran/clinical/doctors.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

// The order must match the order of the values in row(), since names and values are paired by
// position; the null test below relies on index 7 being TinNumber.
const std::vector<std::string> DoctorColumns = {"DoctorName",    "DocCode",   "ServicePerformed",
                                                "DatePerformed", "ActualPF",  "HalvoranPF",
                                                "PatientPF",     "TinNumber", "HalvoNumber"};

// The admission number goes in as it is, without doubling apostrophes, so the apostrophe test
// spells out its expected calls instead of using this.
std::string call(const std::string& admission, const char* group) {
    return "Halvoran..Halvo_DoctorInfo '" + admission + "','" + group + "'";
}

// A row as the database gives it: the fees as currency, as a MONEY column reads.
std::vector<Variant> row(const std::string& name, const std::string& code,
                         Variant actual = Currency::fromRaw(30000000)) {
    // Raw currency counts ten-thousandths: 30000000 is 3000.00, and the two parts, 1200.00 and
    // 1800.00, add up to it.
    return {name,
            code,
            "Service of " + name,
            Date::fromCivil(2011, 3, 2, 14, 30),
            actual,
            Currency::fromRaw(12000000),
            Currency::fromRaw(18000000),
            "TIN-" + code,
            "HA-" + code};
}

class DoctorsSearch : public testing::ScriptedTest {
protected:
    // Search fails with errc::ObjectClosed when the shared connection is closed, so it has to be
    // open before the test body runs.
    void SetUp() override {
        ScriptedTest::SetUp();
        modHalvoran::sharedConnection()->Open(ScriptedConnection);
    }
    // The answer is tied to the exact call text, so rows scripted for A7 are not found by a search
    // for A12.
    void scriptGroup(const char* group, std::vector<std::vector<Variant>> rows,
                     const std::string& admission = "A7") {
        script().answer(call(admission, group), table(DoctorColumns, std::move(rows)));
    }
    // Gives texts such as "2:D-103", so one comparison covers numbering, order and count. It is a
    // template because each group has its own collection type.
    template <class C>
    static std::vector<std::string> codes(C& collection) {
        std::vector<std::string> out;
        for (const auto& d : collection) out.push_back(d->Key() + ":" + d->DocCode());
        return out;
    }
    Doctors doctors;
};

// Keys start again at 1 in each group: Dr. Aquino is the third doctor read but the second surgeon,
// hence "2:D-103".
TEST_F(DoctorsSearch, LoadsTheThreeGroupsInTheirOrder) {
    scriptGroup("P", {row("Dr. Marquez", "D-101")});
    scriptGroup("S", {row("Dr. O'Connor", "D-102"), row("Dr. Aquino", "D-103")});
    scriptGroup("A", {row("Dr. Lim", "D-104")});
    EXPECT_TRUE(doctors.Search("A7"));

    EXPECT_EQ(script().calls(),
              (std::vector<std::string>{call("A7", "P"), call("A7", "S"), call("A7", "A")}));
    EXPECT_EQ(codes(*doctors.Physician()), (std::vector<std::string>{"1:D-101"}));
    EXPECT_EQ(codes(*doctors.Surgeon()), (std::vector<std::string>{"1:D-102", "2:D-103"}));
    EXPECT_EQ(codes(*doctors.Anesthesiologist()), (std::vector<std::string>{"1:D-104"}));

    const auto p = doctors.Physician()->Item(int32_t(1));
    EXPECT_EQ(p->DocName(), "Dr. Marquez");
    EXPECT_EQ(p->ServicePerformed(), "Service of Dr. Marquez");
    EXPECT_EQ(p->DatePeformed(), Date::fromCivil(2011, 3, 2, 14, 30));
    EXPECT_EQ(p->ActualPF(), Currency::fromRaw(30000000));
    EXPECT_EQ(p->HalvoranPF(), Currency::fromRaw(12000000));
    EXPECT_EQ(p->PatientPF(), Currency::fromRaw(18000000));
    EXPECT_EQ(p->TinNumber(), "TIN-D-101");
    EXPECT_EQ(p->HalvoNumber(), "HA-D-101");

    const auto s = doctors.Surgeon()->Item(int32_t(2));
    EXPECT_EQ(s->DocName(), "Dr. Aquino");
    EXPECT_EQ(s->DatePerformed(), Date::fromCivil(2011, 3, 2, 14, 30));
    EXPECT_EQ(s->DatePeformed(), s->DatePerformed());
    // Surgeons hold fees as doubles, so the scripted raw 30000000 reads as 3000.0 here, while the
    // physician above keeps the Currency.
    EXPECT_EQ(s->ActualPF(), 3000.0);
    EXPECT_EQ(s->HalvoranPF(), 1200.0);
    EXPECT_EQ(s->PatientPF(), 1800.0);
    EXPECT_EQ(s->TinNumber(), "TIN-D-103");
    const auto a = doctors.Anesthesiologist()->Item(int32_t(1));
    EXPECT_EQ(a->DocName(), "Dr. Lim");
    EXPECT_EQ(a->HalvoNumber(), "HA-D-104");
    EXPECT_EQ(a->DatePerformed(), Date::fromCivil(2011, 3, 2, 14, 30));
}

// Doubling keeps the apostrophe inside the quoted argument, so A'7 is sent as 'A''7'. Nothing is
// scripted, which also shows that an empty group does not stop the later calls.
TEST_F(DoctorsSearch, AnAdmissionNumberWithAnApostropheIsDoubledInEveryCall) {
    doctors.Search("A'7");
    EXPECT_EQ(script().calls(),
              (std::vector<std::string>{"Halvoran..Halvo_DoctorInfo 'A''7','P'",
                                        "Halvoran..Halvo_DoctorInfo 'A''7','S'",
                                        "Halvoran..Halvo_DoctorInfo 'A''7','A'"}));
}

TEST_F(DoctorsSearch, PhysiciansFeesAreCurrencyTheOthersDoubles) {
    scriptGroup("P", {row("Dr. P", "D1", 12.34567)});
    scriptGroup("S", {row("Dr. S", "D2", 12.34567)});
    scriptGroup("A", {row("Dr. A", "D3", 12.34567)});
    doctors.Search("A7");
    // Currency has four decimals, so 12.34567 is rounded from 123456.7 to raw 123457; the doubles
    // below keep the fifth decimal.
    EXPECT_EQ(doctors.Physician()->Item(int32_t(1))->ActualPF(), Currency::fromRaw(123457));
    EXPECT_EQ(doctors.Surgeon()->Item(int32_t(1))->ActualPF(), 12.34567);
    EXPECT_EQ(doctors.Anesthesiologist()->Item(int32_t(1))->ActualPF(), 12.34567);
}

// Rows in any one group are enough for a true result, even when the first group called is empty.
TEST_F(DoctorsSearch, SurgeonsOnlyIsFound) {
    scriptGroup("S", {row("Dr. S", "D2")});
    EXPECT_TRUE(doctors.Search("A7"));
    EXPECT_EQ(doctors.Physician()->Count(), 0);
    EXPECT_EQ(doctors.Surgeon()->Count(), 1);
    EXPECT_EQ(doctors.Anesthesiologist()->Count(), 0);
}

TEST_F(DoctorsSearch, NoRowsReturnNoAndEmptyEveryGroup) {
    scriptGroup("P", {row("Dr. 1", "D1"), row("Dr. 2", "D2"), row("Dr. 3", "D3")});
    scriptGroup("S", {row("Dr. S", "D4")});
    scriptGroup("A", {row("Dr. A", "D5")});
    doctors.Search("A7");
    EXPECT_EQ(doctors.Physician()->Item(int32_t(3))->Key(), "3");
    // The text "3" is looked up as a collection key, and Search adds its items without one, so the
    // item whose own Key is "3" is not found this way.
    EXPECT_THROW(doctors.Physician()->Item("3"), Error);
    doctors.Physician()->Add(9, "Dr. Caller", "DX", "", Date(), Currency(), Currency(), Currency(),
                             "", "", "mine");

    // The second search must clear both what the first one loaded and the item the caller added by
    // hand, although it brings no rows to replace them.
    EXPECT_FALSE(doctors.Search("A12"));
    EXPECT_EQ(doctors.Physician()->Count(), 0);
    EXPECT_EQ(doctors.Surgeon()->Count(), 0);
    EXPECT_EQ(doctors.Anesthesiologist()->Count(), 0);
}

// The failure stops the load at surgeon row 2, so row 3 is not added and the third call is not
// made. The "old" anesthesiologist is gone all the same, which means the groups are emptied before
// loading gets that far.
TEST_F(DoctorsSearch, ANullInTheSecondSurgeonRowKeepsWhatWasReadBeforeIt) {
    auto second = row("Dr. S2", "D3");
    second[7] = Variant::null();  // TinNumber
    scriptGroup("P", {row("Dr. P1", "D1"), row("Dr. P2", "D2")});
    scriptGroup("S", {row("Dr. S1", "D4"), second, row("Dr. S3", "D5")});
    scriptGroup("A", {row("Dr. A", "D6")});
    doctors.Anesthesiologist()->Add(1, "old", "", "", Date(), 0, 0, 0, "", "");
    try {
        doctors.Search("A7");
        FAIL() << "Search did not fail";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::InvalidUseOfNull);
        EXPECT_EQ(e.source(), "Doctors.Search");
        EXPECT_NE(e.description().find("TinNumber"), std::string::npos) << e.description();
    }
    EXPECT_EQ(doctors.Physician()->Count(), 2);
    EXPECT_EQ(codes(*doctors.Surgeon()), (std::vector<std::string>{"1:D4"}));
    EXPECT_EQ(doctors.Anesthesiologist()->Count(), 0);
    EXPECT_EQ(script().callsTo("Halvo_DoctorInfo").size(), 2u);
}

// Only the source changes on the way out: "SQLite" becomes "Doctors.Search", so callers can still
// test the database's own number.
TEST_F(DoctorsSearch, ADatabaseFailureKeepsItsNumberAndDescription) {
    script().fail(call("A7", "S"), Error(errc::EngineError, "SQLite", "no such table: doctor"));
    try {
        doctors.Search("A7");
        FAIL() << "Search did not fail";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::EngineError);
        EXPECT_EQ(e.source(), "Doctors.Search");
        EXPECT_EQ(e.description(), "no such table: doctor");
    }
}

TEST_F(DoctorsSearch, AClosedConnectionFailsRelabelled) {
    modHalvoran::sharedConnection()->Close();
    EXPECT_HALVORAN_ERROR(doctors.Search("A7"), errc::ObjectClosed, "Doctors.Search");
}

TEST_F(DoctorsSearch, AnEmptiedGroupIsCreatedAgainAndFilled) {
    auto mine = std::make_shared<Physician>();
    doctors.setPhysician(mine);
    doctors.setSurgeon(nullptr);
    scriptGroup("P", {row("Dr. P", "D1")});
    scriptGroup("S", {row("Dr. S", "D2")});
    doctors.Search("A7");
    // A collection the caller supplied is filled in place rather than replaced, so the caller's
    // pointer sees the new rows.
    EXPECT_EQ(doctors.Physician(), mine);
    EXPECT_EQ(mine->Count(), 1);
    ASSERT_NE(doctors.Surgeon(), nullptr);
    EXPECT_EQ(doctors.Surgeon()->Count(), 1);
    // Two reads must give the same object; a getter that made a new collection each time would
    // lose the loaded rows.
    EXPECT_EQ(doctors.Surgeon(), doctors.Surgeon());
}

// The row number is limited to the signed 16-bit range, whose top is 32767. The rows before the
// overflow stay, and the surgeons are not reached because physicians load first.
TEST_F(DoctorsSearch, Row32768OfAGroupOverflowsAfter32767Items) {
    scriptGroup("P", std::vector<std::vector<Variant>>(32768, row("Dr. P", "D1")));
    scriptGroup("S", {row("Dr. S", "D2")});
    EXPECT_HALVORAN_ERROR(doctors.Search("A7"), errc::Overflow, "Doctors.Search");
    EXPECT_EQ(doctors.Physician()->Count(), 32767);
    EXPECT_EQ(doctors.Physician()->Item(int32_t(32767))->Key(), "32767");
    EXPECT_EQ(doctors.Surgeon()->Count(), 0);
}

// Each setter is checked through the other name's getter, which would fail if the two names had
// separate storage.
TEST(DocSurgeonDate, BothNamesReadAndWriteOneDate) {
    DocSurgeon s;
    const Date day = Date::fromCivil(2011, 3, 2);
    s.setDatePeformed(day);
    EXPECT_EQ(s.DatePerformed(), day);
    s.setDatePerformed(Date::fromCivil(2011, 3, 3));
    EXPECT_EQ(s.DatePeformed(), Date::fromCivil(2011, 3, 3));
}

TEST(DoctorItems, StartEmpty) {
    Doc d;
    DocSurgeon s;
    EXPECT_EQ(d.Key(), "");
    EXPECT_EQ(d.DocName(), "");
    EXPECT_EQ(d.DatePeformed(), Date());
    EXPECT_EQ(d.ActualPF(), Currency());
    EXPECT_EQ(s.PatientPF(), 0.0);
    EXPECT_EQ(s.DatePerformed(), Date());
}

}  // namespace
}  // namespace halvoran
