// One admission loaded whole with hand-written SQL on raw SQLite statements: the same rows
// that the library's Search reads through its procedures, kept as plain strings and numbers.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "support/sample_database.hpp"

namespace halvoran::bench {

struct RawDoctor {
    std::string name, code, service, datePerformed, tin, halvoNumber;
    double actualFee = 0, halvoranFee = 0, patientFee = 0;
};

struct RawPayment {
    double amount = 0;
    std::string datePaid, orNumber;
};

struct RawAdmission {
    std::vector<std::string> patient;  // the 28 columns of the patient row, as text
    std::vector<double> actualCharges, claimCharges;
    std::string admitDiagnosis;
    std::vector<std::string> finalDiagnoses;  // "diagnosis|icd code"
    std::vector<RawDoctor> physicians, surgeons, anesthesiologists;
    std::vector<std::string> member;  // the 12 columns of the member row
    std::string employerName, employerAddress;
    std::vector<RawPayment> payments;
    double totalPayments = 0;
    std::vector<std::string> users;  // the 9 columns of the users row
};

class RawAdmissionLoader {
public:
    explicit RawAdmissionLoader(sqlite3* db);
    // Every read of one admission; false when the admission is not there.
    bool load(const std::string& admission, RawAdmission& out);

private:
    void doctors(const std::string& admission, const char* group, std::vector<RawDoctor>& out);

    RawStatement patient_, actual_, claim_, admitDiagnosis_, finalDiagnoses_, doctors_, member_,
        employer_, payments_, users_;
};

}  // namespace halvoran::bench
