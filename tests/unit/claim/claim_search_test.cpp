/*
 * Covers how a claim record loads itself from an admission number, and the debug numbers its
 * objects receive when it is built. Search reads the patient row first and, once a row is found,
 * goes on to charges, diagnosis, doctors, member with employer, payments and user. The tests
 * script the answers, then compare the recorded calls, the loaded values and the error that
 * reaches the caller. A record may be searched repeatedly, so they also fix which old values
 * survive a search that finds nothing or stops halfway.
 */
#include <gtest/gtest.h>

#include <thread>

#include "frame/class_id_generator.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

// Must stay in step with patientRow, which gives its 28 values by position. Tests also change
// single values by index, such as 1 for AdmNumber and 14 for PostDate.
const std::vector<std::string> PatientColumns = {
    "HospNumber", "AdmNumber", "LastName",     "FirstName",   "MiddleName",   "PatientName",
    "AdmDate",    "DcrDate",   "Relationship", "Condition",   "CaseType",     "PTB",
    "Sex",        "Age",       "PostDate",     "ClaimDate",   "TransDate",    "HouseStreet",
    "Barangay",   "ZipCode",   "Municipality", "Province",    "MemberNumber", "PaymentDenied",
    "DcrTime",    "AdmTime",   "Refunded",     "DateRefunded"};

// The types matter as well as the order: AdmDate is a date while DcrDate is text, and PTB is the
// integer 1, which has to load as true.
std::vector<Variant> patientRow() {
    return {"100007",
            "A7",
            "Dela Cruz",
            "Juan",
            "Santos",
            "Dela Cruz, Juan Santos",
            Date::fromCivil(2011, 3, 1),
            "3/6/2011",
            "Member",
            "Improved",
            "B",
            int32_t(1),
            "M",
            "41",
            Date::fromCivil(2011, 3, 7),
            Date(),
            Date(),
            "22 Rizal Avenue",
            "Magugpo East",
            "8100",
            "Tagum",
            "Davao del Norte",
            "M-1001",
            false,
            "10:00 AM",
            "8:15 AM",
            true,
            Date::fromCivil(2011, 4, 1)};
}

int32_t id(const Numbered& o) {
    return o.ClassDebugID().toLong();
}

TEST(ClaimRecordNumbering, AFreshRecordNumbersItsTreeInCreationOrder) {
    // Runs on a thread of its own so that numbering starts at 1 whatever records other tests have
    // created before.
    std::thread([] {
        clsHalvoran record;
        EXPECT_EQ(id(*record.Member()), 1);
        EXPECT_EQ(id(*record.Member()->Employer()), 2);
        EXPECT_EQ(id(*record.User()), 3);
        EXPECT_EQ(id(*record.User()->ClaimUser()), 4);
        EXPECT_EQ(id(*record.User()->PostUser()), 5);
        EXPECT_EQ(id(*record.User()->TransUser()), 6);
        EXPECT_EQ(id(*record.Charges()), 7);
        EXPECT_EQ(id(*record.Charges()->Actual()), 8);
        EXPECT_EQ(id(*record.Charges()->Claim()), 9);
        EXPECT_EQ(id(*record.Diagnosis()), 10);
        EXPECT_EQ(id(*record.Doctors()), 11);
        EXPECT_EQ(id(*record.Payments()), 12);
        EXPECT_EQ(id(*record.Computations()), 13);
        EXPECT_EQ(id(*record.Signatory()), 14);
        EXPECT_EQ(id(*record.Hospital()), 15);
        // One record uses fifteen numbers, so the second one runs from 16 to 30. Hospital already
        // has 30 although the objects in between were not asked for, which shows that numbers are
        // given at construction and not at first access.
        clsHalvoran second;
        EXPECT_EQ(id(*second.Member()), 16);
        EXPECT_EQ(id(*second.Hospital()), 30);
    }).join();
}

class ClaimSearchTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        ASSERT_TRUE(record.InitConnection(ScriptedConnection));
        // Leaves only the calls of the search itself, since tests index into the list from 0.
        script().clearCalls();
    }
    void scriptPatient(std::vector<Variant> row) {
        script().answer("Halvo_PatientInfo", table(PatientColumns, {std::move(row)}));
    }
    // Cuts each call at its first blank to leave the procedure name; a call without arguments is
    // kept whole.
    std::vector<std::string> procedures() const {
        std::vector<std::string> out;
        for (const auto& c : testing::Script::current().calls())
            out.push_back(c.substr(0, c.find(' ')));
        return out;
    }
    clsHalvoran record;
};

