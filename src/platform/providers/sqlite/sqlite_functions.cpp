/*
 * Supplies the SQL functions for dates, the current time and deliberate failure, and registers
 * them on a connection. The two date functions share reformatDate() and differ only in the output
 * form they pass to it. Results and errors go back through the SQLite context, never as C++
 * exceptions.
 */
#include "platform/providers/sqlite/sqlite_functions.hpp"

#include <ctime>
#include <exception>
#include <new>
#include <string>

#include <halvoran/platform/date.hpp>
#include <halvoran/platform/error.hpp>

namespace halvoran::db::sqlite {
namespace {

void resultText(sqlite3_context* context, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, since the string is usually a
    // temporary that is gone after this call.
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultError(sqlite3_context* context, const std::string& message) {
    sqlite3_result_error(context, message.data(), static_cast<int>(message.size()));
}

// A stored date (ISO text, short date text, or a number of days) in another text form;
// NULL stays NULL, and so does empty text.
template <class Format>
void reformatDate(sqlite3_context* context, sqlite3_value* value, const char* function,
                  Format format) {
    // SQLite calls this from C code, through which no exception may pass, so failures become SQL
    // errors here.
    try {
        switch (sqlite3_value_type(value)) {
            case SQLITE_NULL:
                sqlite3_result_null(context);
                return;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                // Numbers skip the parser: the value is taken directly as a count of days.
                resultText(context, format(Date(sqlite3_value_double(value))));
                return;
            default:
                break;
        }
        // sqlite3_value_text comes before sqlite3_value_bytes because it may convert the value,
        // and the length must be that of the converted text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const std::string text =
            bytes != nullptr
                ? std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                : std::string();
        if (text.empty()) {
            sqlite3_result_null(context);
            return;
        }
        // The inner handler still has the text at hand, so the message can quote it: halvo_date:
        // 'abc' is not a date.
        try {
            resultText(context, format(Date::parse(text)));
        } catch (const Error&) {
            resultError(context, std::string(function) + ": '" + text + "' is not a date");
        }
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        resultError(context, std::string(function) + ": " + e.what());
    }
}

void halvoDate(sqlite3_context* context, int, sqlite3_value** arguments) {
    reformatDate(context, arguments[0], "halvo_date", [](const Date& d) { return d.isoText(); });
}

void halvoShortDate(sqlite3_context* context, int, sqlite3_value** arguments) {
    reformatDate(context, arguments[0], "halvo_shortdate",
                 [](const Date& d) { return d.shortText(); });
}

// Refuses the call with the given message: the statement, and with it the call, fails.
void halvoFail(sqlite3_context* context, int, sqlite3_value** arguments) {
    // NULL has no text, so halvo_fail(NULL) fails with the message "refused".
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    resultError(context, bytes != nullptr ? std::string(bytes) : std::string("refused"));
}

void halvoNow(sqlite3_context* context, int, sqlite3_value**) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The format gives 19 characters and a terminating NUL, which fits; strftime returns 0 if it
    // does not.
    char text[32];
    if (localtime_r(&now, &local) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
        sqlite3_result_error(context, "halvo_now: the local time is not available", -1);
        return;
    }
    sqlite3_result_text(context, text, -1, SQLITE_TRANSIENT);
}

}  // namespace

int registerFunctions(sqlite3* db) {
    struct Function {
        const char* name;
        int arguments;
        int flags;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    // The date functions depend on their argument alone and are marked deterministic, which lets
    // SQLite reuse a result. halvo_now changes with the clock and must not carry that flag.
    const Function functions[] = {
        {"halvo_date", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &halvoDate},
        {"halvo_shortdate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &halvoShortDate},
        {"halvo_now", 0, SQLITE_UTF8, &halvoNow},
        {"halvo_fail", 1, SQLITE_UTF8, &halvoFail},
    };
    for (const auto& f : functions) {
        const int rc = sqlite3_create_function_v2(db, f.name, f.arguments, f.flags, nullptr, f.call,
                                                  nullptr, nullptr, nullptr);
        // The first failure ends the loop, and functions registered before it stay on the
        // connection.
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

}  // namespace halvoran::db::sqlite
