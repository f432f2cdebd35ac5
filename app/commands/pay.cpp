// pay ADMISSION --amount --date --or --user [--old-or]: records a payment, or with --old-or
// corrects the one recorded under that receipt; then shows the admission's payments.
#include <memory>

#include <halvoran/payments/payments.hpp>

#include "commands/claim_parts.hpp"
#include "commands/commands.hpp"
#include "output.hpp"
#include "parse.hpp"

namespace cli {
namespace {

struct PayArguments {
    std::string admission, amount, date, orNumber, oldOrNumber, user;
};

// Parses everything before touching the database, so a bad amount or date fails without opening a
// connection. The payment is written next, and the admission's payments are then read back for the
// output.
void pay(Context& context, const PayArguments& a) {
    const auto amount = parseAmount(a.amount, "--amount");
    const double dblAmount = exactDouble(amount, "--amount");
    const auto datePaid = parseDate(a.date, "--date");
    // An --old-or given as empty text counts as not given, and a new payment is inserted.
    const bool correction = !a.oldOrNumber.empty();

    // Called for its effect: the first use opens the run's connection. The Payments object below
    // is handed none, so this has to come first.
    context.record();  // the connection
    const auto payments = std::make_shared<halvoran::Payments>();
    if (correction) {
        payments->EditPayment(a.admission, dblAmount, datePaid, a.orNumber, a.oldOrNumber, a.user);
    } else {
        payments->InsertPayment(a.admission, dblAmount, datePaid, a.orNumber, a.user);
    }
    // Echoes the parsed input, with the amount taken from the parsed value rather than from the
    // double sent to the database.
    Json recorded{{"ORNumber", a.orNumber},
                  {"Amount", money(amount)},
                  {"DateofPayment", date(datePaid)},
                  {"UserID", a.user}};
    if (correction) recorded["OldORNumber"] = a.oldOrNumber;
    // Searching after the write makes the list include the payment just inserted or corrected.
    payments->Search(a.admission);
    const Json document{{"admission", a.admission},
                        {correction ? "corrected" : "recorded", recorded},
                        {"payments", paymentsDocument(*payments)}};
    emit(context.out(), context.json(), document);
}

}  // namespace

void addPayCommand(CLI::App& app, Commands& commands) {
    // The options write into this object during parsing, and the action reads it later, after this
    // function has returned. The lambda's copy of the shared pointer keeps it alive until then.
    auto arguments = std::make_shared<PayArguments>();
    auto* command = app.add_subcommand(
        "pay", "Record a payment by official receipt, or correct one with --old-or");
    command->add_option("ADMISSION", arguments->admission, "The admission number")->required();
    command->add_option("--amount", arguments->amount, "The amount paid, e.g. 1500 or 250.5")
        ->required();
    command->add_option("--date", arguments->date, "The date paid, m/d/yyyy or yyyy-mm-dd")
        ->required();
    command->add_option("--or", arguments->orNumber, "The official receipt number")->required();
    command->add_option("--user", arguments->user, "The user who records it")->required();
    command->add_option("--old-or", arguments->oldOrNumber,
                        "Correct the payment recorded under this receipt number");
    commands.add(command, [arguments](Context& context) { pay(context, *arguments); });
}

}  // namespace cli
