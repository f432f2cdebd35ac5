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
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultError(sqlite3_context* context, const std::string& message) {
    sqlite3_result_error(context, message.data(), static_cast<int>(message.size()));
}

// A number is taken as days, as a DATE column holding a number is read.
void halvoDate(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_value* value = arguments[0];
    try {
        switch (sqlite3_value_type(value)) {
            case SQLITE_NULL:
                sqlite3_result_null(context);
                return;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                resultText(context, Date(sqlite3_value_double(value)).isoText());
                return;
            default:
                break;
        }
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const std::string text =
            bytes != nullptr
                ? std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                : std::string();
        if (text.empty()) {
            sqlite3_result_null(context);
            return;
        }
        try {
            resultText(context, Date::parse(text).isoText());
        } catch (const Error&) {
            resultError(context, "halvo_date: '" + text + "' is not a date");
        }
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        resultError(context, std::string("halvo_date: ") + e.what());
    }
}

void halvoNow(sqlite3_context* context, int, sqlite3_value**) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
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
    int rc = sqlite3_create_function_v2(db, "halvo_date", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                        nullptr, &halvoDate, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_create_function_v2(db, "halvo_now", 0, SQLITE_UTF8, nullptr, &halvoNow, nullptr,
                                      nullptr, nullptr);
}

}  // namespace halvoran::db::sqlite
