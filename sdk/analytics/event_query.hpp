#pragma once
// The one query behind every reader of the event log: filtered, in send order, each event's
// parameters decoded with their types.

#include <sqlite3.h>

#include <functional>
#include <string>

#include "sdk/analytics/stored_event.hpp"

namespace sdk {

// Calls `each` for every matching event in send order; false with `error` set when the log
// cannot be read.
bool query_events(sqlite3* db, const EventFilter& filter, const std::function<void(StoredEvent&&)>& each,
                  std::string& error);

// The parameters document of one event, as stored; a document that is not a flat object of
// names decodes to no parameters.
std::vector<StoredParam> decode_params(const std::string& document);

}  // namespace sdk
