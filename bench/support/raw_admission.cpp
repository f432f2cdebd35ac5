/*
 * Reads one admission and the rows that belong to it with ten prepared queries. The patient row
 * comes first: without it the load stops, and it supplies the member number, whose row in turn
 * supplies the employer number. Columns are read by position, so a change to a SELECT list must be
 * matched by the indices used in load, in doctors and by callers. The statements are shared
 * between loads and are reset after each use, so one loader can do only one load at a time.
 */
#include "support/raw_admission.hpp"

namespace halvoran::bench {
namespace {

// The patient row; the discharge date in short text from the date part (the library's
// procedure adds the time of day, which the sample's discharge dates do not have).
constexpr const char* PatientSql = R"(
SELECT p.hosp_number, a.adm_number, p.last_name, p.first_name, p.middle_name,
       p.last_name || ', ' || p.first_name ||
         CASE WHEN p.middle_name <> '' THEN ' ' || p.middle_name ELSE '' END,
       a.adm_date,
       coalesce(CAST(strftime('%m', a.dcr_date) AS INTEGER) || '/' ||
                CAST(strftime('%d', a.dcr_date) AS INTEGER) || '/' || strftime('%Y', a.dcr_date),
                ''),
       a.relationship, a.condition, a.case_type, a.ptb, p.sex, a.age,
       a.post_date, a.claim_date, a.trans_date,
       p.house_street, p.barangay, p.zip_code, p.municipality, p.province,
       a.member_number, a.payment_denied, a.dcr_time, a.adm_time, a.refunded, a.date_refunded
FROM admission a JOIN patient p ON p.hosp_number = a.hosp_number
WHERE a.adm_number = ?1)";

// Gives sixteen numbers in the same layout as ClaimSql: five actual, five hal, five pat and one
// last value. The constant 0 holds the place of the outside amounts, at indices 3, 8 and 13, so
// that an index means the same in both vectors.
constexpr const char* ActualSql = R"(
SELECT actual_drug, actual_or, actual_others, 0, actual_room_board,
       hal_drug, hal_or, hal_others, 0, hal_room_board,
       pat_drug, pat_or, pat_others, 0, pat_room_board, ruv
FROM actual_computation WHERE adm_number = ?1)";

// Here the outside amounts are real columns, and the 0 at index 15 stands where ActualSql has ruv.
constexpr const char* ClaimSql = R"(
SELECT actual_drug, actual_or, actual_others, actual_outside, actual_room_board,
       hal_drug, hal_or, hal_others, hal_outside, hal_room_board,
       pat_drug, pat_or, pat_others, pat_outside, pat_room_board, 0
FROM claim_charges WHERE adm_number = ?1)";

constexpr const char* AdmitDiagnosisSql =
    "SELECT diagnosis FROM admission_diagnosis WHERE adm_number = ?1";

constexpr const char* FinalDiagnosesSql =
    "SELECT diagnosis, icd_code FROM final_diagnosis WHERE adm_number = ?1 ORDER BY position";

// One query serves all three groups, with ?2 choosing the group. The inner join leaves out an
// attending row whose doc_code has no row in doctor.
constexpr const char* DoctorsSql = R"(
SELECT d.doctor_name, a.doc_code, a.service_performed, a.date_performed,
       a.actual_pf, a.halvoran_pf, a.patient_pf, d.tin_number, d.halvo_number
FROM attending_doctor a JOIN doctor d ON d.doc_code = a.doc_code
WHERE a.adm_number = ?1 AND a.doc_group = ?2
ORDER BY a.position)";

// load relies on index 5 being the employer number. The CASE adds the space only together with a
// middle name, so an empty or null one gives "Last, First" with nothing trailing.
constexpr const char* MemberSql = R"(
SELECT m.province,
       m.last_name || ', ' || m.first_name ||
         CASE WHEN m.middle_name <> '' THEN ' ' || m.middle_name ELSE '' END,
       m.middle_name, m.first_name, m.birth_date, coalesce(m.employer_number, ''),
       m.municipality, m.zip_code, m.barangay, m.house_street, m.last_name, m.member_type
FROM member m WHERE m.member_number = trim(?1))";

constexpr const char* EmployerSql =
    "SELECT employer_name, employer_address FROM employer WHERE employer_number = trim(?1)";

// payment_id settles the order of payments made on the same date, so the list comes out the same
// on each run.
constexpr const char* PaymentsSql =
    "SELECT amount, date_paid, or_number FROM payment WHERE adm_number = ?1 "
    "ORDER BY date_paid, payment_id";

// The left joins keep the row when one of the three users is unset or unknown; that user's three
// columns then come back as empty strings. Inner joins would lose the other two users as well.
constexpr const char* UsersSql = R"(
SELECT coalesce(c.initials, ''), coalesce(c.user_id, ''), coalesce(c.user_name, ''),
       coalesce(p.initials, ''), coalesce(p.user_id, ''), coalesce(p.user_name, ''),
       coalesce(t.initials, ''), coalesce(t.user_id, ''), coalesce(t.user_name, '')
