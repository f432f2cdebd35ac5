// The SQL functions that procedure bodies may use, registered on every connection:
//   halvo_date(text)  the ISO-8601 text of a short date ('3/9/2011 1:30:00 PM') or an ISO date;
//                     NULL or '' gives NULL; a text that is not a date is an SQL error
//   halvo_shortdate(x) the short date text of a stored date ('3/9/2011'); NULL gives NULL
//   halvo_now()       the current local time, "yyyy-mm-dd hh:mm:ss"
//   halvo_fail(text)  fails the statement, and so the call, with the text as its message
#pragma once

#include <sqlite3.h>

namespace halvoran::db::sqlite {

// SQLITE_OK, or the engine's code when a function could not be registered.
int registerFunctions(sqlite3* db);

}  // namespace halvoran::db::sqlite
