/*
 * Checks how the diagnoses and doctors of an admission are loaded from the sample database on each
 * engine. Search on a Diagnosis or Doctors object reads over the shared connection, which the
 * fixture opens, and fills collections that are then read by number or in a loop. A search that
 * finds nothing answers false and leaves the collections empty. Fees come as Currency for
 * physicians but as double for surgeons, so the tests compare them in different ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include <halvoran/clinical/diagnosis.hpp>
#include <halvoran/clinical/doctors.hpp>
#include <halvoran/platform/error.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/engines.hpp"

namespace halvoran {
namespace {

class ClinicalEngine : public testing::EachEngineTest {
protected:
    void SetUp() override {
        EachEngineTest::SetUp();
        modHalvoran::sharedConnection()->Open(connectionString());
    }
    // A template, because the doctor groups are collections of different types. The text pairs key
    // and code, so one comparison checks both content and order.
    template <class C>
    static std::vector<std::string> lines(C& collection) {
        std::vector<std::string> out;
        for (const auto& d : collection) out.push_back(d->Key() + "|" + d->DocCode());
        return out;
    }
};

TEST_P(ClinicalEngine, TheDiagnosesOfA7LoadInTheirOrder) {
    Diagnosis diagnosis;
    ASSERT_TRUE(diagnosis.Search("A7"));
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Acute abdominal pain, right lower quadrant");
    const auto finals = diagnosis.FinalDiagnosis();
    ASSERT_EQ(finals->Count(), 3);
    std::vector<std::string> got;
    for (const auto& d : *finals)
        got.push_back(std::to_string(d->Key()) + "|" + d->ICDCode() + "|" + d->DiagText());
    EXPECT_EQ(got,
              (std::vector<std::string>{"1|K35.3|Acute appendicitis with localized peritonitis",
                                        "2|I10|Essential hypertension",
                                        "3|E11.9|Type 2 diabetes mellitus without complications"}));
    // Entries are found by number, not by text: this argument throws even though an entry with key
    // 1 exists.
    EXPECT_THROW(finals->Item("1"), Error);
}

TEST_P(ClinicalEngine, ADiagnosisWithAnApostropheReadsBackUnchanged) {
    Diagnosis diagnosis;
    ASSERT_TRUE(diagnosis.Search("A8"));
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Crohn's disease, flare");
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Item(int32_t(1))->DiagText(),
              "Crohn's disease of small intestine");
}

TEST_P(ClinicalEngine, AnAdmissionWithoutDiagnosesOrDoctorsFindsNothing) {
    Diagnosis diagnosis;
    // A7 is loaded first so that there is something to clear. The failed search empties the final
    // diagnoses, but the admission diagnosis of A7 stays, so callers must go by the answer of
    // Search.
    diagnosis.Search("A7");
    EXPECT_FALSE(diagnosis.Search("A12"));
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Count(), 0);
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Acute abdominal pain, right lower quadrant");

    Doctors doctors;
    doctors.Search("A7");
    EXPECT_FALSE(doctors.Search("A12"));
    EXPECT_EQ(doctors.Physician()->Count() + doctors.Surgeon()->Count() +
                  doctors.Anesthesiologist()->Count(),
              0);
    // An apostrophe in the number makes a search without a match, not an SQL error.
    EXPECT_FALSE(doctors.Search("O'Neil"));
}

TEST_P(ClinicalEngine, TheDoctorsOfA7LoadByGroupWithTheirFees) {
    Doctors doctors;
    ASSERT_TRUE(doctors.Search("A7"));
    EXPECT_EQ(lines(*doctors.Physician()), (std::vector<std::string>{"1|D-101"}));
    EXPECT_EQ(lines(*doctors.Surgeon()), (std::vector<std::string>{"1|D-102", "2|D-103"}));
    EXPECT_EQ(lines(*doctors.Anesthesiologist()), (std::vector<std::string>{"1|D-104"}));

    const auto p = doctors.Physician()->Item(int32_t(1));
    static_assert(std::is_same_v<decltype(p->ActualPF()), Currency>);
    EXPECT_EQ(p->DocName(), "Dr. Elena Marquez");
    // Raw units are ten-thousandths: 30000000 is 3000, which splits into 1200 for HalvoranPF and
    // 1800 for PatientPF.
    EXPECT_EQ(p->ActualPF(), Currency::fromRaw(30000000));
    EXPECT_EQ(p->HalvoranPF(), Currency::fromRaw(12000000));
    EXPECT_EQ(p->PatientPF(), Currency::fromRaw(18000000));
    EXPECT_EQ(p->DatePeformed(), Date::fromCivil(2011, 3, 1));
    EXPECT_EQ(p->TinNumber(), "123-456-789");
    EXPECT_EQ(p->HalvoNumber(), "HA-1001");

    const auto s = doctors.Surgeon()->Item(int32_t(1));
    static_assert(std::is_same_v<decltype(s->ActualPF()), double>);
    EXPECT_EQ(s->DocName(), "Dr. Samuel O'Connor");
    EXPECT_EQ(s->ServicePerformed(), "Appendectomy");
    EXPECT_EQ(s->ActualPF(), 15000.5);
    EXPECT_EQ(s->PatientPF(), 9000.5);
    // The time of day is kept, and the getter with the other spelling gives the same value.
    EXPECT_EQ(s->DatePerformed(), Date::fromCivil(2011, 3, 2, 14, 30));
    EXPECT_EQ(s->DatePeformed(), s->DatePerformed());

    const auto a = doctors.Anesthesiologist()->Item(int32_t(1));
    EXPECT_EQ(a->DocName(), "Dr. Teresa Lim");
    EXPECT_EQ(a->ActualPF(), 6000.0);
    EXPECT_EQ(a->HalvoNumber(), "HA-1004");
}

TEST_P(ClinicalEngine, AnOutPatientHasOnePhysician) {
    Doctors doctors;
    ASSERT_TRUE(doctors.Search("A8"));
    EXPECT_EQ(doctors.Physician()->Count(), 1);
    // In ten-thousandths, 8002500 is 800.25.
    EXPECT_EQ(doctors.Physician()->Item(int32_t(1))->ActualPF(), Currency::fromRaw(8002500));
    EXPECT_EQ(doctors.Surgeon()->Count(), 0);
    EXPECT_EQ(doctors.Anesthesiologist()->Count(), 0);
}

HALVORAN_ON_EVERY_ENGINE(ClinicalEngine);

}  // namespace
}  // namespace halvoran
