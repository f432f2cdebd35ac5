// The road of one claim on the reference database, through the public API only: connect,
// list, load, pay, compute, save the computation, post, transmit, claim, and look again.
#include <gtest/gtest.h>

#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

class ClaimRoadEngine : public testing::EachEngineTest {
protected:
    // A billing front end fills a claim's fixed slots before it posts.
    static void fillSlots(clsHalvoran& r) {
        // Tops each group up to its fixed size: five final diagnoses, two physicians, four
        // surgeons and four anesthesiologists. New entries are blank and numbered one above the
        // present count, so a claim with three diagnoses would gain numbers 4 and 5. Entries
        // already loaded are kept, and a full group is left alone.
        auto finals = r.Diagnosis()->FinalDiagnosis();
        while (finals->Count() < 5) finals->Add(static_cast<int16_t>(finals->Count() + 1), "");
        auto physicians = r.Doctors()->Physician();
        while (physicians->Count() < 2)
            physicians->Add(static_cast<int16_t>(physicians->Count() + 1), "", "", "", Date(),
                            Currency(), Currency(), Currency(), "", "");
        auto surgeons = r.Doctors()->Surgeon();
        while (surgeons->Count() < 4)
            surgeons->Add(static_cast<int16_t>(surgeons->Count() + 1), "", "", "", Date(), 0, 0, 0,
                          "", "");
        auto anesthesiologists = r.Doctors()->Anesthesiologist();
        while (anesthesiologists->Count() < 4)
            anesthesiologists->Add(static_cast<int16_t>(anesthesiologists->Count() + 1), "", "", "",
                                   Date(), 0, 0, 0, "", "");
    }
    static int rows(const std::shared_ptr<db::ResultSet>& rs, const std::string& admission) {
        int n = 0;
        for (rs->MoveFirst(); !rs->atEnd(); rs->MoveNext())
            if (rs->field("AdmNumber").toText() == admission) ++n;
        return n;
    }
};

TEST_P(ClaimRoadEngine, OneClaimFromListToClaimed) {
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    ASSERT_EQ(rows(record.ListInPatients(), "A11"), 1);

    ASSERT_TRUE(record.Search("A11"));
    // Taken before the new payment, since the last part of the test expects this count plus one.
    const auto paymentsBefore = record.Payments()->ItemPayment()->Count();
    record.Payments()->InsertPayment("A11", 1500, Date::fromCivil(2011, 3, 15), "OR-9001", "U1");

    auto computations = record.Computations();
    // The working rows must be opened for the same admission and user before Compute can run.
    computations->OpenComputeTable("A11", "U1");
    ASSERT_TRUE(computations->Compute("A11", "U1"));
    const double actual[] = {computations->RoomAndBoardTotal(), computations->DrugsTotal(),
                             computations->OthersTotal(), computations->ORTotal()};
    const double benefit[] = {computations->ComputedRoomAndBoard(), computations->ComputedDrugs(),
                              computations->ComputedOthers(), computations->ComputedOR()};
    double patient[4];
    // The patient pays the charge less the benefit. Subtracting as Currency keeps the result exact
    // to four decimals; as doubles, 0.3 - 0.1 would already give 0.19999999999999998.
    for (int i = 0; i < 4; ++i)
        patient[i] =
            (Currency::fromDouble(actual[i]) - Currency::fromDouble(benefit[i])).toDouble();
    // The hospital number comes from the loaded record, because the save refuses a number that
    // does not belong to the admission.
    record.Charges()->Actual()->SaveActualCharges(
        "A11", record.HospNum(), actual[0], actual[1], actual[2], actual[3], benefit[0], benefit[1],
        benefit[2], benefit[3], patient[0], patient[1], patient[2], patient[3], "U1", 1, 1, 0, "");

    // The posting user and the full slots are put in place before SaveDataNew, which saves what
    // the record holds.
    record.User()->PostUser()->setUserId("U1");
    fillSlots(record);
    record.SaveDataNew();
    record.SaveDataNew();  // posting again replaces the posted claim

    // The order matters: the work list is opened, the claim goes in, is marked claimed, and the
    // list is closed. The spellings 03/31/2011 and 3/31/2011 name the same day and work together.
    record.CreateTableTransmittal("U3", "03/31/2011");
    record.InsertTransmittal("A11", "U3", "3/31/2011");
    record.InsertTransmittal("A11", "U3", "3/31/2011");  // the same claim again adds nothing
    EXPECT_EQ(rows(record.ListTransmittal(Date::fromCivil(2011, 3, 1), Date::fromCivil(2011, 3, 31),
                                          "IP"),
                   "A11"),
              1);
    record.UpdateClaimedPatient("A11", "U2");
    record.DropTransmittal();

    EXPECT_EQ(rows(record.ListPostedPatients("", "0"), "A11"), 1);
    EXPECT_EQ(rows(record.ListPostedPatients("", "2"), "A11"), 1);  // transmitted

    // A new record has loaded nothing yet, so what it shows was read from the database. It needs
    // no InitConnection because records share one connection.
    clsHalvoran fresh;
    ASSERT_TRUE(fresh.Search("A11"));
    EXPECT_GT(fresh.PostDate(), Date());
    EXPECT_EQ(fresh.TransDate(), Date::fromCivil(2011, 3, 31));
    EXPECT_GT(fresh.ClaimDate(), Date());
    EXPECT_EQ(fresh.User()->PostUser()->UserId(), "U1");
    EXPECT_EQ(fresh.User()->TransUser()->UserId(), "U3");
    EXPECT_EQ(fresh.User()->ClaimUser()->UserId(), "U2");
    EXPECT_EQ(fresh.Payments()->ItemPayment()->Count(), paymentsBefore + 1);
    const auto saved = fresh.Charges()->Actual();
    EXPECT_EQ(saved->ActualRoomAndBoard(), Currency::fromDouble(actual[0]));
    EXPECT_EQ(saved->HalvoranDrugs(), Currency::fromDouble(benefit[1]));
    EXPECT_EQ(saved->PatientOthers(), Currency::fromDouble(patient[2]));
}

TEST_P(ClaimRoadEngine, DestroyingOneRecordClosesTheOthersConnectionAndLists) {
    // Held by pointer so that it can be destroyed while the second record is still in use. Only
    // the first one connects, and its end closes the connection that both depend on, along with
    // the list still held.
    auto first = std::make_unique<clsHalvoran>();
    clsHalvoran second;
    ASSERT_TRUE(first->InitConnection(connectionString()));
    const auto held = first->ListInPatients();
    ASSERT_TRUE(second.Search("A7"));
    first.reset();
    EXPECT_FALSE(held->isOpen());
    EXPECT_HALVORAN_ERROR(second.Search("A7"), errc::ObjectClosed, "Halvoran..Halvoran.Search");
    // The second record is not spoiled by the error: connecting again is enough to make it search.
    ASSERT_TRUE(second.InitConnection(connectionString()));
    EXPECT_TRUE(second.Search("A7"));
}

HALVORAN_ON_EVERY_ENGINE(ClaimRoadEngine);

}  // namespace
}  // namespace halvoran
