// A physician's line on the claim: the doctor, the service and its date, and the professional
// fee split into the actual fee and the insurer's and the patient's shares, in currency.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>

namespace halvoran {

class Doc : public Numbered {
public:
    const char* className() const override { return "Doc"; }

    // The Key given to Physician.Add, in decimal.
    std::string Key() const { return key_; }
    void setKey(const std::string& v) { key_ = v; }
    void setHalvoNumber(const std::string& v) { halvoNumber_ = v; }
    std::string HalvoNumber() const { return halvoNumber_; }
    void setTinNumber(const std::string& v) { tinNumber_ = v; }
    std::string TinNumber() const { return tinNumber_; }
    void setPatientPF(Currency v);
    Currency PatientPF() const;
    void setHalvoranPF(Currency v);
    Currency HalvoranPF() const;
    void setActualPF(Currency v);
    Currency ActualPF() const;
    void setDatePeformed(Date v);
    Date DatePeformed() const;
    void setServicePerformed(const std::string& v);
    std::string ServicePerformed() const;
    void setDocCode(const std::string& v);
    std::string DocCode() const;
    void setDocName(const std::string& v);
    std::string DocName() const;

private:
    std::string key_, docName_, docCode_, servicePerformed_, tinNumber_, halvoNumber_;
    Date datePeformed_;
    Currency actualPF_, halvoranPF_, patientPF_;
};

}  // namespace halvoran
