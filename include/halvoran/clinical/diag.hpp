// One final diagnosis of an admission: the diagnosis in words and its ICD code.
#pragma once

#include <cstdint>
#include <string>

#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Diag : public Numbered {
public:
    const char* className() const override { return "Diag"; }

    // Set by FinalDiagnosis.Add; the caller may change it freely.
    int16_t Key() const { return key_; }
    void setKey(int16_t v) { key_ = v; }
    void setICDCode(const std::string& v) { icdCode_ = v; }
    std::string ICDCode() const { return icdCode_; }
    void setDiagText(const std::string& v);
    std::string DiagText() const;

private:
    int16_t key_ = 0;
    std::string icdCode_, diagText_;
};

}  // namespace halvoran
