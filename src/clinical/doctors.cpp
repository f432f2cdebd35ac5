/*
 * Loads the doctors of one admission into three collections: physicians, surgeons and
 * anesthesiologists. Search empties all three, then runs one procedure per group, told apart by a
 * letter. A shared template reads the rows, and a small function per group hands them to that
 * collection's Add. The fee type is a template parameter because physicians use Currency and the
 * other two groups double.
 */
#include <halvoran/clinical/doctors.hpp>

#include <type_traits>

#include "clinical/load_rule.hpp"
#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

// One row of Halvo_DoctorInfo, every column converted before anything is added.
template <class Fee>
struct DoctorRow {
    // Adjacent fields share a type, so a swap of name and code in an Add call would compile
    // without complaint.
    std::string name, code, service;
    Date date;
    // The braces start the fees at a defined value, since a plain double would otherwise be
    // uninitialised.
    Fee actual{}, halvoran{}, patient{};
    std::string tin, halvoNumber;
};

template <class Fee>
Fee readFee(const db::ResultSet& rs, const char* column) {
    // The branch is chosen at compile time, so a Currency fee is read directly and never passes
    // through double. Any other Fee type has to accept a double.
    if constexpr (std::is_same_v<Fee, Currency>) {
        return rs.field(column).toCurrency();
    } else {
        return rs.field(column).toDouble();
    }
}

// Converts the current row without moving the cursor. A column that fails to convert stops here,
// before this row reaches its collection; rows added earlier remain.
template <class Fee>
DoctorRow<Fee> readRow(const db::ResultSet& rs) {
    DoctorRow<Fee> row;
    row.name = rs.field("DoctorName").toText();
    row.code = rs.field("DocCode").toText();
    row.service = rs.field("ServicePerformed").toText();
    row.date = rs.field("DatePerformed").toDate();
    row.actual = readFee<Fee>(rs, "ActualPF");
    row.halvoran = readFee<Fee>(rs, "HalvoranPF");
    row.patient = readFee<Fee>(rs, "PatientPF");
    row.tin = rs.field("TinNumber").toText();
    row.halvoNumber = rs.field("HalvoNumber").toText();
    return row;
}

// Reads one group's rows into its collection through `add`; yes when the group had a row.
template <class Fee, class AddRow>
bool loadGroup(const std::string& strId, const char* group, const char* collection, AddRow&& add) {
    auto rs = modHalvoran::openRead(frame::CallText("Halvo_DoctorInfo").arg(strId).arg(group));
    bool found = false;
    if (rs->RecordCount() > 0) {
        // The collection's name goes to the counter that numbers the rows; the counter is new for
        // each group, so numbering starts afresh.
        clinical::RowCounter row(collection);
        for (; !rs->atEnd(); rs->MoveNext()) {
            const int16_t n = row.next();
            add(n, readRow<Fee>(*rs));
        }
        found = true;
    }
    rs->Close();
    return found;
}

}  // namespace

// Created on first use and then kept. After a null is set, the next call makes a new, empty
// collection.
std::shared_ptr<Anesthesiologist> Doctors::Anesthesiologist() {
    // The halvoran:: prefix is needed because inside Doctors the plain name means this method, not
    // the class.
    if (!anesthesiologist_) anesthesiologist_ = std::make_shared<halvoran::Anesthesiologist>();
    return anesthesiologist_;
}
void Doctors::setAnesthesiologist(std::shared_ptr<halvoran::Anesthesiologist> v) {
    anesthesiologist_ = std::move(v);
}

std::shared_ptr<Surgeon> Doctors::Surgeon() {
    if (!surgeon_) surgeon_ = std::make_shared<halvoran::Surgeon>();
    return surgeon_;
}
void Doctors::setSurgeon(std::shared_ptr<halvoran::Surgeon> v) {
    surgeon_ = std::move(v);
}

// Works like the other two getters, but runs inside renumbering with the property's name.
std::shared_ptr<Physician> Doctors::Physician() {
    return frame::renumbering(frame::propertyGet("Doctors", "Physician"), [&] {
        if (!physician_) physician_ = std::make_shared<halvoran::Physician>();
        return physician_;
    });
}
void Doctors::setPhysician(std::shared_ptr<halvoran::Physician> v) {
    frame::renumbering(frame::propertySet("Doctors", "Physician"),
                       [&] { physician_ = std::move(v); });
}

// Returns true when at least one of the three groups had a row.
bool Doctors::Search(const std::string& strId) {
    return frame::relabelling("Doctors.Search", [&] {
        // All three are emptied before the first query, so no doctor of an earlier admission
        // remains in a group that has no rows now.
        clinical::emptyFromLast([&] { return Physician(); });
        clinical::emptyFromLast([&] { return Surgeon(); });
        clinical::emptyFromLast([&] { return Anesthesiologist(); });

        bool found = false;
        // The |= operator does not short-circuit, so every group is loaded even after one was
        // found; || would skip the rest.
        found |= loadGroup<Currency>(
            strId, "P", "Physician", [&](int16_t n, const DoctorRow<Currency>& r) {
                // Physicians take the name before the code, while the other two groups take the
                // code first.
                Physician()->Add(n, r.name, r.code, r.service, r.date, r.actual, r.halvoran,
                                 r.patient, r.tin, r.halvoNumber);
            });
        found |=
            loadGroup<double>(strId, "S", "Surgeon", [&](int16_t n, const DoctorRow<double>& r) {
                Surgeon()->Add(n, r.code, r.name, r.service, r.date, r.actual, r.halvoran,
                               r.patient, r.tin, r.halvoNumber);
            });
        found |= loadGroup<double>(
            strId, "A", "Anesthesiologist", [&](int16_t n, const DoctorRow<double>& r) {
                Anesthesiologist()->Add(n, r.code, r.name, r.service, r.date, r.actual, r.halvoran,
                                        r.patient, r.tin, r.halvoNumber);
            });
        return found;
    });
}

}  // namespace halvoran
