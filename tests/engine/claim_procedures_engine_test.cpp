// The claim record's own procedures on the reference database: the patient row, the lists and
// the transmittals.
#include <gtest/gtest.h>

#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using Admissions = std::vector<std::string>;

class ClaimProceduresEngine : public testing::EachEngineTest {
protected:
    // The record connects here, so each test starts with the sample data and an open connection.
    void SetUp() override {
        EachEngineTest::SetUp();
        ASSERT_TRUE(record.InitConnection(connectionString()));
    }
    static Admissions admissions(const std::shared_ptr<db::ResultSet>& rs) {
        // Keeps the order of the list, so the comparisons below check the sorting as well as the
        // content.
        Admissions out;
        for (rs->MoveFirst(); !rs->atEnd(); rs->MoveNext())
            out.push_back(rs->field("AdmNumber").toText());
        return out;
    }
    clsHalvoran record;
};

TEST_P(ClaimProceduresEngine, EveryListShowsItsSampleAdmissions) {
    EXPECT_EQ(admissions(record.ListInPatients()),
              (Admissions{"A9", "A13", "A7", "A10", "A11", "A12"}));
    // The name filter ignores case, so dela finds Dela Cruz, and the hospital number is found
    // despite its leading blank. The apostrophe in O'N further down is plain text and must not end
    // an SQL string.
    EXPECT_EQ(admissions(record.ListInPatients("dela")), (Admissions{"A7"}));
    EXPECT_EQ(admissions(record.ListInPatients(" 100011")), (Admissions{"A11"}));
    EXPECT_EQ(admissions(record.ListOutPatients()), (Admissions{"A8"}));
    EXPECT_EQ(admissions(record.ListOutPatients(Variant("O'N"))), (Admissions{"A8"}));
    // Without a second argument only A9 is listed, which is posted but not yet transmitted. "2"
    // gives the transmitted claims, and "0" gives both groups together.
    EXPECT_EQ(admissions(record.ListPostedPatients("")), (Admissions{"A9"}));
    EXPECT_EQ(admissions(record.ListPostedPatients("", "2")), (Admissions{"A13", "A10"}));
    EXPECT_EQ(admissions(record.ListPostedPatients("", "0")), (Admissions{"A9", "A13", "A10"}));
    EXPECT_EQ(admissions(record.ListReceivablePatients()), (Admissions{"A13"}));
    EXPECT_EQ(admissions(record.ListReceivablePatients("", 2)), (Admissions{"A13", "A10"}));
    EXPECT_EQ(admissions(record.ListSubReceivablePatients("100013")), (Admissions{"A13"}));
    EXPECT_EQ(admissions(record.ListComputedPatients()), (Admissions{"A11"}));
    // The call accepts an end date with a time of day and a patient type with blanks around it.
    EXPECT_EQ(admissions(record.ListTransmittal(Date::fromCivil(2011, 1, 1),
                                                Date::fromCivil(2011, 2, 28, 23, 0, 0), " IP ")),
              (Admissions{"A10", "A13"}));
    EXPECT_EQ(admissions(record.ListTransmittal(Date::fromCivil(2011, 1, 1),
                                                Date::fromCivil(2011, 2, 28), "OP")),
              Admissions{});
}

TEST_P(ClaimProceduresEngine, SearchLoadsTheWholeAdmission) {
    ASSERT_TRUE(record.Search("A7"));
    EXPECT_EQ(record.CompleteName(), "Dela Cruz, Juan Santos");
    EXPECT_EQ(record.DischargedDate(), "3/6/2011");
    EXPECT_EQ(record.AdmissionDate(), Date::fromCivil(2011, 3, 1));
    EXPECT_EQ(record.Member()->LastName(), "Dela Cruz");
    EXPECT_EQ(record.Member()->Employer()->EmployerNumber(), "E-501");
    EXPECT_GT(record.Diagnosis()->FinalDiagnosis()->Count(), 0);
    EXPECT_GT(record.Doctors()->Surgeon()->Count(), 1);
    EXPECT_GT(record.Payments()->ItemPayment()->Count(), 0);

    // A10 has been transmitted and claimed, so both users and the claim date are filled.
    ASSERT_TRUE(record.Search("A10"));
    EXPECT_EQ(record.User()->ClaimUser()->UserId(), "U2");
    EXPECT_EQ(record.User()->TransUser()->UserId(), "U3");
    EXPECT_EQ(record.ClaimDate(), Date::fromCivil(2011, 2, 20));

    // DischargedDate is text and tells two cases apart: it is empty for a patient who is still
    // admitted, and "0" after a search that found nobody.
    ASSERT_TRUE(record.Search("A12"));  // still admitted
    EXPECT_EQ(record.DischargedDate(), "");
    EXPECT_FALSE(record.Search("NONE"));
    EXPECT_EQ(record.DischargedDate(), "0");
}

TEST_P(ClaimProceduresEngine, TransmittalsRefuseWhatTheyCannotDo) {
    // The work list is opened first so that the two inserts fail because of the claim itself and
    // not because no transmittal is open.
    record.CreateTableTransmittal("U3", "03/31/2011");
    EXPECT_THROW(record.InsertTransmittal("A12", "U3", "3/31/2011"), Error);  // not posted
    EXPECT_THROW(record.InsertTransmittal("A10", "U3", "3/31/2011"), Error);  // in another one
    EXPECT_THROW(record.CreateTableTransmittal("NOBODY", "03/31/2011"), Error);
    record.DropTransmittal();
    // After the drop even A9, which is posted and free to go in, is refused. The text is checked
    // as well, since the error must name the user whose work list is missing.
    try {
        record.InsertTransmittal("A9", "U3", "3/31/2011");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "clsHalvoran.InsertTransmittal");
        EXPECT_NE(e.description().find("No transmittal is open for user U3"), std::string::npos)
            << e.description();
    }
}

HALVORAN_ON_EVERY_ENGINE(ClaimProceduresEngine);

}  // namespace
}  // namespace halvoran
