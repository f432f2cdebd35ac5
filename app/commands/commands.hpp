// The tool's commands: each group adds its subcommands to the application and registers
// what each one does, which main runs once the command line is parsed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "context.hpp"

namespace cli {

class Commands {
public:
    using Action = std::function<void(Context&)>;

    void add(const CLI::App* command, Action action) { actions_[command] = std::move(action); }
    const Action* find(const CLI::App* command) const {
        const auto it = actions_.find(command);
        return it == actions_.end() ? nullptr : &it->second;
    }

private:
    std::map<const CLI::App*, Action> actions_;
};

void addInitCommand(CLI::App& app, Commands& commands);
void addHospitalCommand(CLI::App& app, Commands& commands);
void addListCommands(CLI::App& app, Commands& commands);
void addPayCommand(CLI::App& app, Commands& commands);
void addComputeCommand(CLI::App& app, Commands& commands);
void addTransmitCommand(CLI::App& app, Commands& commands);

// Commands that need the whole claim record (its Search and the posting calls).
void addShowCommand(CLI::App& app, Commands& commands);
void addPostCommand(CLI::App& app, Commands& commands);
void addBatchCommand(CLI::App& app, Commands& commands);
void addDemoCommand(CLI::App& app, Commands& commands);

}  // namespace cli
