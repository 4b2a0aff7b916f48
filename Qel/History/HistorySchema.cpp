#include "Qel/History/HistorySchema.hpp"

#include <stdlib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "Qel/History/HistorySql.hpp"
#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel::historyschema {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS buckets (day TEXT NOT NULL, slot INTEGER NOT NULL, cpu REAL NOT NULL, "
    "mem REAL NOT NULL, pressure REAL NOT NULL, peak REAL NOT NULL, top TEXT NOT NULL, top_cpu REAL NOT NULL, "
    "samples INTEGER NOT NULL, PRIMARY KEY (day, slot))",
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, day TEXT NOT NULL, "
    "slot INTEGER NOT NULL, is_memory INTEGER NOT NULL, title TEXT NOT NULL, detail TEXT NOT NULL, "
    "created REAL NOT NULL, facts TEXT)",
    "CREATE INDEX IF NOT EXISTS events_day ON events(day)",
    "CREATE TABLE IF NOT EXISTS baseline (slot INTEGER PRIMARY KEY, cpu REAL NOT NULL, days INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS app_hours (day TEXT NOT NULL, hour INTEGER NOT NULL, app TEXT NOT NULL, "
    "name TEXT NOT NULL, cpu REAL NOT NULL, mem REAL NOT NULL, energy REAL NOT NULL, samples INTEGER NOT NULL, "
    "version TEXT NOT NULL, PRIMARY KEY (day, hour, app))",
    "CREATE INDEX IF NOT EXISTS app_hours_app ON app_hours(app)",
    "CREATE TABLE IF NOT EXISTS marks (id INTEGER PRIMARY KEY AUTOINCREMENT, day TEXT NOT NULL, "
    "slot INTEGER NOT NULL, at REAL NOT NULL, kind TEXT NOT NULL, arg TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS marks_day ON marks(day)",
    "CREATE TABLE IF NOT EXISTS stretches (began REAL PRIMARY KEY, ended REAL NOT NULL, name TEXT NOT NULL, "
    "peak REAL NOT NULL, average REAL NOT NULL, wh REAL NOT NULL, ratio REAL NOT NULL, top TEXT NOT NULL, "
    "series TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sleeps (began REAL PRIMARY KEY, ended REAL NOT NULL, charge0 INTEGER NOT NULL, "
    "charge1 INTEGER NOT NULL, battery INTEGER NOT NULL, wakes TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

// Columns added since the first schema, each with the schema number that brought it. An older
// file gets them when it is opened; its rows hold NULL there.
struct AddedColumn {
  int version;
  const char* table;
  const char* column;
  const char* sql;
};
constexpr AddedColumn kAdded[] = {
    {2, "events", "facts", "ALTER TABLE events ADD COLUMN facts TEXT"},
};

using Columns = std::map<std::string, std::vector<std::string>>;

