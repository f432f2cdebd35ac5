/*
 * Replaces the database with a per-thread script that a test fills beforehand. Opening a
 * "Scripted" connection yields a session that turns its request into one call text and hands it to
 * respond(), which records it and then throws or returns what was prepared for it. SetUp has to
 * run before a test opens a connection, because it registers the provider and empties the script.
 */
#include "support/scripted_provider.hpp"

#include "frame/mod_halvoran.hpp"

namespace halvoran::testing {
namespace {

class ScriptedSession : public db::Session {
public:
    db::Table execute(const std::string& callText) override {
        return Script::current().respond(callText);
    }
    db::Table executeProcedure(const std::string& procedure,
                               const std::vector<db::NamedArgument>& arguments) override {
        // Gives text such as "P @a='x', @b='y'", with the values left unescaped.
        std::string text = procedure;
        for (size_t i = 0; i < arguments.size(); ++i)
            text += (i ? ", " : " ") + arguments[i].name + "='" + arguments[i].value + "'";
        return Script::current().respond(text);
    }
    void setCommandTimeout(int) override {}
};

std::string procedureOf(const std::string& callText) {
    // Cutting at the space first keeps dots inside arguments out of the search:
    // "Halvoran..Halvo_ChargesInfo 'A7','1'" gives "Halvo_ChargesInfo".
    auto name = callText.substr(0, callText.find(' '));
    const auto dots = name.find("..");
    return dots == std::string::npos ? name : name.substr(dots + 2);
}

}  // namespace

db::Table table(std::vector<std::string> columns, std::vector<std::vector<Variant>> rows) {
    return db::Table{std::move(columns), std::move(rows)};
}

Script& Script::current() {
    thread_local Script script;
    return script;
}

void Script::install() {
    db::registerProvider("Scripted", [](const db::ConnectionString&) {
        auto& s = Script::current();
        // Counted before the failure check, so failed opens count too.
        ++s.opens;
        if (auto failure = s.takeOpenFailure()) throw *failure;
        return std::unique_ptr<db::Session>(std::make_unique<ScriptedSession>());
    });
}

void Script::reset() {
    answers_.clear();
    calls_.clear();
    openFailure_.reset();
    opens = 0;
}

void Script::answer(const std::string& key, db::Table rows) {
    answers_[key].tables.push_back(std::move(rows));
}

void Script::fail(const std::string& key, Error error) {
    answers_[key].error = std::move(error);
}

void Script::failOpen(Error error) {
    openFailure_ = std::move(error);
}

std::optional<Error> Script::takeOpenFailure() {
    auto f = std::move(openFailure_);
    // A moved-from optional still holds a value, so without this reset later opens would fail as
    // well.
    openFailure_.reset();
    return f;
}

std::vector<std::string> Script::callsTo(const std::string& procedure) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (procedureOf(c) == procedure) out.push_back(c);
    return out;
}

db::Table Script::respond(const std::string& callText) {
    calls_.push_back(callText);
    auto it = answers_.find(callText);
    if (it == answers_.end()) it = answers_.find(procedureOf(callText));
    if (it == answers_.end()) return {};
    auto& a = it->second;
    // An error outranks tables under the same key and stays until reset().
    if (a.error) throw *a.error;
    if (a.tables.empty()) return {};
    // Two tables T1 and T2 answer three calls as T1, T2, T2.
    const auto& t = a.tables[std::min(a.next, a.tables.size() - 1)];
    ++a.next;
    return t;
}

void ScriptedTest::SetUp() {
    Script::install();
    Script::current().reset();
    modHalvoran::closeAll();
}

void ScriptedTest::TearDown() {
    modHalvoran::closeAll();
}

}  // namespace halvoran::testing
