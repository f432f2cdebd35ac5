// init FILE [--sample]: a new embedded claims database from the SQL inside the binary.
#include <memory>

#include "halvoran_database/reference_database.hpp"

#include "commands/commands.hpp"
#include "output.hpp"

namespace cli {
namespace {

struct InitArguments {
    std::string file;
    bool sample = false;
};

void initialise(Context& context, const InitArguments& arguments) {
    halvoran::refdb::createSqliteDatabase(arguments.file, arguments.sample);
    const Json document{
        {"file", arguments.file},
        {"sample", arguments.sample},
        {"procedures", halvoran::refdb::sqlFiles("sqlite", "procedures").size()},
        {"connection", "Provider=SQLite;Data Source=" + arguments.file},
    };
    emit(context.out(), context.json(), document, [](std::ostream& out, const Json& d) {
        out << "Created the claims database " << d["file"].get<std::string>() << " ("
            << d["procedures"].get<std::size_t>() << " procedures"
            << (d["sample"].get<bool>() ? ", sample data" : ", no sample data") << ").\n"
            << "Use it with --db \"" << d["connection"].get<std::string>() << "\".\n";
    });
}

}  // namespace

void addInitCommand(CLI::App& app, Commands& commands) {
    auto arguments = std::make_shared<InitArguments>();
    auto* command = app.add_subcommand(
        "init", "Create an embedded claims database (schema and procedures); never overwrites");
    command->add_option("FILE", arguments->file, "The new database file")->required();
    command->add_flag("--sample", arguments->sample, "Add the sample hospital and admissions");
    commands.add(command, [arguments](Context& context) { initialise(context, *arguments); });
}

}  // namespace cli