// Every table's column names in order, sqlite's own tables left out.
Columns columnsOf(SQLite::Database& db) {
  Columns out;
  SQLite::Statement st(db,
                       "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                       "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, p.cid");
  while (st.executeStep()) out[st.getColumn(0).getString()].push_back(st.getColumn(1).getString());
  return out;
}

const Columns& ourColumns() {
  static const Columns columns = [] {
    // Read inside a transaction that is never committed: nothing of it is ever written.
    SQLite::Database scratch(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    scratch.exec("BEGIN");
    for (const char* sql : kSchema) scratch.exec(sql);
    Columns out = columnsOf(scratch);
    scratch.exec("ROLLBACK");
    return out;
  }();
  return columns;
}

// A table's columns as a file of schema `version` holds them.
std::vector<std::string> columnsAt(const std::string& table, std::int64_t version) {
  std::vector<std::string> out = ourColumns().at(table);
  for (const auto& added : kAdded)
    if (added.version > version && table == added.table) std::erase(out, std::string(added.column));
  return out;
}

// A log or rollback journal beside the file that holds something: SQLite would apply it.
bool pendingBeside(const fs::path& file) {
  for (const char* companion : {"-wal", "-journal"}) {
    std::error_code ec;
    const fs::path path = file.string() + companion;
    if (fs::is_regular_file(fs::symlink_status(path, ec)) && fs::file_size(path, ec) > 0 && !ec) return true;
  }
  return false;
}

// The file with its log or journal, copied into a private folder removed with it.
class ScratchCopy {
 public:
  explicit ScratchCopy(const fs::path& file) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "qel-history-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return;
    folder_ = pattern;
    for (const char* companion : {"", "-wal", "-journal"}) {
      const fs::path from = file.string() + companion;
      if (!fs::is_regular_file(fs::symlink_status(from, ec))) continue;
      if (!fs::copy_file(from, folder_ / (file.filename().string() + companion), ec)) return;
    }
    copy_ = folder_ / file.filename();
  }
  ~ScratchCopy() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  // Absent when the copy could not be made (no room, no temporary folder).
  const std::optional<fs::path>& copy() const { return copy_; }

 private:
  fs::path folder_;
  std::optional<fs::path> copy_;
};

// The file read as it lies on disk: no lock, no log, no index, nothing written.
std::string untouchedUri(const fs::path& file) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

Check check(SQLite::Database& db) {
  using Fit = Check::Fit;
  const Columns found = columnsOf(db);
  if (found.empty()) return {Fit::ours, {}};
  // Every file this program made got its schema number with its first tables.
  if (!found.contains("meta") || found.at("meta") != ourColumns().at("meta"))
    return {Fit::foreign, "the file holds tables of another program"};
  const auto number = historysql::metaValue(db, "schema");
  const auto version = number ? parseI64(*number) : std::nullopt;
  if (!version) return {Fit::foreign, "the file has no schema number"};
  if (*version > kVersion) return {Fit::newer, "schema " + std::to_string(*version)};
  for (const auto& [table, columns] : ourColumns())
    if (const auto it = found.find(table);
        it != found.end() && it->second != columns && it->second != columnsAt(table, *version))
      return {Fit::foreign, "the table " + table + " has other columns"};
  return {Fit::ours, {}};
}

Check inspect(const fs::path& file, bool asClosed) {
  const bool pending = pendingBeside(file);
  std::optional<ScratchCopy> scratch;
  if (pending) scratch.emplace(file);
  // Without a copy the file alone is read: what its log would add is not seen.
  SQLite::Database db = scratch && scratch->copy()
                            ? SQLite::Database(*scratch->copy(), SQLite::OPEN_READONLY)
                            : SQLite::Database(untouchedUri(file), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
  Check found = check(db);
  if (found.fit != Check::Fit::ours || (asClosed && !pending)) return found;
  // Every page of every table, read once: damage anywhere shows before anything is written.
  SQLite::Statement st(db, "PRAGMA quick_check(1)");
  if (st.executeStep())
    if (std::string verdict = st.getColumn(0).getString(); verdict != "ok")
      return {Check::Fit::broken, "the file is damaged: " + verdict};
  return found;
}

void createTables(SQLite::Database& db) {
  db.exec("PRAGMA journal_mode=WAL");
  db.exec("PRAGMA synchronous=NORMAL");
  SQLite::Transaction tx(db);
  for (const char* sql : kSchema) db.exec(sql);
  // An older file gains the columns added since, in the same transaction as its new number.
  const Columns have = columnsOf(db);
  for (const auto& added : kAdded) {
    const auto& columns = have.at(added.table);
    if (std::find(columns.begin(), columns.end(), added.column) == columns.end()) db.exec(added.sql);
  }
  const auto number = historysql::metaValue(db, "schema");
  const auto version = number ? parseI64(*number) : std::nullopt;
  if (!version || *version < kVersion) historysql::setMeta(db, "schema", std::to_string(kVersion));
  tx.commit();
}

}  // namespace qel::historyschema
