#include <halvoran/claim/cls_halvoran.hpp>

#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"
#include "frame/require.hpp"

namespace halvoran {

using frame::require;

clsHalvoran::clsHalvoran()
    : signatory_(std::make_shared<halvoran::Signatory>()),
      hospital_(std::make_shared<halvoran::Hospital>()) {}

clsHalvoran::~clsHalvoran() {
    hospital_.reset();
    signatory_.reset();
    try {
        modHalvoran::closeAll();
    } catch (...) {
        // Closing objects that are open cannot fail; a destructor never throws.
    }
}

bool clsHalvoran::InitConnection(const std::string& strConnection) {
    bool result = false;
    return frame::relabelling("Halvoran.InitConnection", [&] {
        auto connection = modHalvoran::sharedConnection();
        connection->Open(strConnection, "", "");
        connection->setCommandTimeout(120);
        result = true;

        auto rs = modHalvoran::openRead("Halvoran..Halvo_ActiveSignatory");
        if (rs->RecordCount() > 0) {
            require(Signatory(), "Signatory").setSignatoryName(rs->field("Signatory").toText());
            require(Signatory(), "Signatory")
                .setOfficialCapacity(rs->field("OfficialCapacity").toText());
        }
        rs->Close();
        rs = modHalvoran::openRead("Halvoran..Halvo_HospitalInfo");
        if (rs->RecordCount() > 0) {
            auto& h = require(Hospital(), "Hospital");
            h.setHospitalName(rs->field("HospitalName").toText());
            h.setAddress(rs->field("Address").toText());
            h.setAccrNumber(rs->field("AccrNumber").toText());
            h.setBeds(rs->field("Beds").toText());
            h.setCategory(rs->field("Category").toText());
            h.setStreet(rs->field("Street").toText());
            h.setBarangay(rs->field("Barangay").toText());
            h.setMunicipality(rs->field("Municipality").toText());
            h.setProvince(rs->field("Province").toText());
            h.setZipCode(rs->field("ZipCode").toText());
        }
        return result;
    });
}

}  // namespace halvoran
