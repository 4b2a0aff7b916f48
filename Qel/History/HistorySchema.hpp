#pragma once
// The tables of the history database, and whether a file holds them; for its own use only.
#include <filesystem>
#include <string>

#include <SQLiteCpp/Database.h>

namespace qel::historyschema {

// The schema number this program writes; a file with a higher one is a newer version's.
constexpr int kVersion = 2;

struct Check {
  enum class Fit {
    ours,     // our tables (or none yet): ready for createTables
    newer,    // ours, from a newer version: not to be written
    foreign,  // tables of something else, or ours changed beyond use
    broken,   // ours, but damaged
  };
  Fit fit{};
  std::string why;  // for newer, foreign and broken: what was found
};

// Reads the file's tables without writing anything. Throws SQLite::Exception when the file
// can't be read (not a database, corrupt).
Check check(SQLite::Database& db);

// Checks the file as it was found, tables and pages, without writing to it or beside it: a
// damaged one is set aside exactly as it was, log and index included. What a log or journal
// beside it holds is read from a copy elsewhere, since SQLite rewrites a log's index when it
// reads the log. `asClosed`: the file is known to be as this program closed it, so only its
// tables are read, unless a log or journal lies beside it. Throws SQLite::Exception like check().
Check inspect(const std::filesystem::path& file, bool asClosed);

// Switches to the write-ahead log and creates what is missing.
void createTables(SQLite::Database& db);

}  // namespace qel::historyschema
