// The claim record of one admission: the patient and admission, and the children that hold
// the hospital and its signatory. It opens the thread's shared connection.
#pragma once

#include <memory>
#include <string>

#include <halvoran/frame/hospital.hpp>
#include <halvoran/frame/signatory.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/object.hpp>
#include <halvoran/platform/result_set.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran {

class clsHalvoran : public Object {
  public:
    // Creates the children in their fixed order; touches no database.
    clsHalvoran();
    // Releases the children in reverse order, then closes the thread's shared connection and
    // shared result sets, also for other records of the thread.
    ~clsHalvoran() override;
    clsHalvoran(const clsHalvoran&) = delete;
    clsHalvoran& operator=(const clsHalvoran&) = delete;

    const char* className() const override { return "clsHalvoran"; }

    // Opens the shared connection, sets its command time-out to 120 seconds and loads the
    // signatory and the hospital.
    bool InitConnection(const std::string& strConnection);

    // Patient lists: each fills and returns the thread's own shared result set for it.
    std::shared_ptr<db::ResultSet> ListInPatients(const std::string& strSearch = "");
    std::shared_ptr<db::ResultSet> ListOutPatients(const Variant& strSearch = Variant(""),
                                                   int16_t intCurrent = 1, int16_t intOption = 1);
    std::shared_ptr<db::ResultSet> ListPostedPatients(const std::string& strSearch,
                                                      const std::string& strType = "1",
                                                      int16_t intOption = 1,
                                                      int16_t intPatientType = 1);
    std::shared_ptr<db::ResultSet> ListComputedPatients(const std::string& strSearch = "",
                                                        int16_t intOption = 1,
                                                        int16_t intInOut = 1);
    std::shared_ptr<db::ResultSet> ListReceivablePatients(const std::string& strSearch = "",
                                                          int16_t intOption = 1);
    std::shared_ptr<db::ResultSet> ListSubReceivablePatients(const std::string& strHospNum);

    // Transmittals and the claimed mark: one procedure call each, from the arguments alone.
    void DropTransmittal();
    void CreateTableTransmittal(const std::string& strUserID, const std::string& strReportDate);
    void InsertTransmittal(const std::string& strId, const std::string& strUserID,
                           const std::string& strTransDate);
    std::shared_ptr<db::ResultSet> ListTransmittal(const Date& datBegin, const Date& datEnd,
                                                   const std::string& strType);
    void UpdateClaimedPatient(const std::string& strIdNum, const std::string& strUserID);

    std::shared_ptr<halvoran::Hospital> Hospital() const { return hospital_; }
    void setHospital(std::shared_ptr<halvoran::Hospital> v) { hospital_ = std::move(v); }
    std::shared_ptr<halvoran::Signatory> Signatory() const { return signatory_; }
    void setSignatory(std::shared_ptr<halvoran::Signatory> v) { signatory_ = std::move(v); }

  private:
    std::shared_ptr<halvoran::Signatory> signatory_;
    std::shared_ptr<halvoran::Hospital> hospital_;
};

}  // namespace halvoran
