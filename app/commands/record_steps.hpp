// The steps of a claim's road that need the whole claim record: loading an admission,
// storing its computation, posting it, and the document of the loaded claim.
#pragma once

#include <cstdint>
#include <string>

#include <halvoran/claim/cls_halvoran.hpp>

#include "commands/claim_parts.hpp"
#include "output.hpp"

namespace cli {

// Search; an admission the database does not know is a CommandError
// ("admission A99 not found").
void searchClaim(halvoran::clsHalvoran& record, const std::string& admission);

// The whole loaded claim: patient, member, employer, users, diagnoses, doctors, charges and
// payments.
Json claimDocument(halvoran::clsHalvoran& record);

// Stores the computed amounts of the loaded admission with Actual.SaveActualCharges: the
// patient's hospital number, RUV and RVS as Search loaded them.
void saveComputation(halvoran::clsHalvoran& record, const std::string& admission,
                     const std::string& user, int16_t intInOrOut, const ComputedAmounts& amounts);

// Loads and posts the claim (SaveData, or SaveDataNew for the second form). The posting
// slots that the claim lacks (five final diagnoses, two physicians, four surgeons, four
// anesthesiologists) are filled with empty items first, as a billing front end does; a
// non-empty user becomes the posting user. Returns what was posted and filled.
Json postClaim(halvoran::clsHalvoran& record, const std::string& admission, const std::string& user,
               bool secondForm);

}  // namespace cli
