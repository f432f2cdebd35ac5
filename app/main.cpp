// halvoran: the command-line front end of the claims library.
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "commands/commands.hpp"
#include "context.hpp"
#include "errors.hpp"

namespace {

// The subcommand the command line chose, the deepest one parsed.
const CLI::App* chosenCommand(const CLI::App& app) {
    const CLI::App* at = &app;
    for (auto chosen = at->get_subcommands(); !chosen.empty(); chosen = at->get_subcommands())
        at = chosen.front();
    return at;
}

// "list inpatients": the names from the tool down to the command.
std::string commandName(const CLI::App* command) {
    std::string name;
    for (const CLI::App* at = command; at != nullptr && at->get_parent() != nullptr;
         at = at->get_parent())
        name = at->get_name() + (name.empty() ? "" : " " + name);
    return name.empty() ? "halvoran" : name;
}

// The command's help, its usage line naming the whole command ("halvoran list inpatients").
std::string usageOf(const CLI::App* command) {
    if (command->get_parent() == nullptr) return command->help();
    std::string prefix;
    for (const CLI::App* at = command->get_parent(); at != nullptr; at = at->get_parent())
        prefix = at->get_name() + (prefix.empty() ? "" : " " + prefix);
    return command->help(prefix);
}

int usageFailure(const CLI::App& app, const CLI::ParseError& error) {
    const CLI::App* command = chosenCommand(app);
    std::cerr << cli::errorLine(commandName(command), error.what()) << "\n" << usageOf(command);
    return cli::ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "halvoran: prepare the claims a hospital files with Halvoran, on a claims database."};
    app.name("halvoran");
    app.fallthrough();
    app.require_subcommand(1);

    cli::GlobalOptions options;
    const auto* db =
        app.add_option("--db", options.db,
                       "The claims database's connection string (default: HALVORAN_DB, else " +
                           std::string(cli::DefaultConnection) + ")");
    app.add_flag("--trace", options.trace,
                 "Write every call text sent to the database on standard error");
    app.add_flag("--json", options.json, "Print machine-readable JSON");

    cli::Commands commands;
    cli::addInitCommand(app, commands);
    cli::addHospitalCommand(app, commands);
    cli::addListCommands(app, commands);
    cli::addPayCommand(app, commands);
    cli::addComputeCommand(app, commands);
    cli::addTransmitCommand(app, commands);
    cli::addShowCommand(app, commands);
    cli::addPostCommand(app, commands);
    cli::addBatchCommand(app, commands);
    cli::addDemoCommand(app, commands);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        return usageFailure(app, e);
    }
    // HALVORAN_DB is read here rather than by the parser, so that a command can tell a
    // database named on its command line (demo works there) from the usual one.
    options.dbGiven = db->count() > 0;
    if (const char* fromEnvironment = std::getenv("HALVORAN_DB");
        !options.dbGiven && fromEnvironment != nullptr && *fromEnvironment != '\0')
        options.db = fromEnvironment;

    const CLI::App* command = chosenCommand(app);
    const auto* action = commands.find(command);
    if (action == nullptr) {
        std::cerr << cli::errorLine(commandName(command), "choose a command") << "\n"
                  << usageOf(command);
        return cli::ExitUsage;
    }
    try {
        cli::Context context(options, std::cout, std::cerr);
        (*action)(context);
        std::cout.flush();
        return std::cout ? 0 : cli::ExitFailure;
    } catch (...) {
        std::cout.flush();
        return cli::reportFailure(std::current_exception(), commandName(command), usageOf(command),
                                  std::cerr);
    }
}
