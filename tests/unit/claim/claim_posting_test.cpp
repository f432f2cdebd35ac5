/*
 * Builds one complete claim and compares, character by character, what SaveData and SaveDataNew
 * send for it, then checks claims that are too short, lack a child object or are refused by the
 * database. Both methods take no arguments and gather their values from the record and its
 * children, so a test changes the prepared record, saves it and reads the recorded call. The
 * expected text is split into Head, Codes and Tail so that both forms are held to the same values.
 */
#include <gtest/gtest.h>

#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;

// A full claim: five final diagnoses, two physicians, four surgeons, four anesthesiologists.
class ClaimPostingTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        ASSERT_TRUE(record.InitConnection(ScriptedConnection));
        // Whatever opening the connection may have recorded is dropped, because the tests expect
        // the save to be the first and only call.
        script().clearCalls();

        record.setHospNum("100008");
        record.setIdNum("A8");
        record.setLastName("O'Neil");
        record.setFirstName("Maria");
        record.setMiddleName("Reyes");
        record.setAdmissionDate(Date::fromCivil(2011, 3, 9));
        record.setDischargedDate("3/9/2011");
        record.setRelationship("Member");
        record.setCondition("Improved");
        record.setCaseType("A");
        record.setPTB(true);
        record.setSex("F");
        record.setAge("25");
        record.setHouseStreet("7 Quezon St");
        record.setBarangay("St. Mary's");
        record.setZipCode("8100");

        auto member = record.Member();
        member->setMemberNumber("M-1002");
        member->setMemberType("S");
        member->setLastName("O'Neil");
        member->setFirstName("Maria");
        member->setMiddleName("Reyes");
        member->setHouseStreet("7 Quezon St");
        member->setBarangay("St. Mary's");
        member->setZipCode("8100");
        member->setBirthDate(Date::fromCivil(1970, 3, 5));
        member->Employer()->setEmployerNumber("E-501");
        member->Employer()->setEmployerName("Mindanao Fruit Co.");
        member->Employer()->setAddress("Km 5, Tagum");
        record.User()->PostUser()->setUserId("U1");

        record.Diagnosis()->setAdmissionDiagnosis("Dengue");
        auto finals = record.Diagnosis()->FinalDiagnosis();
        finals->Add(1, "Dengue fever")->setICDCode("A90");
        finals->Add(2, "Dehydration")->setICDCode("E86");
        // The save reads five fixed positions, so unused diagnoses must exist as empty items; the
        // test of a short claim shows what happens otherwise.
        for (int16_t k = 3; k <= 5; ++k) finals->Add(k, "");

        // Only room and board and drugs are filled in. The other three amounts of each block go
        // out as '0', which makes fifteen values in the order Halvoran, patient, actual.
        auto claim = record.Charges()->Claim();
        claim->setHalvoranRoomAndBoard(Currency::parse("1500"));
        claim->setHalvoranDrugs(Currency::parse("250.5"));
        claim->setPatientRoomAndBoard(Currency::parse("500"));
        claim->setPatientDrugs(Currency::parse("12.25"));
        claim->setActualRoomAndBoard(Currency::parse("2000"));
        claim->setActualDrugs(Currency::parse("262.75"));

        auto doctors = record.Doctors();
        doctors->Physician()->Add(1, "Dr. Cruz", "D01", "Consult",
                                  Date::fromCivil(2011, 3, 9, 14, 30, 0), Currency::parse("1500"),
                                  Currency::parse("1000"), Currency::parse("500"), "", "");
        // A blank physician still takes up six values in the call, with the zero date written as
        // 12/30/1899.
        doctors->Physician()->Add(2, "", "", "", Date(), Currency(), Currency(), Currency(), "",
                                  "");
        // Surgeons and anesthesiologists take the number before the name, while Physician()->Add
        // takes the name first. Both are texts, so swapping them compiles and would send the name
        // where the number belongs. Their amounts are plain doubles rather than Currency.
        doctors->Surgeon()->Add(1, "D02", "Dr. Go", "Appendectomy", Date::fromCivil(2011, 3, 10),
                                2500.5, 2000, 500.5, "", "");
        doctors->Anesthesiologist()->Add(1, "D03", "Dr. Tan", "Anesthesia",
                                         Date::fromCivil(2011, 3, 10), 800, 600, 200, "", "");
        for (int16_t k = 2; k <= 4; ++k) {
            doctors->Surgeon()->Add(k, "", "", "", Date(), 0, 0, 0, "", "");
            doctors->Anesthesiologist()->Add(k, "", "", "", Date(), 0, 0, 0, "", "");
        }
    }

    // Apostrophes are treated in two ways: both last names and the member's barangay get a
    // backquote, while the patient's barangay gets a doubled apostrophe. The birth date is padded
    // to 03/05/1970, but the admission date stays 3/9/2011.
    static constexpr const char* Head =
        "'100008','A8','O`Neil','Maria','Reyes','M-1002','3/9/2011','3/9/2011','Member',"
        "'Improved','A','1','F','25','U1','7 Quezon St','St. Mary''s','8100','Dengue','S',"
        "'O`Neil','Maria','Reyes','7 Quezon St','St. Mary`s','8100','E-501','03/05/1970',"
        "'Mindanao Fruit Co.','Km 5, Tagum','Dengue fever','Dehydration','','',''";
    // Starts with a comma because it goes between Head and Tail, one code per diagnosis.
    static constexpr const char* Codes = ",'A90','E86','','',''";
    // After the fifteen amounts come ten doctors of six values: the first physician, surgeon and
    // anesthesiologist, then seven blank ones, namely one physician, three surgeons and three
    // anesthesiologists. A doctor's name is not among the six.
    static constexpr const char* Tail =
        ",'1500','250.5','0','0','0','500','12.25','0','0','0','2000','262.75','0','0','0'"
        ",'D01','Consult','3/9/2011 2:30:00 PM','1500','1000','500'"
        ",'D02','Appendectomy','3/10/2011','2500.5','2000','500.5'"
        ",'D03','Anesthesia','3/10/2011','800','600','200'"
        ",'','','12/30/1899','0','0','0'"
        ",'','','12/30/1899','0','0','0'"
        ",'','','12/30/1899','0','0','0'"
        ",'','','12/30/1899','0','0','0'"
        ",'','','12/30/1899','0','0','0'"
        ",'','','12/30/1899','0','0','0'"
        ",'','','12/30/1899','0','0','0'";

    clsHalvoran record;
};

