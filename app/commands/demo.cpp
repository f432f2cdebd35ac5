// demo: the whole road of one claim on a new sample database in a temporary folder, step by
// step, with what each step loaded, computed or stored.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "halvoran_database/reference_database.hpp"

#include "commands/claim_parts.hpp"
#include "commands/commands.hpp"
#include "commands/record_steps.hpp"
#include "errors.hpp"

namespace cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* Admission = "A7";
constexpr const char* User = "U1";
constexpr const char* ReportDate = "3/31/2011";

struct DemoArguments {
    bool keep = false;
};

// The demo's folder: removed at the end, after the connection to its database is closed,
// unless the user keeps it.
class DemoFolder {
public:
    DemoFolder(Context& context, bool keep) : context_(context), keep_(keep) {
        std::string pattern = (fs::temp_directory_path() / "halvoran-demo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw CommandError("cannot create a temporary folder in " +
                               fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~DemoFolder() {
        context_.disconnect();
        if (keep_) return;
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    Context& context_;
    bool keep_;
    fs::path path_;
};

class Road {
public:
    explicit Road(Context& context) : context_(context) {}

    // Shows one step as it is done (text), or keeps it for the document (JSON).
    void step(const std::string& title, const std::string& calls, Json result) {
        Json entry{{"step", steps_.size() + 1},
                   {"title", title},
                   {"calls", calls},
                   {"result", std::move(result)}};
        if (!context_.json()) {
            auto& out = context_.out();
            out << (steps_.empty() ? "" : "\n") << entry["step"].get<int>() << ". " << title
                << "\n   " << calls << "\n";
            printDocument(out, entry["result"], 3);
            out.flush();
        }
        steps_.push_back(std::move(entry));
    }
    const Json& steps() const { return steps_; }

private:
    Context& context_;
    Json steps_ = Json::array();
};

Json claimSummary(halvoran::clsHalvoran& record) {
    Json claim = claimDocument(record);
    return Json{{"patient",
                 {{"IdNum", record.IdNum()},
                  {"CompleteName", record.CompleteName()},
                  {"AdmissionDate", claim["patient"]["AdmissionDate"]},
                  {"DischargedDate", record.DischargedDate()},
                  {"CaseType", record.CaseType()}}},
                {"member", claim["member"]},
                {"employer", claim["employer"]},
                {"diagnoses", claim["diagnoses"]},
                {"doctors", claim["doctors"]},
                {"charges", claim["charges"]["Claim"]},
                {"payments", claim["payments"]}};
}

void demo(Context& context, const DemoArguments& a) {
    DemoFolder folder(context, a.keep);
    Road road(context);
    const std::string file = (folder.path() / "claims.db").string();

    halvoran::refdb::createSqliteDatabase(file, true);
    road.step("Create a sample claims database", "halvoran init " + file + " --sample",
              Json{{"file", file}});

    context.connect("Provider=SQLite;Data Source=" + file);
    auto& record = context.record();
    road.step("Open it: the connection, the hospital and its signatory",
              "clsHalvoran.InitConnection",
              Json{{"HospitalName", record.Hospital()->HospitalName()},
                   {"AccrNumber", record.Hospital()->AccrNumber()},
                   {"SignatoryName", record.Signatory()->SignatoryName()},
                   {"OfficialCapacity", record.Signatory()->OfficialCapacity()}});

    road.step("List the in-patients", "clsHalvoran.ListInPatients",
              resultRows(*record.ListInPatients()));

    searchClaim(record, Admission);
    road.step(std::string("Load admission ") + Admission + " whole",
              "clsHalvoran.Search (then Charges, Diagnosis, Doctors, Member, Payments, User)",
              claimSummary(record));

    const auto payments = record.Payments();
    payments->InsertPayment(Admission, 1500, halvoran::Date::fromCivil(2011, 3, 9), "0042", User);
    payments->Search(Admission);
    road.step("Record a payment of 1500, receipt 0042", "Payments.InsertPayment, Payments.Search",
              paymentsDocument(*payments));

    const auto amounts = runComputation(*record.Computations(), Admission, User, 1);
    road.step("Compute the insurer's benefit",
              "Computations.OpenComputeTable, Computations.Compute", computedDocument(amounts));

    saveComputation(record, Admission, User, 1, amounts);
    record.Charges()->Actual()->Search(Admission);
    road.step("Store the computation as the actual charges",
              "Actual.SaveActualCharges, Actual.Search",
              chargesDocument(*record.Charges())["Actual"]);

    const Json posted = postClaim(record, Admission, User, true);
    road.step(
        "Post the claim, empty slots filled", "clsHalvoran.SaveDataNew",
        Json{{"posted", posted}, {"PostedPatients", resultRows(*record.ListPostedPatients(""))}});

    record.CreateTableTransmittal(User, ReportDate);
    record.InsertTransmittal(Admission, User, ReportDate);
    record.UpdateClaimedPatient(Admission, User);
    record.DropTransmittal();
    road.step("Transmit it and mark it claimed",
              "CreateTableTransmittal, InsertTransmittal, UpdateClaimedPatient, DropTransmittal",
              resultRows(*record.ListTransmittal(halvoran::Date::fromCivil(2011, 3, 1),
                                                 halvoran::Date::fromCivil(2011, 3, 31), "IP")));

    if (context.json()) {
        context.out() << Json{{"database", file}, {"kept", a.keep}, {"steps", road.steps()}}.dump(
                             2, ' ', false, Json::error_handler_t::replace)
                      << '\n';
    } else {
        context.out() << "\n"
                      << (a.keep ? "The demo's database stays in " + file
                                 : "Done; the demo's database is removed.")
                      << "\n";
    }
}

}  // namespace

void addDemoCommand(CLI::App& app, Commands& commands) {
    auto arguments = std::make_shared<DemoArguments>();
    auto* command = app.add_subcommand(
        "demo", "Walk one claim's whole road on a new sample database in a temporary folder");
    command->add_flag("--keep", arguments->keep, "Keep the demo's database afterwards");
    commands.add(command, [arguments](Context& context) { demo(context, *arguments); });
}

}  // namespace cli
