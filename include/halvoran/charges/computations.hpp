// The insurer's benefit for one admission, computed by the claims database: per charge
// category the total actual charge and the computed benefit.
#pragma once

#include <cstdint>
#include <string>

#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Computations : public Numbered {
public:
    const char* className() const override { return "Computations"; }

    // Prepares the database's working rows of this admission and user.
    void OpenComputeTable(const std::string& strIdNum, const std::string& strUserID);
    // Whether the last OpenComputeTable completed.
    bool OpenComputations() const;

    double ComputedOR() const;
    double ComputedOthers() const;
    double ComputedRoomAndBoard() const;
    double ComputedDrugs() const;
    double DrugsTotal() const;
    double OthersTotal() const;
    double RoomAndBoardTotal() const;
    double ORTotal() const;

    // Runs the in-patient computation when intInOrOut is 1, the out-patient one otherwise,
    // then reads the eight amounts in order. Admission numbers and users travel as
    // parameters of at most 10 characters; a longer value is refused.
    bool Compute(const std::string& strIdNum, const std::string& strUserID, int16_t intInOrOut = 1);

private:
    double GetTempAmount(const std::string& strCode, const std::string& strIdNum,
                         const std::string& strUserID) const;
    double GetTempActualAmount(const std::string& strCode, const std::string& strIdNum,
                               const std::string& strUserID) const;

    bool openComputations_ = false;
    double roomAndBoardTotal_ = 0, drugsTotal_ = 0, othersTotal_ = 0, orTotal_ = 0;
    double computedRoomAndBoard_ = 0, computedDrugs_ = 0, computedOthers_ = 0, computedOR_ = 0;
};

}  // namespace halvoran
