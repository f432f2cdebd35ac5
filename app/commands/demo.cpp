// demo: the whole road of one claim on a new sample database, step by step, with what each step
// loaded, computed or stored. The database is made in a temporary folder, or where --db on the
// command line points (a new SQLite file, an empty PostgreSQL database).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "commands/claim_parts.hpp"
#include "commands/commands.hpp"
#include "commands/new_database.hpp"
#include "commands/record_steps.hpp"
#include "errors.hpp"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Each step of the walk uses this one admission and user, so a later step builds on what the
// earlier ones stored.
constexpr const char* Admission = "A7";
constexpr const char* User = "U1";
// Passed as text to both transmittal calls. It is the last day of the March 2011 range that the
// final step lists, so a change here must be matched by the range there.
constexpr const char* ReportDate = "3/31/2011";

struct DemoArguments {
    bool keep = false;
};

// The demo's folder: removed at the end, after the connection to its database is closed,
// unless the user keeps it.
class DemoFolder {
public:
    DemoFolder(Context& context, bool keep) : context_(context), keep_(keep) {
        // mkdtemp writes the final name over the six X characters, so the pattern has to be a
        // writable string, and path_ is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "halvoran-demo-XXXXXX").string();
        // Throwing from the constructor means that the destructor does not run, which is right as
        // there is no folder to remove yet.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw CommandError("cannot create a temporary folder in " +
                               fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~DemoFolder() {
        // The connection is closed before the folder goes, since the database file lies inside it.
        // This happens for a kept folder too, and also when a step of the walk throws and the
        // stack unwinds.
        context_.disconnect();
        if (keep_) return;
        // With an error code remove_all reports a failure instead of throwing, which matters in a
        // destructor: an exception leaving it would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, or while the first object still needs it.
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    Context& context_;
    bool keep_;
    fs::path path_;
};

// Numbers the steps and delivers them in one of two ways: text is printed as each step finishes,
// while JSON is gathered and written once by walk at the end.
class Road {
public:
    explicit Road(Context& context) : context_(context) {}

    // Shows one step as it is done (text), or keeps it for the document (JSON).
    void step(const std::string& title, const std::string& calls, Json result) {
        // The number is one more than the steps kept so far, so the first step is 1. That is why
        // steps are kept in text mode as well, though only the JSON output prints the collection.
        Json entry{{"step", steps_.size() + 1},
                   {"title", title},
                   {"calls", calls},
                   {"result", std::move(result)}};
        if (!context_.json()) {
            auto& out = context_.out();
            // The blank line separates steps, so the first one gets none.
            out << (steps_.empty() ? "" : "\n") << entry["step"].get<int>() << ". " << title
                << "\n   " << calls << "\n";
            printDocument(out, entry["result"], 3);
            // Flushed so that a finished step is visible while the next one runs, and stays
            // visible if that one fails.
            out.flush();
        }
        // Must come last: the move empties entry, which the printing above still reads.
        steps_.push_back(std::move(entry));
    }
    const Json& steps() const { return steps_; }

private:
    Context& context_;
    Json steps_ = Json::array();
};

Json claimSummary(halvoran::clsHalvoran& record) {
    // Reads the whole claim once and picks parts of it. The charges are cut down to their Claim
    // half, because the actual charges get a step of their own after the computation is stored.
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

// The road on the new sample database `made`; `kept` tells whether it stays afterwards.
void walk(Context& context, const NewDatabase& made, bool kept, const std::string& initCall) {
    Road road(context);
    road.step("Create a sample claims database", initCall,
              made.provider == "SQLite" ? Json{{"file", made.location}}
                                        : Json{{"connection", made.shown}});

    // The record belongs to a connection, so it is asked for only after connecting to the new
    // database.
    context.connect(made.connection);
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
    // Searching again makes the step show the payments as the database now holds them, instead of
    // those loaded before the insert.
    payments->Search(Admission);
    road.step("Record a payment of 1500, receipt 0042", "Payments.InsertPayment, Payments.Search",
              paymentsDocument(*payments));

    // The 1 asks for the in-patient computation, and the save below must pass the same value
    // together with these amounts.
    const auto amounts = runComputation(*record.Computations(), Admission, User, 1);
    road.step("Compute the insurer's benefit",
              "Computations.OpenComputeTable, Computations.Compute", computedDocument(amounts));

    saveComputation(record, Admission, User, 1, amounts);
    // Reloads the actual charges, so the step shows what was stored and not what the earlier
    // search had found.
    record.Charges()->Actual()->Search(Admission);
    road.step("Store the computation as the actual charges",
              "Actual.SaveActualCharges, Actual.Search",
              chargesDocument(*record.Charges())["Actual"]);

    // The final true picks the second form of posting, the one that batch post selects with
    // --second-form.
    const Json posted = postClaim(record, Admission, User, true);
    road.step(
        "Post the claim, empty slots filled", "clsHalvoran.SaveDataNew",
        Json{{"posted", posted}, {"PostedPatients", resultRows(*record.ListPostedPatients(""))}});

    // The order is fixed: the transmittal table is created, filled, and dropped only after the
    // claim is marked. The listing below runs after the drop, so it shows what remains without
    // that table.
    record.CreateTableTransmittal(User, ReportDate);
    record.InsertTransmittal(Admission, User, ReportDate);
    record.UpdateClaimedPatient(Admission, User);
    record.DropTransmittal();
    road.step("Transmit it and mark it claimed",
              "CreateTableTransmittal, InsertTransmittal, UpdateClaimedPatient, DropTransmittal",
              resultRows(*record.ListTransmittal(halvoran::Date::fromCivil(2011, 3, 1),
                                                 halvoran::Date::fromCivil(2011, 3, 31), "IP")));

    const std::string where = made.provider == "SQLite" ? made.location : made.shown;
    if (context.json()) {
        // The JSON is written only here, so a step that throws leaves no half-written document.
        // Bytes that are not valid UTF-8 are replaced, where the default handling would throw.
        context.out() << Json{{"database", where}, {"kept", kept}, {"steps", road.steps()}}.dump(
                             2, ' ', false, Json::error_handler_t::replace)
                      << '\n';
    } else {
        context.out() << "\n"
                      << (kept ? "The demo's database stays in " + where
                               : "Done; the demo's database is removed.")
                      << "\n";
    }
}

void demo(Context& context, const DemoArguments& a) {
    // A database named on the command line is the user's: the demo fills it and leaves it.
    if (context.options().dbGiven) {
        const NewDatabase made = installDatabase(context.options().db, true);
        walk(context, made, true, "halvoran --db \"" + made.shown + "\" init --sample");
        return;
    }
    // Declared before the walk so that its destructor runs afterwards, on a normal return and on
    // an exception alike. The closing message is therefore printed just before the folder is
    // removed.
    DemoFolder folder(context, a.keep);
    const NewDatabase made = createSqliteFile((folder.path() / "claims.db").string(), true);
    walk(context, made, a.keep, "halvoran init " + made.location + " --sample");
}

}  // namespace

void addDemoCommand(CLI::App& app, Commands& commands) {
    auto arguments = std::make_shared<DemoArguments>();
    auto* command = app.add_subcommand(
        "demo",
        "Walk one claim's whole road on a new sample database in a temporary folder, or in the "
        "new or empty database that --db names");
    command->add_flag("--keep", arguments->keep,
                      "Keep the demo's database afterwards (a database of --db always stays)");
    commands.add(command, [arguments](Context& context) { demo(context, *arguments); });
}

}  // namespace cli
