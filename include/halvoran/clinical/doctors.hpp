// The doctors who attended one admission, in three groups, loaded from the claims database
// by admission number.
#pragma once

#include <memory>
#include <string>

#include <halvoran/clinical/anesthesiologist.hpp>
#include <halvoran/clinical/physician.hpp>
#include <halvoran/clinical/surgeon.hpp>
#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Doctors : public Numbered {
public:
    const char* className() const override { return "Doctors"; }

    // Each group: the held collection, a new empty one when none is held.
    std::shared_ptr<halvoran::Anesthesiologist> Anesthesiologist();
    void setAnesthesiologist(std::shared_ptr<halvoran::Anesthesiologist> v);
    std::shared_ptr<halvoran::Surgeon> Surgeon();
    void setSurgeon(std::shared_ptr<halvoran::Surgeon> v);

    // Replaces all three groups with the admission's doctors; yes when any group had a row.
    bool Search(const std::string& strId);

    std::shared_ptr<halvoran::Physician> Physician();
    void setPhysician(std::shared_ptr<halvoran::Physician> v);

private:
    std::shared_ptr<halvoran::Physician> physician_;
    std::shared_ptr<halvoran::Surgeon> surgeon_;
    std::shared_ptr<halvoran::Anesthesiologist> anesthesiologist_;
};

}  // namespace halvoran
