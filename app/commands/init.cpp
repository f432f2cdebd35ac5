// init [FILE] [--sample]: a new claims database from the SQL inside the binary, in the SQLite
// file FILE or, without FILE, in the database of --db (HALVORAN_DB, else claims.db): a new
// SQLite file, or an existing empty PostgreSQL database.
#include <memory>

#include "commands/commands.hpp"
#include "commands/new_database.hpp"
#include "errors.hpp"
#include "output.hpp"

namespace cli {
namespace {

struct InitArguments {
    std::string file;
    const CLI::Option* fileOption = nullptr;  // tells whether FILE was given
    bool sample = false;
};

// The key for the location depends on the provider: "file" for SQLite, otherwise "database".
// printInit makes the same choice from the provider, so the two must change together.
Json initDocument(const NewDatabase& made) {
    Json document{{"provider", made.provider}};
    document[made.provider == "SQLite" ? "file" : "database"] = made.location;
    document["sample"] = made.sample;
    document["procedures"] = made.procedures;
    // This is made.shown, the form used for output; the demo connects with made.connection
    // instead.
    document["connection"] = made.shown;
    return document;
}

void printInit(std::ostream& out, const Json& d) {
    const std::string what = d["provider"] == "SQLite"
                                 ? "Created the claims database " + d["file"].get<std::string>()
                                 : "Installed the claims database in the PostgreSQL database " +
                                       d["database"].get<std::string>();
    out << what << " (" << d["procedures"].get<std::size_t>() << " procedures"
        << (d["sample"].get<bool>() ? ", sample data" : ", no sample data") << ").\n"
        << "Use it with --db \"" << d["connection"].get<std::string>() << "\".\n";
}

void initialise(Context& context, const InitArguments& arguments) {
    // Counts how often FILE was given instead of testing the text, so an empty FILE on the command
    // line still counts as given and is not taken for a request to use --db.
    const bool fileGiven = arguments.fileOption->count() > 0;
    // Checked before anything is created, so a command line naming two targets leaves both
    // untouched. Without FILE, --db may be given or left to its default.
    if (fileGiven && context.options().dbGiven)
        throw UsageError("name the new database either as FILE or with --db, not both");
    const NewDatabase made = fileGiven ? createSqliteFile(arguments.file, arguments.sample)
                                       : installDatabase(context.options().db, arguments.sample);
    emit(context.out(), context.json(), initDocument(made), printInit);
}

}  // namespace

void addInitCommand(CLI::App& app, Commands& commands) {
    auto arguments = std::make_shared<InitArguments>();
    auto* command = app.add_subcommand(
        "init",
        "Create a claims database (schema and procedures): the SQLite file FILE, or without FILE "
        "the database of --db (a new SQLite file, or an empty PostgreSQL database); never "
        "overwrites");
    // The option is kept because only it can tell, after parsing, whether FILE was present. It
    // belongs to the command, so the pointer is good as long as the application object exists,
    // which includes the time the action runs.
    arguments->fileOption =
        command->add_option("FILE", arguments->file, "The new SQLite database file");
    command->add_flag("--sample", arguments->sample, "Add the sample hospital and admissions");
    commands.add(command, [arguments](Context& context) { initialise(context, *arguments); });
}

}  // namespace cli
