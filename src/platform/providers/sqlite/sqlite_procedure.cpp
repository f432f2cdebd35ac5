/*
 * Holds one stored procedure: its declared parameters and its body, whose statements are prepared
 * one at a time as they are asked for. The constructor checks the declaration, statement()
 * compiles the body up to the wanted index and records which parameter fills each slot, and bind()
 * uses that record. A statement must therefore be fetched before it is bound. Mistakes in the
 * definition are thrown as errors that name the procedure.
 */
#include "platform/providers/sqlite/sqlite_procedure.hpp"

#include <climits>
#include <utility>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/sqlite/sqlite_error.hpp"

namespace halvoran::db::sqlite {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// ASCII letters, digits and '_', with no digit in front: "a2" passes, "2a" does not.
bool isIdentifier(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

Error definitionError(const std::string& procedure, const std::string& what) {
    return Error(errc::EngineError, kSource, "Procedure " + procedure + " " + what);
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out.empty() ? "no parameters" : out;
}

}  // namespace

// Gives names one form with a leading '@', so "strIdNum" and "@strIdNum" mean the same parameter.
std::string parameterName(std::string_view name) {
    if (!name.empty() && name.front() == '@') return std::string(name);
    return "@" + std::string(name);
}

Procedure::Procedure(std::string name, std::string parametersText, std::string body)
    : name_(std::move(name)), parametersText_(std::move(parametersText)), body_(std::move(body)) {
    // Blank text declares no parameters; without this exit the loop would refuse it as an empty
    // name.
    if (trimmed(parametersText_).empty()) return;
    std::string_view rest = parametersText_;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a comma, substr(0, npos) takes all that is left. "@strIdNum, intCount" gives
        // "@strIdNum" and then "@intCount", while a trailing comma leaves an empty item and is
        // refused.
        const std::string_view item = trimmed(rest.substr(0, comma));
        if (item.empty()) {
            throw definitionError(
                name_, "declares an empty parameter name in \"" + parametersText_ + "\"");
        }
        const std::string declared = parameterName(item);
        if (!isIdentifier(std::string_view(declared).substr(1))) {
            throw definitionError(name_, "declares the parameter \"" + std::string(item) +
                                             "\", which is not a name like @strIdNum");
        }
        // Looks only at the parameters stored so far, so it must run before push_back; names that
        // differ just in case count as the same.
        if (parameterIndex(declared)) {
            throw definitionError(name_, "declares the parameter " + declared + " twice");
        }
        parameters_.push_back(declared);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

std::optional<std::size_t> Procedure::parameterIndex(std::string_view name) const {
    for (std::size_t k = 0; k < parameters_.size(); ++k) {
        if (equalIgnoringCase(parameters_[k], name)) return k;
    }
    return std::nullopt;
}

// Gives, for each slot of the statement, the index of the declared parameter that fills it. With
// "@a,@b" declared, a statement that uses @b and then @a gives {1, 0}.
std::vector<std::size_t> Procedure::mapSlots(sqlite3_stmt* statement) const {
    const int count = sqlite3_bind_parameter_count(statement);
    std::vector<std::size_t> slots;
    slots.reserve(static_cast<std::size_t>(count));
    // SQLite numbers its slots from 1, while the vector starts at 0.
    for (int slot = 1; slot <= count; ++slot) {
        const char* name = sqlite3_bind_parameter_name(statement, slot);
        if (name == nullptr) {
            throw definitionError(name_,
                                  "uses a parameter without a name; its parameters are "
                                  "named like @strIdNum (it declares " +
                                      joined(parameters_) + ")");
        }
        // The prefix is part of the name, so ":strIdNum" does not match a declared "@strIdNum".
        const auto index = parameterIndex(name);
        if (!index) {
            throw definitionError(name_, "uses the parameter " + std::string(name) +
                                             ", which it does not declare (it declares " +
                                             joined(parameters_) + ")");
        }
        slots.push_back(*index);
    }
    return slots;
}

// Returns nullptr once the body has no statement at that index, which is how a caller finds the
// end. The Procedure keeps ownership of the returned statement.
sqlite3_stmt* Procedure::statement(sqlite3* db, std::size_t index) {
    while (index >= statements_.size()) {
        if (unprepared_ >= body_.size()) return nullptr;
        const char* start = body_.data() + unprepared_;
        const std::size_t length = body_.size() - unprepared_;
        // sqlite3_prepare_v3 takes the length as an int.
        if (length > static_cast<std::size_t>(INT_MAX)) {
            throw definitionError(name_, "has a body too long to prepare");
        }
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // Compiles only the first statement at `start` and sets `tail` behind it. The persistent
        // flag tells SQLite that the statement will be kept for long.
        const int rc = sqlite3_prepare_v3(db, start, static_cast<int>(length),
                                          SQLITE_PREPARE_PERSISTENT, &raw, &tail);
        StatementHandle handle(raw);
        if (rc != SQLITE_OK) throw engineError(db, rc, name_);
        // If `tail` has not moved, the rest counts as consumed, so the loop always comes to an
        // end.
        const std::size_t next = tail != nullptr && tail > start
                                     ? static_cast<std::size_t>(tail - body_.data())
                                     : body_.size();
        // A stretch of only blanks or comments compiles to no statement; it is passed over and
        // takes no index.
        if (handle) {
            auto slots = mapSlots(handle.get());
            statements_.push_back(Statement{std::move(handle), std::move(slots)});
        }
        // Moved on only after the statement is stored, so a failed attempt starts at the same
        // place next time and `statements_` has no gaps.
        unprepared_ = next;
    }
    return statements_[index].handle.get();
}

// `values` follows the order of the declared parameters, and slotParameters picks the one for each
// slot, so a parameter may serve several statements or none.
void Procedure::bind(sqlite3* db, std::size_t index,
                     const std::vector<const std::string*>& values) {
    Statement& statement = statements_.at(index);
    for (std::size_t slot = 0; slot < statement.slotParameters.size(); ++slot) {
        const std::string& value = *values.at(statement.slotParameters[slot]);
        // SQLITE_STATIC means no copy is made: the strings must stay unchanged until the bindings
        // are cleared or replaced. An empty string is bound as empty text, not as NULL, because
        // data() is not a null pointer.
        const int rc = sqlite3_bind_text64(statement.handle.get(), static_cast<int>(slot + 1),
                                           value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc != SQLITE_OK) throw engineError(db, rc, name_);
    }
}

}  // namespace halvoran::db::sqlite
