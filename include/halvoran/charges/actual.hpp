// The actual computation of one admission: four charge categories split into the actual
// charge, the insurer's share and the patient's share, with the totals, RUV and RVS.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/currency.hpp>

namespace halvoran {

class Actual : public Numbered {
public:
    const char* className() const override { return "Actual"; }

    std::string RVS() const { return rvs_; }
    void setRVS(const std::string& v) { rvs_ = v; }
    double RUV() const { return ruv_; }
    void setRUV(double v) { ruv_ = v; }
    double TotalPatient() const { return totals_[2]; }
    void setTotalPatient(double v) { totals_[2] = v; }
    double TotalHalvoran() const { return totals_[1]; }
    void setTotalHalvoran(double v) { totals_[1] = v; }
    double TotalActual() const { return totals_[0]; }
    void setTotalActual(double v) { totals_[0] = v; }

    // Stores the actual computation of an admission from the arguments alone, by the
    // extended call (blnNew) or the plain one; always returns false. Amounts that are not
    // finite or lie outside the currency range are refused before anything is sent.
    bool SaveActualCharges(const std::string& strIdNum, const std::string& strHospNum,
                           double dblActualRoomBoard, double dblActualDrug, double dblActualOthers,
                           double dblActualOR, double dblHalRoomBoard, double dblHalDrug,
                           double dblHalOthers, double dblHalOR, double dblPatRoomBoard,
                           double dblPatDrug, double dblPatOthers, double dblPatOR,
                           const std::string& strUserID, int16_t intOption = 1,
                           int16_t intInOrOut = 1, double paramRUV = 0,
                           const std::string& paramRVS = "", bool blnNew = true) const;

    // Loads the saved actual computation of the admission; no row zeroes the record.
    bool Search(const std::string& strId);

    Currency HalvoranDrugs() const;
    void setHalvoranDrugs(Currency v);
    Currency PatientOR() const;
    void setPatientOR(Currency v);
    Currency PatientOthers() const;
    void setPatientOthers(Currency v);
    Currency PatientDrugs() const;
    void setPatientDrugs(Currency v);
    Currency PatientRoomAndBoard() const;
    void setPatientRoomAndBoard(Currency v);
    Currency HalvoranOR() const;
    void setHalvoranOR(Currency v);
    Currency HalvoranOthers() const;
    void setHalvoranOthers(Currency v);
    Currency HalvoranRoomAndBoard() const;
    void setHalvoranRoomAndBoard(Currency v);
    Currency ActualOR() const;
    void setActualOR(Currency v);
    Currency ActualOthers() const;
    void setActualOthers(Currency v);
    Currency ActualDrugs() const;
    void setActualDrugs(Currency v);
    Currency ActualRoomAndBoard() const;
    void setActualRoomAndBoard(Currency v);

private:
    static constexpr size_t Categories = 4;  // drugs, OR, others, room and board
    Currency& at(size_t split, size_t category) { return amounts_[split * Categories + category]; }
    const Currency& at(size_t split, size_t category) const {
        return amounts_[split * Categories + category];
    }

    std::array<Currency, 3 * Categories> amounts_{};
    std::array<double, 3> totals_{};  // actual, insurer, patient
    double ruv_ = 0;
    std::string rvs_;
};

}  // namespace halvoran
