// An anesthesiologist's line on the claim, with fees as doubles. Only Anesthesiologist.Add
// makes one.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/date.hpp>

namespace halvoran {

// Keeps one anesthesiologist's line as independent stored values: each setter overwrites its own
// field and each getter returns a copy. The forward declaration lets the nested Passkey befriend
// the collection without including its header, which itself includes this one.
class Anesthesiologist;

class DocAnesthesiologist : public Numbered {
public:
    // The right to make one, held by the collection alone.
    class Passkey {
        friend class Anesthesiologist;
        Passkey() = default;
    };
    // Public so that std::make_shared can call it with a Passkey; it could not reach a private
    // constructor.
    explicit DocAnesthesiologist(Passkey) {}

    const char* className() const override { return "DocAnesthesiologist"; }

    // The Key given to Anesthesiologist.Add, in decimal.
    std::string Key() const { return key_; }
    // Changes only this text. The collection finds items by position or by the sKey stored beside
    // them, so lookups stay the same.
    void setKey(const std::string& v) { key_ = v; }
    void setHalvoNumber(const std::string& v) { halvoNumber_ = v; }
    std::string HalvoNumber() const { return halvoNumber_; }
    void setTinNumber(const std::string& v) { tinNumber_ = v; }
    std::string TinNumber() const { return tinNumber_; }
    // Leaves the actual fee and the insurer's share as they were; nothing is recomputed.
    void setPatientPF(double v) { patientPF_ = v; }
    double PatientPF() const { return patientPF_; }
    void setHalvoranPF(double v) { halvoranPF_ = v; }
    double HalvoranPF() const { return halvoranPF_; }
    void setActualPF(double v) { actualPF_ = v; }
    double ActualPF() const { return actualPF_; }
    void setServicePerformed(const std::string& v) { servicePerformed_ = v; }
    std::string ServicePerformed() const { return servicePerformed_; }
    void setDatePerformed(Date v) { datePerformed_ = v; }
    Date DatePerformed() const { return datePerformed_; }
    void setDocName(const std::string& v) { docName_ = v; }
    std::string DocName() const { return docName_; }
    void setDocCode(const std::string& v) { docCode_ = v; }
    std::string DocCode() const { return docCode_; }

private:
    std::string key_, docCode_, docName_, servicePerformed_, tinNumber_, halvoNumber_;
    Date datePerformed_;
    // Binary doubles, unlike the Currency in Doc, so 0.10 is held only approximately.
    double actualPF_ = 0, halvoranPF_ = 0, patientPF_ = 0;
};

}  // namespace halvoran