TEST_F(ClaimSearchTest, FoundLoadsThePatientRowThenEveryChildInOrder) {
    auto row = patientRow();
    row[1] = "A7 ";  // the procedure's own spelling of the admission number
    scriptPatient(row);
    script().answer(
        "Halvo_MemberInfo",
        table({"Barangay", "EmployerNumber", "HouseStreet", "LastName", "FirstName", "MiddleName",
               "MemberName", "MemberType", "Municipality", "ZipCode", "BirthDate", "Province"},
              {{"b", "", "h", "Dela Cruz", "Juan", "S", "Juan", "S", "m", "z",
                Date::fromCivil(1970, 3, 5), "p"}}));
    // Only the patient and member rows are scripted. Children that find nothing do not turn the
    // result into false.
    EXPECT_TRUE(record.Search("A'7"));
    // Twelve calls: one for the patient, two for charges, two for diagnosis, three for doctors,
    // then member, employer, payments and user.
    EXPECT_EQ(procedures(), (std::vector<std::string>{
                                "Halvoran..Halvo_PatientInfo", "Halvoran..Halvo_ChargesInfo",
                                "Halvoran..Halvo_ChargesInfo", "Halvoran..Halvo_DiagInfo",
                                "Halvoran..Halvo_DiagInfo", "Halvoran..Halvo_DoctorInfo",
                                "Halvoran..Halvo_DoctorInfo", "Halvoran..Halvo_DoctorInfo",
                                "Halvoran..Halvo_MemberInfo", "Halvoran..Halvo_EmployerInfo",
                                "Halvoran..Halvo_PaymentInfo", "Halvoran..Halvo_UserInfo"}));
    const auto& calls = script().calls();
    EXPECT_EQ(calls[0], "Halvoran..Halvo_PatientInfo 'A''7'");
    EXPECT_EQ(calls[1], "Halvoran..Halvo_ChargesInfo 'A''7','1'");
    EXPECT_EQ(calls[8], "Halvoran..Halvo_MemberInfo 'M-1001'");
    // The user is looked up with the admission number from the row, trailing blank included, while
    // the charges above use the caller's A'7. The member is found by the row's member number.
    EXPECT_EQ(calls[11], "Halvoran..Halvo_UserInfo 'A7 '");

    EXPECT_EQ(record.HospNum(), "100007");
    EXPECT_EQ(record.IdNum(), "A7 ");
    EXPECT_EQ(record.CompleteName(), "Dela Cruz, Juan Santos");
    EXPECT_EQ(record.AdmissionDate(), Date::fromCivil(2011, 3, 1));
    EXPECT_EQ(record.DischargedDate(), "3/6/2011");
    EXPECT_TRUE(record.PTB());
    EXPECT_EQ(record.PostDate(), Date::fromCivil(2011, 3, 7));
    EXPECT_EQ(record.MemberNumber(), "M-1001");
    EXPECT_FALSE(record.PaymentDenied());
    EXPECT_EQ(record.AdmissionTime(), "8:15 AM");
    EXPECT_TRUE(record.Refunded());
    EXPECT_EQ(record.DateRefunded(), Date::fromCivil(2011, 4, 1));
    EXPECT_EQ(record.Member()->LastName(), "Dela Cruz");
}

TEST_F(ClaimSearchTest, NotFoundClearsItsListAndKeepsTheRest) {
    scriptPatient(patientRow());
    ASSERT_TRUE(record.Search("A7"));
    // Set by hand so that a child reloaded or cleared by the next search would be noticed.
    record.Member()->setLastName("kept");
    script().reset();
    // A table with columns but no rows is how the procedure reports an unknown admission.
    script().answer("Halvo_PatientInfo", table(PatientColumns));
    script().clearCalls();
    EXPECT_FALSE(record.Search("X"));
    // Without a patient row the children are not searched, so the patient call stays the only one.
    EXPECT_EQ(script().calls().size(), 1u);
    EXPECT_EQ(record.HospNum(), "");
    EXPECT_EQ(record.IdNum(), "");
    EXPECT_EQ(record.AdmissionDate(), Date());
    // The discharge date is held as text and is cleared to "0", not to an empty text.
    EXPECT_EQ(record.DischargedDate(), "0");
    EXPECT_FALSE(record.PTB());
    EXPECT_EQ(record.PostDate(), Date());
    EXPECT_EQ(record.MemberNumber(), "");
    EXPECT_FALSE(record.PaymentDenied());
    EXPECT_FALSE(record.Refunded());
    // Not in the clearing list.
    EXPECT_EQ(record.FirstName(), "Juan");
    EXPECT_EQ(record.CompleteName(), "Dela Cruz, Juan Santos");
    EXPECT_EQ(record.Province(), "Davao del Norte");
    EXPECT_EQ(record.AdmissionTime(), "8:15 AM");
    EXPECT_EQ(record.DateRefunded(), Date::fromCivil(2011, 4, 1));
    EXPECT_EQ(record.Member()->LastName(), "kept");
}

