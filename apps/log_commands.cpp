/*
 * Adds two subcommands to the command line and runs whichever was asked for against the event log
 * in a data folder. Parsing fills a shared options struct, which the run step then reads, so the
 * order is add, parse, run. One command prints events one by one as they are read; the other
 * gathers them into per-level figures first and prints a table at the end. Results go to one
 * stream and errors to another, and the return value is the process exit code.
 */
#include "apps/log_commands.hpp"

#include <fmt/format.h>

#include "engine/device/wall_clock.hpp"
#include "sdk/analytics/event_reader.hpp"
#include "sdk/analytics/event_text.hpp"
#include "sdk/analytics/level_funnel.hpp"

namespace findables {

namespace {

// "YYYY-MM-DDTHH:MM:SS" read as UTC, the way the table prints times.
std::optional<double> utc_seconds(const std::string& text) {
  const auto t = engine::parse_date_time(text);
  // Text that does not parse gives no value, which lets the caller tell it from a real time of
  // zero.
  if (!t) return std::nullopt;
  return static_cast<double>(t->time_since_epoch().count());
}

// Joins reasons and counts, such as "timeout 2, quit 1". A level without failures gives a dash, so
// the column is never blank.
std::string failures_text(const sdk::LevelFunnel& level) {
  std::string text;
  for (const auto& [reason, count] : level.failures)
    text += (text.empty() ? "" : ", ") + sdk::table_word(reason) + " " + std::to_string(count);
  return text.empty() ? "-" : text;
}

int print_events(const sdk::EventReader& reader, const LogCommands& c, std::ostream& out, std::ostream& err) {
  sdk::EventFilter filter{.service = c.service, .name = c.name, .newest = c.last};
  // Each entry ties a flag to its text and to the filter field it sets. The entries hold pointers,
  // so writing through them changes the filter itself.
  for (const auto& [flag, text, bound] : {std::tuple{"--from", &c.from, &filter.from},
                                          std::tuple{"--until", &c.until, &filter.until}}) {
    // A flag that was not given leaves its bound unset.
    if (text->empty()) continue;
    *bound = utc_seconds(*text);
    if (!*bound) {
      err << "findables events: " << flag << " wants a UTC time as YYYY-MM-DDTHH:MM:SS\n";
      return 2;
    }
  }
  // The heading is left out for JSON, so that each output line is an object. It comes after the
  // time checks, so a bad time prints no heading.
  if (!c.json) out << sdk::event_table_heading() << '\n';
  std::string error;
  // Events are written as they arrive, so rows printed before a read error stay in the output.
  const bool ok = reader.each(
      filter, [&](sdk::StoredEvent&& e) { out << (c.json ? sdk::event_json_line(e) : sdk::event_table_line(e)) << '\n'; },
      error);
  if (!ok) err << "findables events: the event log cannot be read: " << error << '\n';
  return ok ? 0 : 1;
}

int print_report(const sdk::EventReader& reader, const LogCommands& c, std::ostream& out, std::ostream& err) {
  sdk::FunnelBuilder funnel(c.service.empty() ? "bytebrew" : c.service);
  std::string error;
  // The filter is empty here: the builder was given the service and sees every event. Nothing is
  // printed until the whole log has been read, so a failed read leaves no partial table.
  if (!reader.each({}, [&funnel](sdk::StoredEvent&& e) { funnel.add(e); }, error)) {
    err << "findables report: the event log cannot be read: " << error << '\n';
    return 1;
  }
  // The column widths here and in the row format below must be changed together, or the table
  // loses its alignment.
  out << fmt::format("{:<24} {:>7} {:>9} {:>6} {:>9}  {:<28} {:>10} {:>9} {:>4}\n", "level", "starts", "completed",
                     "skips", "failures", "failures by reason", "median s", "power-ups", "ads");
  for (const sdk::LevelFunnel& level : funnel.levels()) {
    // There may be no median, in which case the row shows a dash.
    const auto median = level.median_completion_seconds();
    out << fmt::format("{:<24} {:>7} {:>9} {:>6} {:>9}  {:<28} {:>10} {:>9} {:>4}\n",
                       sdk::table_word(level.type) + " " + std::to_string(level.number), level.starts,
                       level.completions, level.skips, level.failure_count(), failures_text(level),
                       median ? fmt::format("{:.1f}", *median) : "-", level.power_ups, level.ads);
  }
  return 0;
}

}  // namespace

// CLI11 keeps references to these fields and writes them during parsing, so the struct must
// outlive the parse. Both subcommands share the folder and service fields.
void add_log_commands(CLI::App& cli, LogCommands& c) {
  c.events = cli.add_subcommand("events", "Print the analytics events a data folder's runs sent");
  c.events->add_option("--data-dir", c.data_dir, "The player's data folder")->required();
  c.events->add_option("--service", c.service, "Only this service (firebase, bytebrew, appsflyer, facebook)");
  c.events->add_option("--name", c.name, "Only events of this name");
  c.events->add_option("--from", c.from, "Only events sent at or after this UTC time (YYYY-MM-DDTHH:MM:SS)");
  c.events->add_option("--until", c.until, "Only events sent at or before this UTC time");
  c.events->add_option("--last", c.last, "Only the newest N events");
  c.events->add_flag("--json", c.json, "One JSON object a line instead of a table");

  c.report = cli.add_subcommand("report", "Print the per-level funnel of a data folder's analytics");
  c.report->add_option("--data-dir", c.data_dir, "The player's data folder")->required();
  c.report->add_option("--service", c.service, "The service whose events are counted (default bytebrew)");
}

std::optional<int> run_log_command(const LogCommands& c, std::ostream& out, std::ostream& err) {
  // The pointers are null until the commands have been added, hence the check before asking
  // whether they were parsed.
  const bool events = c.events && c.events->parsed();
  const bool report = c.report && c.report->parsed();
  // No value tells the caller to go on and start the game.
  if (!events && !report) return std::nullopt;
  std::string error;
  const auto reader = sdk::EventReader::open(c.data_dir, error);
  if (!reader) {
    err << "findables " << (events ? "events" : "report") << ": " << error << '\n';
    return 1;
  }
  // If both were parsed, events takes precedence.
  return events ? print_events(*reader, c, out, err) : print_report(*reader, c, out, err);
}

}  // namespace findables
