// transmit --user --report-date ADMISSION...: opens the user's transmittal of that report
// date, puts the claims in it, marks them claimed, and closes the work list again.
#include <memory>
#include <vector>

#include "commands/commands.hpp"
#include "output.hpp"
#include "parse.hpp"

namespace cli {
namespace {

struct TransmitArguments {
    std::string user, reportDate;
    std::vector<std::string> admissions;
};

// Closes the transmittal work list on every way out; a failure to close is reported only
// when nothing else failed.
class OpenTransmittal {
public:
    OpenTransmittal(halvoran::clsHalvoran& record, const TransmitArguments& a) : record_(record) {
        record_.CreateTableTransmittal(a.user, a.reportDate);
    }
    ~OpenTransmittal() {
        if (open_) {
            try {
                record_.DropTransmittal();
            } catch (...) {
                // Already failing: the first failure is the one to report.
            }
        }
    }
    OpenTransmittal(const OpenTransmittal&) = delete;
    OpenTransmittal& operator=(const OpenTransmittal&) = delete;
    void close() {
        open_ = false;
        record_.DropTransmittal();
    }

private:
    halvoran::clsHalvoran& record_;
    bool open_ = true;
};

void transmit(Context& context, const TransmitArguments& a) {
    parseDate(a.reportDate, "--report-date");  // sent as typed, once it reads as a date
    auto& record = context.record();
    OpenTransmittal transmittal(record, a);
    for (const auto& admission : a.admissions)
        record.InsertTransmittal(admission, a.user, a.reportDate);
    for (const auto& admission : a.admissions) record.UpdateClaimedPatient(admission, a.user);
    transmittal.close();

    const Json document{
        {"user", a.user}, {"reportDate", a.reportDate}, {"transmitted", a.admissions}};
    emit(context.out(), context.json(), document, [](std::ostream& out, const Json& d) {
        const auto& list = d["transmitted"];
        out << "Transmittal of " << d["user"].get<std::string>() << " for "
            << d["reportDate"].get<std::string>() << ": " << list.size()
            << (list.size() == 1 ? " claim" : " claims") << " transmitted and marked claimed\n";
        for (const auto& admission : list) out << "  " << admission.get<std::string>() << '\n';
    });
}

}  // namespace

void addTransmitCommand(CLI::App& app, Commands& commands) {
    auto arguments = std::make_shared<TransmitArguments>();
    auto* command = app.add_subcommand(
        "transmit", "Put posted claims into a transmittal and mark them claimed");
    command->add_option("--user", arguments->user, "The transmitting user")->required();
    command
        ->add_option("--report-date", arguments->reportDate,
                     "The transmittal's report date, m/d/yyyy or yyyy-mm-dd (sent as typed)")
        ->required();
    command->add_option("ADMISSION", arguments->admissions, "The admissions to transmit")
        ->required();
    commands.add(command, [arguments](Context& context) { transmit(context, *arguments); });
}

}  // namespace cli
