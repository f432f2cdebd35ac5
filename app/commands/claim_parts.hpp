// The documents of a claim's parts, read through the children's public properties: the
// member and employer, the users, the diagnoses, the doctors, the charges and the payments.
#pragma once

#include <halvoran/charges/charges.hpp>
#include <halvoran/charges/computations.hpp>
#include <halvoran/clinical/diagnosis.hpp>
#include <halvoran/clinical/doctors.hpp>
#include <halvoran/parties/member.hpp>
#include <halvoran/parties/user.hpp>
#include <halvoran/payments/payments.hpp>

#include "output.hpp"

namespace cli {

Json memberDocument(const halvoran::Member& member);
Json employerDocument(const halvoran::Employer& employer);
// {"ClaimUser": {...}, "PostUser": {...}, "TransUser": {...}}
Json usersDocument(const halvoran::User& user);
// {"AdmissionDiagnosis": text, "FinalDiagnosis": [{Key, DiagText, ICDCode}]}
Json diagnosesDocument(halvoran::Diagnosis& diagnosis);
// {"Physician": [...], "Surgeon": [...], "Anesthesiologist": [...]}; every item carries its
// date of service as DatePerformed.
Json doctorsDocument(halvoran::Doctors& doctors);
// {"Claim": {category: {Actual, Halvoran, Patient}, ..., "Total": {...}}, "Actual": {...,
// "RUV", "RVS"}}
Json chargesDocument(const halvoran::Charges& charges);
// {"ItemPayment": [{Key, ORNumber, DateofPayment, Amount}], "TotalPayments": amount}
Json paymentsDocument(halvoran::Payments& payments);

// The eight amounts of a computation with the patient's share of each category (actual less
// benefit, in exact currency arithmetic) and the totals.
struct CategoryAmounts {
    const char* category;
    halvoran::Currency actual, benefit, patient;
};
struct ComputedAmounts {
    CategoryAmounts roomAndBoard, drugs, others, operatingRoom, total;
};
ComputedAmounts computedAmounts(const halvoran::Computations& computations);
// Prepares and runs the computation of the admission (in-patient when intInOrOut is 1) and
// reads its amounts.
ComputedAmounts runComputation(halvoran::Computations& computations, const std::string& admission,
                               const std::string& user, int16_t intInOrOut);
// {"categories": [{Category, Actual, Benefit, Patient}, ..., {"Total", ...}]}
Json computedDocument(const ComputedAmounts& amounts);

}  // namespace cli
