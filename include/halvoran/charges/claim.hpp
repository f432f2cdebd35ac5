// The claim's own amounts of one admission: five charge categories (outside charges
// included) split into the actual charge, the insurer's share and the patient's share.
#pragma once

#include <array>
#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/currency.hpp>

namespace halvoran {

class Claim : public Numbered {
public:
    const char* className() const override { return "Claim"; }

    double TotalPatient() const { return totals_[2]; }
    void setTotalPatient(double v) { totals_[2] = v; }
    double TotalHalvoran() const { return totals_[1]; }
    void setTotalHalvoran(double v) { totals_[1] = v; }
    double TotalActual() const { return totals_[0]; }
    void setTotalActual(double v) { totals_[0] = v; }

    // Loads the claim amounts of the admission; no row zeroes the record.
    bool Search(const std::string& strId);

    Currency HalvoranDrugs() const;
    void setHalvoranDrugs(Currency v);
    Currency PatientOutsideCharges() const;
    void setPatientOutsideCharges(Currency v);
    Currency PatientOR() const;
    void setPatientOR(Currency v);
    Currency PatientOthers() const;
    void setPatientOthers(Currency v);
    Currency PatientDrugs() const;
    void setPatientDrugs(Currency v);
    Currency PatientRoomAndBoard() const;
    void setPatientRoomAndBoard(Currency v);
    Currency HalvoranOutsideCharges() const;
    void setHalvoranOutsideCharges(Currency v);
    Currency HalvoranOR() const;
    void setHalvoranOR(Currency v);
    Currency HalvoranOthers() const;
    void setHalvoranOthers(Currency v);
    Currency HalvoranRoomAndBoard() const;
    void setHalvoranRoomAndBoard(Currency v);
    Currency ActualOutsideCharges() const;
    void setActualOutsideCharges(Currency v);
    Currency ActualOR() const;
    void setActualOR(Currency v);
    Currency ActualOthers() const;
    void setActualOthers(Currency v);
    Currency ActualDrugs() const;
    void setActualDrugs(Currency v);
    Currency ActualRoomAndBoard() const;
    void setActualRoomAndBoard(Currency v);

private:
    static constexpr size_t Categories = 5;  // drugs, OR, others, outside, room and board
    Currency& at(size_t split, size_t category) { return amounts_[split * Categories + category]; }
    const Currency& at(size_t split, size_t category) const {
        return amounts_[split * Categories + category];
    }

    std::array<Currency, 3 * Categories> amounts_{};
    std::array<double, 3> totals_{};  // actual, insurer, patient
};

}  // namespace halvoran
