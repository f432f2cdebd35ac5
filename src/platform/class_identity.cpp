/*
 * Keeps a fixed table of class identities and finds an entry from either a library-qualified class
 * name or a class id. The form of the identifier decides which field is compared: text that starts
 * with the library name and a dot is looked up by name, and everything else by class id. Both
 * comparisons ignore ASCII letter case. The lookup scans the table in order and returns the first
 * match, so names and ids must stay unique for every entry to be reachable.
 */
#include <halvoran/platform/class_identity.hpp>

#include <algorithm>
#include <cctype>

#include "platform/ascii_case.hpp"

namespace halvoran {
const std::vector<ClassIdentity>& classIdentities() {
    // Built once, on the first call, and constant afterwards, so references and pointers into it
    // stay valid after the call returns. Each row fills the fields of `ClassIdentity` by position,
    // so a change in that type's field order must be carried through every row.
    static const std::vector<ClassIdentity> table = {
        {"clsHalvoran", "{4B3D6C4F-CA5B-4A60-B838-E6B8EA4256F9}",
         "{EDD4DBCB-0AA9-4C2D-A325-FDC7E77F6041}", true},
        {"Member", "{BE15566E-4665-4D73-825E-75910A87DFEF}",
         "{DA706A17-DB38-49CC-AE1F-86484B705E96}", true},
        {"Employer", "{B02E8186-8C78-407D-9B56-9911E3F19896}",
         "{5FB95D37-9D77-4DB3-A446-0A4DCE0F2D07}", true},
        {"User", "{E8CCAEE8-1794-4581-8955-1C023AEF40CF}", "{B29C2CD1-548F-4ABA-B8FE-86B17D1FABEE}",
         true},
        {"ClaimUser", "{FA697118-10B8-431B-B4D3-D3E470091B30}",
         "{FBC351CA-3499-4604-BE6D-96EA8ADDCBC6}", true},
        {"PostUser", "{94A51F05-CB53-4293-B253-E7F14AEB19C1}",
         "{8B10FFF1-0889-435C-A0C0-47E0919FA0EC}", true},
        {"TransUser", "{A6DDF86B-9615-4C8D-850F-C7AC7C0D5531}",
         "{5305C795-6F48-4DC3-8592-C777E1BCB182}", true},
        {"Charges", "{8C7D5C8F-CCB8-4134-B991-6D2B623B5B1E}",
         "{B6871ADD-4456-4AB0-ACEB-E52D9C094D33}", true},
        {"Actual", "{655E6D84-68E8-4B7C-90E8-17C6525CEE95}",
         "{7C9A0FDA-7DB4-460D-B89C-A986493ACEC5}", true},
        {"Claim", "{1E19D6B9-7034-4CAF-BF78-8802FC075BF1}",
         "{E17FF995-FAA7-412A-84C5-5632CA50F7E3}", true},
        {"Diagnosis", "{BE2DA026-1623-41EA-8014-E4B2E3738C9D}",
         "{5D846A5A-1484-4963-AD07-C482ADDB260C}", true},
        {"FinalDiagnosis", "{946BD042-CC9D-4C92-9963-3943BA391B16}",
         "{51B2ADBE-CCF3-4800-BFE6-1F36F7FE0DB2}", true},
        {"Diag", "{5536D68F-C0BA-41AB-A617-9D2B7ED3E4E1}", "{09420333-CCB8-4BE1-82B9-0222F2D040FD}",
         true},
        {"Doctors", "{A6543865-34C9-4BF9-B575-C2E7B61A81DC}",
         "{2577C751-13D7-497B-8AF1-E8CB674595FA}", true},
        {"Physician", "{18B0096E-1607-47EA-BA3F-FF4AF3A6E6B6}",
         "{08AC780E-7DDF-4F98-A96D-B04D39872F0C}", true},
        {"Payments", "{E85FE57E-B3C4-4051-97EC-F293C13DB02B}",
         "{2B856F69-225F-4AD4-8328-5791224002D4}", true},
        {"ItemPayment", "{5DAC097D-E363-4931-AF35-DCA7FBAD4B0B}",
         "{7E40F0DA-FC2D-4745-8820-DDCF1E22056D}", true},
        {"Payment", "{35304506-AA2C-4DDF-89F8-FC4A04F0324B}",
         "{CF3E70A9-BD5C-4239-8743-B1901CF6E885}", false},
        {"Doc", "{237B9BD0-2CA7-40F8-90D6-5D0BE2B29D20}", "{9B0AD1B5-AC89-404A-A110-56F66003D42D}",
         true},
        {"Computations", "{8B13EB0D-3907-4662-BA09-6A23A413F3D4}",
         "{71D8E199-E8E0-4752-8313-ACF144440A1F}", true},
        {"Surgeon", "{4CF51754-374A-4B64-8B32-0942CE99EFD2}",
         "{497C1ECF-B8F5-4758-81BA-6F4AC54AB38C}", true},
        {"DocSurgeon", "{88727D18-610E-4343-8037-BFF9AC6F7B14}",
         "{4BCCCB3B-71B6-44D5-83F0-63B787E7DFD7}", true},
        {"Anesthesiologist", "{771A3AB9-4A4E-4F0A-8966-E06F7EAB4E49}",
         "{9A497D1C-F4F7-4BB0-B967-D6660217B44E}", true},
        {"DocAnesthesiologist", "{A762F1FC-2785-4622-9263-58DCBA461D18}",
         "{3BEE1423-085C-471A-847B-B3806B83FD50}", false},
        {"Signatory", "{6DBC8E69-BB6E-4F2E-9EF2-CD861B091C20}",
         "{286352B8-8A5F-4DBC-9744-ED4B9E751DC0}", true},
        {"Hospital", "{5F423A4A-9F6C-443B-AE6C-746D995030A5}",
         "{FCDB239A-2E36-4B5D-9653-6F1BF532AA63}", true},
    };
    return table;
}

// The result points into the static table, so the caller must not delete it; null means that no
// entry matched. A bare name such as `Payment` is compared with class ids, not names, and so finds
// nothing.
const ClassIdentity* findClassIdentity(const std::string& identifier) {
    const std::string prefix = std::string(TypeLibraryName) + ".";
    // The size test demands at least one character after the dot. The prefix alone therefore does
    // not count as a name and goes to the class id comparison.
    const bool byName = identifier.size() > prefix.size() &&
                        detail::equalIgnoringCase(identifier.substr(0, prefix.size()), prefix);
    // For the library name followed by `.payment`, the part after the prefix matches `Payment`. It
    // does not match `Payments` or `ItemPayment`, because the whole name must be equal.
    for (const auto& c : classIdentities()) {
        if (byName ? detail::equalIgnoringCase(identifier.substr(prefix.size()), c.name)
                   : detail::equalIgnoringCase(identifier, c.classId))
            return &c;
    }
    return nullptr;
}

}  // namespace halvoran
