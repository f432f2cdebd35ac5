// The diagnoses of one admission: the admission diagnosis and the final diagnoses, loaded
// from the claims database by admission number.
#pragma once

#include <memory>
#include <string>

#include <halvoran/clinical/final_diagnosis.hpp>
#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Diagnosis : public Numbered {
public:
    const char* className() const override { return "Diagnosis"; }

    // The held collection; a new empty one when none is held.
    std::shared_ptr<halvoran::FinalDiagnosis> FinalDiagnosis();
    void setFinalDiagnosis(std::shared_ptr<halvoran::FinalDiagnosis> v);

    // Loads the admission diagnosis and replaces the final diagnoses; yes when either read
    // found a row.
    bool Search(const std::string& strIdNum);

    void setAdmissionDiagnosis(const std::string& v);
    std::string AdmissionDiagnosis() const;

private:
    std::shared_ptr<halvoran::FinalDiagnosis> finalDiagnosis_;
    std::string admissionDiagnosis_;
};

}  // namespace halvoran