FROM claim_users cu
LEFT JOIN app_user c ON c.user_id = cu.claim_user_id
LEFT JOIN app_user p ON p.user_id = cu.post_user_id
LEFT JOIN app_user t ON t.user_id = cu.trans_user_id
WHERE cu.adm_number = ?1)";

// Needs a statement that stands on a row. The values are copied, so they outlast the reset that
// follows in load.
std::vector<std::string> textRow(const RawStatement& statement) {
    std::vector<std::string> row;
    row.reserve(static_cast<std::size_t>(statement.columns()));
    for (int c = 0; c < statement.columns(); ++c) row.push_back(statement.text(c));
    return row;
}

// Leaves `out` empty when the admission has no row in the table, which differs from a row of
// zeros. A null amount is read as 0.
void amounts(RawStatement& statement, const std::string& admission, std::vector<double>& out) {
    out.clear();
    statement.bind(1, admission);
    if (statement.step()) {
        for (int c = 0; c < statement.columns(); ++c) out.push_back(statement.number(c));
    }
    statement.reset();
}

}  // namespace

// Prepares everything at once, so a query that does not fit the schema throws here and not during
// a load. The connection must stay open for as long as the loader is used.
RawAdmissionLoader::RawAdmissionLoader(sqlite3* db)
    : patient_(db, PatientSql),
      actual_(db, ActualSql),
      claim_(db, ClaimSql),
      admitDiagnosis_(db, AdmitDiagnosisSql),
      finalDiagnoses_(db, FinalDiagnosesSql),
      doctors_(db, DoctorsSql),
      member_(db, MemberSql),
      employer_(db, EmployerSql),
      payments_(db, PaymentsSql),
      users_(db, UsersSql) {}

// Fills one group's list in position order; clearing first keeps doctors of an earlier admission
// out of a reused `out`.
void RawAdmissionLoader::doctors(const std::string& admission, const char* group,
                                 std::vector<RawDoctor>& out) {
    out.clear();
    doctors_.bind(1, admission).bind(2, std::string(group));
    while (doctors_.step()) {
        RawDoctor d;
        d.name = doctors_.text(0);
        d.code = doctors_.text(1);
        d.service = doctors_.text(2);
        d.datePerformed = doctors_.text(3);
        d.actualFee = doctors_.number(4);
        d.halvoranFee = doctors_.number(5);
        d.patientFee = doctors_.number(6);
        d.tin = doctors_.text(7);
        d.halvoNumber = doctors_.text(8);
        out.push_back(std::move(d));
    }
    doctors_.reset();
}

// When the admission is not found, the result is false and `out` is left as it was, with whatever
// an earlier load put there. Otherwise each part is cleared or replaced before it is filled.
bool RawAdmissionLoader::load(const std::string& admission, RawAdmission& out) {
    patient_.bind(1, admission);
    const bool found = patient_.step();
    // The row must be copied before the reset, which ends SQLite's hold on the column values.
    if (found) out.patient = textRow(patient_);
    patient_.reset();
    if (!found) return false;
    // These refer to strings inside out.patient (index 1 is adm_number, index 22 is
    // member_number), so that vector must not change again before the last query below.
    const std::string& admissionNumber = out.patient[1];
    const std::string& memberNumber = out.patient[22];

    amounts(actual_, admission, out.actualCharges);
    amounts(claim_, admission, out.claimCharges);

    out.admitDiagnosis.clear();
    admitDiagnosis_.bind(1, admission);
    if (admitDiagnosis_.step()) out.admitDiagnosis = admitDiagnosis_.text(0);
    admitDiagnosis_.reset();

    out.finalDiagnoses.clear();
    finalDiagnoses_.bind(1, admission);
    while (finalDiagnoses_.step()) {
        out.finalDiagnoses.push_back(finalDiagnoses_.text(0) + "|" + finalDiagnoses_.text(1));
    }
    finalDiagnoses_.reset();

    doctors(admission, "P", out.physicians);
    doctors(admission, "S", out.surgeons);
    doctors(admission, "A", out.anesthesiologists);

    // Cleared even if no member turns up, or a reused `out` would keep the previous admission's
    // member and employer.
    out.member.clear();
    out.employerName.clear();
    out.employerAddress.clear();
    member_.bind(1, memberNumber);
    if (member_.step()) out.member = textRow(member_);
    member_.reset();
    // The employer number comes from the member row, so this lookup can only follow it and is
    // skipped without one.
    if (!out.member.empty()) {
        employer_.bind(1, out.member[5]);
        if (employer_.step()) {
            out.employerName = employer_.text(0);
            out.employerAddress = employer_.text(1);
        }
        employer_.reset();
    }

    out.payments.clear();
    out.totalPayments = 0;
    payments_.bind(1, admission);
    while (payments_.step()) {
        out.payments.push_back({payments_.number(0), payments_.text(1), payments_.text(2)});
        // The total is summed from the rows just read, so it agrees with the list: payments of 100
        // and 50.5 give 150.5.
        out.totalPayments += out.payments.back().amount;
    }
    payments_.reset();

    out.users.clear();
    // Uses the number as the patient row holds it, not the caller's text.
    users_.bind(1, admissionNumber);
    if (users_.step()) out.users = textRow(users_);
    users_.reset();
    return true;
}

}  // namespace halvoran::bench
