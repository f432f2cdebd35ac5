/*
 * Holds an admission's diagnoses: one admission text and a collection of final diagnoses. Search
 * reads both from the same procedure, told apart by its second argument, and replaces the final
 * ones on every call.
 */
#include <halvoran/clinical/diagnosis.hpp>

#include "clinical/load_rule.hpp"
#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {

// Created on first use, so a caller never receives null; setting null merely makes the next call
// create a new, empty collection.
std::shared_ptr<FinalDiagnosis> Diagnosis::FinalDiagnosis() {
    return frame::renumbering(frame::propertyGet("Diagnosis", "FinalDiagnosis"), [&] {
        if (!finalDiagnosis_) finalDiagnosis_ = std::make_shared<halvoran::FinalDiagnosis>();
        return finalDiagnosis_;
    });
}

void Diagnosis::setFinalDiagnosis(std::shared_ptr<halvoran::FinalDiagnosis> v) {
    frame::renumbering(frame::propertySet("Diagnosis", "FinalDiagnosis"),
                       [&] { finalDiagnosis_ = std::move(v); });
}

void Diagnosis::setAdmissionDiagnosis(const std::string& v) {
    frame::trappedLet("Diagnosis", "AdmissionDiagnosis", admissionDiagnosis_, v);
}
std::string Diagnosis::AdmissionDiagnosis() const {
    return frame::trappedGet("Diagnosis", "AdmissionDiagnosis", admissionDiagnosis_);
}

// Returns true when either query had a row.
bool Diagnosis::Search(const std::string& strIdNum) {
    return frame::renumbering(frame::method("Diagnosis", "Search"), [&] {
        bool found = false;
        auto rs = modHalvoran::openRead(frame::CallText("Halvo_DiagInfo").arg(strIdNum).arg("1"));
        if (rs->RecordCount() > 0) {
            // Only the first row is used. Without a row, the earlier text stays.
            setAdmissionDiagnosis(rs->field("AdmitDiag").toText());
            found = true;
        }
        rs->Close();

        // Emptied before the second query, so final diagnoses of an earlier admission are gone
        // even when this one has none.
        clinical::emptyFromLast([&] { return FinalDiagnosis(); });

        rs = modHalvoran::openRead(frame::CallText("Halvo_DiagInfo").arg(strIdNum).arg("2"));
        if (rs->RecordCount() > 0) {
            clinical::RowCounter row("FinalDiagnosis");
            for (; !rs->atEnd(); rs->MoveNext()) {
                const int16_t n = row.next();
                FinalDiagnosis()->Add(n, rs->field("Diagnosis").toText());
                // Add takes no ICD code, so the item is fetched again by number. This relies on n
                // being the new item's position, which is another reason to empty the collection
                // first.
                FinalDiagnosis()->Item(Variant(n))->setICDCode(rs->field("ICDCode").toText());
            }
            found = true;
        }
        rs->Close();
        return found;
    });
}

}  // namespace halvoran
