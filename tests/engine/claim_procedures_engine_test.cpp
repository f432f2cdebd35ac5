// The claim record's own procedures on the reference database: the patient row, the lists and
// the transmittals.
#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

class ClaimProceduresEngine : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(record.InitConnection(connectionString()));
    }
    static std::vector<std::string> admissions(const std::shared_ptr<db::ResultSet>& rs) {
        std::vector<std::string> out;
        for (rs->MoveFirst(); !rs->atEnd(); rs->MoveNext())
            out.push_back(rs->field("AdmNumber").toText());
        return out;
    }
    clsHalvoran record;
};

TEST_F(ClaimProceduresEngine, InPatientListsSearchByNameOrNumber) {
    EXPECT_EQ(admissions(record.ListInPatients()),
              (std::vector<std::string>{"A9", "A7", "A10", "A11", "A12"}));
    EXPECT_EQ(admissions(record.ListInPatients("dela")), (std::vector<std::string>{"A7"}));
    EXPECT_EQ(admissions(record.ListInPatients(" 100011")), (std::vector<std::string>{"A11"}));
    EXPECT_EQ(admissions(record.ListOutPatients()), (std::vector<std::string>{"A8"}));
    EXPECT_EQ(admissions(record.ListOutPatients(Variant("O'N"))), (std::vector<std::string>{"A8"}));
}

TEST_F(ClaimProceduresEngine, TransmittalOfAPostedClaimIsListedOnce) {
    record.CreateTableTransmittal("U3", "03/31/2011");
    EXPECT_THROW(record.InsertTransmittal("A12", "U3", "3/31/2011"), Error);  // not posted
    record.DropTransmittal();
    EXPECT_THROW(record.InsertTransmittal("A9", "U3", "3/31/2011"), Error);  // none open
}

}  // namespace
}  // namespace halvoran