// The count is 35 values in Head plus 75 in Tail, the latter being 15 amounts and 10 times 6 for
// the doctors.
TEST_F(ClaimPostingTest, FirstFormSends110ValuesByteForByte) {
    record.SaveData();
    ASSERT_EQ(script().calls().size(), 1u);
    EXPECT_EQ(script().calls()[0], std::string("Halvoran..Halvo_SavePostedData ") + Head + Tail);
}

// Five codes on top of the 110 values make 115, and the rest of the text must stay the same.
TEST_F(ClaimPostingTest, SecondFormAddsTheIcdCodesAfterTheDiagnoses) {
    record.SaveDataNew();
    ASSERT_EQ(script().calls().size(), 1u);
    EXPECT_EQ(script().calls()[0],
              std::string("Halvoran..Halvo_SavePostedDataNew ") + Head + Codes + Tail);
}

TEST_F(ClaimPostingTest, FlagZeroBirthDateZeroAndFieldsThatAreNotSent) {
    record.setPTB(false);
    record.Member()->setBirthDate(Date());
    record.setClaimDate(Date::fromCivil(2012, 1, 1));
    record.setPaymentDenied(true);
    record.Doctors()->Physician()->Item(Variant(int32_t(1)))->setDocName("Someone else");
    record.SaveData();
    const auto& text = script().calls().at(0);
    EXPECT_NE(text.find("'Improved','A','0','F'"), std::string::npos);
    // A zero birth date is sent as the date 12/30/1899, not as an empty text.
    EXPECT_NE(text.find("'E-501','12/30/1899','Mindanao"), std::string::npos);
    EXPECT_EQ(text.find("Someone"), std::string::npos);
}

TEST_F(ClaimPostingTest, AShortClaimFailsBeforeAnyCall) {
    // Four diagnoses remain where five are read. The error arises while the values are gathered,
    // so the database never sees a partial claim.
    record.Diagnosis()->FinalDiagnosis()->Remove(Variant(int32_t(5)));
    try {
        record.SaveData();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran..Halvoran.SaveData");
        EXPECT_EQ(e.number(), errc::SubscriptOutOfRange);
    }
    EXPECT_TRUE(script().calls().empty());

    auto onePhysician = std::make_shared<Physician>();
    onePhysician->Add(1, "Dr. Cruz", "D01", "", Date(), Currency(), Currency(), Currency(), "", "");
    record.Doctors()->setPhysician(onePhysician);
    // SaveDataNew reports its failures under the source of SaveData, so the source alone does not
    // tell the two forms apart.
    EXPECT_HALVORAN_ERROR(record.SaveDataNew(), errc::SubscriptOutOfRange,
                          "Halvoran..Halvoran.SaveData");
    EXPECT_TRUE(script().calls().empty());
}

TEST_F(ClaimPostingTest, AnEmptiedChildOrATrappedFailureSendsNothing) {
    // The setter accepts null and the record does not create a replacement, so the save fails when
    // it reaches for the employer's values.
    record.Member()->setEmployer(nullptr);
    EXPECT_HALVORAN_ERROR(record.SaveData(), errc::NullReference, "Halvoran..Halvoran.SaveData");
    // The employer is put back so that the next failure can only come from the missing post user.
    record.Member()->setEmployer(std::make_shared<Employer>());
    record.User()->setPostUser(nullptr);
    EXPECT_HALVORAN_ERROR(record.SaveData(), errc::NullReference, "Halvoran..Halvoran.SaveData");
    EXPECT_TRUE(script().calls().empty());
}

TEST_F(ClaimPostingTest, ExtraItemsAreIgnoredAndTheDatabaseErrorIsRelabelled) {
    record.Diagnosis()->FinalDiagnosis()->Add(6, "Sixth");
    script().fail("Halvo_SavePostedData", Error(-2147467259, "SQLite", "refused"));
    try {
        record.SaveData();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), -2147467259);
        EXPECT_EQ(e.description(), "refused");
        EXPECT_EQ(e.source(), "Halvoran..Halvoran.SaveData");
    }
    // The call is recorded even though it was scripted to fail, so its text can still show that
    // the sixth diagnosis was left out.
    EXPECT_EQ(script().calls().at(0).find("Sixth"), std::string::npos);
}

}  // namespace
}  // namespace halvoran
