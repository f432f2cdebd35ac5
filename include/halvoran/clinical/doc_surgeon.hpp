// A surgeon's line on the claim. The date of the service answers to two names,
// DatePerformed and DatePeformed, which read and write the same stored date. Fees are doubles.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/date.hpp>

namespace halvoran {

class DocSurgeon : public Numbered {
public:
    const char* className() const override { return "DocSurgeon"; }

    // The Key given to Surgeon.Add, in decimal.
    std::string Key() const { return key_; }
    void setKey(const std::string& v) { key_ = v; }
    void setHalvoNumber(const std::string& v);
    std::string HalvoNumber() const;
    void setTinNumber(const std::string& v);
    std::string TinNumber() const;
    void setPatientPF(double v);
    double PatientPF() const;
    void setHalvoranPF(double v);
    double HalvoranPF() const;
    void setActualPF(double v);
    double ActualPF() const;
    void setServicePerformed(const std::string& v);
    std::string ServicePerformed() const;
    void setDatePerformed(Date v);
    Date DatePerformed() const;
    void setDocName(const std::string& v);
    std::string DocName() const;
    void setDocCode(const std::string& v);
    std::string DocCode() const;
    void setDatePeformed(Date v);
    Date DatePeformed() const;

private:
    std::string key_, docCode_, docName_, servicePerformed_, tinNumber_, halvoNumber_;
    Date datePerformed_;
    double actualPF_ = 0, halvoranPF_ = 0, patientPF_ = 0;
};

}  // namespace halvoran