TEST_F(ClaimSearchTest, NullColumnStopsBeforeTheChildren) {
    auto row = patientRow();
    // Columns are copied one at a time in a fixed order, so a null here stops the load in the
    // middle of the row.
    row[14] = Variant::null();  // PostDate
    scriptPatient(row);
    try {
        record.Search("A7");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran..Halvoran.Search");
        EXPECT_EQ(e.number(), errc::InvalidUseOfNull);
        EXPECT_NE(e.description().find("PostDate"), std::string::npos);
    }
    // Age was copied before the null was met and keeps its new value. PostDate and MemberNumber
    // still have the values of a fresh record.
    EXPECT_EQ(record.Age(), "41");
    EXPECT_EQ(record.PostDate(), Date());
    EXPECT_EQ(record.MemberNumber(), "");
    EXPECT_EQ(script().calls().size(), 1u);
}

TEST_F(ClaimSearchTest, AFailingChildIsRelabelledAndLaterChildrenKeepTheOldAdmission) {
    scriptPatient(patientRow());
    script().answer("Halvo_PaymentInfo",
                    table({"Amount", "DatePaid", "ORNumber"},
                          {{Currency::fromRaw(1000000), Date::fromCivil(2011, 3, 2), "0001"}}));
    ASSERT_TRUE(record.Search("A7"));
    ASSERT_EQ(record.Payments()->ItemPayment()->Count(), 1);

    script().reset();
    scriptPatient(patientRow());
    // Keyed by the full call text, so only the first diagnosis call for A8 gets this answer; the
    // failure below is keyed by procedure name.
    script().answer("Halvoran..Halvo_DiagInfo 'A8','1'", table({"AdmitDiag"}, {{"Fever"}}));
    script().fail("Halvo_DoctorInfo", Error(-2147467259, "SQLite", "doctors gone"));
    try {
        record.Search("A8");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran..Halvoran.Search");
        EXPECT_EQ(e.number(), -2147467259);
        EXPECT_EQ(e.description(), "doctors gone");
    }
    // Diagnosis comes before doctors and already belongs to A8, while the payments are still those
    // of A7. After a failed search the record can hold a mix of two admissions, so callers should
    // not go on using it as one claim.
    EXPECT_EQ(record.Diagnosis()->AdmissionDiagnosis(), "Fever");
    EXPECT_EQ(record.Payments()->ItemPayment()->Count(), 1);  // not searched again
    EXPECT_TRUE(script().callsTo("Halvo_PaymentInfo").empty());
}

TEST_F(ClaimSearchTest, ARenumberingChildArrivesAs9999AndAnEmptiedChildFails) {
    scriptPatient(patientRow());
    script().fail("Halvo_MemberInfo", Error(-2147467259, "SQLite", "x"));
    // The member's error loses its own number on the way up, unlike the doctors' error in the test
    // above, so the number does not always identify the database failure.
    EXPECT_HALVORAN_ERROR(record.Search("A7"), errc::Unknown, "Halvoran..Halvoran.Search");
    script().reset();
    scriptPatient(patientRow());
    // A child set to null is not created anew by Search.
    record.setDiagnosis(nullptr);
    EXPECT_HALVORAN_ERROR(record.Search("A7"), errc::NullReference, "Halvoran..Halvoran.Search");
}

TEST_F(ClaimSearchTest, WithoutAConnectionSearchFails) {
    { clsHalvoran other; }
    // The short-lived record above closed the connection that records of this thread share, so
    // this one can no longer search although it was connected itself.
    EXPECT_HALVORAN_ERROR(record.Search("A7"), errc::ObjectClosed, "Halvoran..Halvoran.Search");
}

}  // namespace
}  // namespace halvoran
