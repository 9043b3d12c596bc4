/*
 * Opens the settings database, checks it and reads its rows into memory. Open repeats OpenOnce,
 * which prepares the directory and the connection and lets Load check and read the file. Each try
 * reports an Attempt: damage moves the file aside once and starts fresh at once, while other
 * failures are retried after a pause until the deadline. Giving up, or failing to move a damaged
 * file, throws OpenError. A writable file comes back with its connection open, a read-only one
 * with its values alone.
 */
#include "engine/platform/SettingsFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace engine::SettingsFile {
namespace fs = std::filesystem;
namespace {
using Clock = std::chrono::steady_clock;
// How long an open that fails for a reason other than damage is retried.
constexpr auto kOpenPatience = std::chrono::seconds(2);
constexpr auto kRetryPause = std::chrono::milliseconds(100);
// SQLite's own wait for a lock, inside one try. Open looks at its deadline only between tries, so
// a blocked try can run past kOpenPatience.
constexpr int kBusyTimeoutMs = 2000;
// SQLite finds these files by name next to the database, so they have to be moved or removed along
// with it.
const char* const kSideSuffixes[] = {"-wal", "-shm"};

enum class Outcome { Ok, Damaged, Failed };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string cause;
};

// Appends to the whole name and keeps the extension: "a.db" becomes "a.db-wal".
fs::path Side(const fs::path& file, const char* suffix) {
  fs::path side = file;
  side += suffix;
  return side;
}

std::string SystemError(int error) { return std::strerror(error); }

// `access` for writing: 0, or the errno that denies it.
int WriteDenied(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0 ? 0 : errno; }

// Checked well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(const unsigned char* s, size_t n) {
  for (size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before its bytes are read.
    if (i + len > n) return false;
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    for (size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = cp << 6 | (s[i + k] & 0x3F);
    }
    // Smallest value that needs each length, indexed by len. C0 80 decodes to 0, below 0x80, so it
    // is overlong and refused.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// One row's value, checked against its kind.
SettingsStore::Stored ReadValue(sqlite3_stmt* row) {
  using Damaged = SettingsStore::Damaged;
  // Asked before the value is fetched: a conversion by a column getter would make the reported
  // type unreliable. Columns follow the SELECT in Load: key, kind, value.
  const int type = sqlite3_column_type(row, 2);
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return Damaged{"a row without a kind"};
  if (type == SQLITE_NULL) return Damaged{"NULL"};
  switch (sqlite3_column_int64(row, 1)) {
    case kInt: {
      if (type != SQLITE_INTEGER) return Damaged{"not an integer"};
      const int64_t v = sqlite3_column_int64(row, 2);
      // 2147483648 is reported as damaged rather than wrapped to a negative number.
      if (v < INT32_MIN || v > INT32_MAX) return Damaged{Cat(v, " is beyond 32 bits")};
      return static_cast<int32_t>(v);
    }
    case kFloat: {
      // A whole number stored as an integer is accepted as a float as well.
      if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return Damaged{"not a number"};
      const double v = sqlite3_column_double(row, 2);
      // Checked as a double first, because converting a value outside float's range is undefined.
      if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return Damaged{Cat(v, " is beyond a float")};
      return static_cast<float>(v);
    }
    case kText: {
      if (type != SQLITE_TEXT) return Damaged{"not a text"};
      const auto* text = sqlite3_column_text(row, 2);
      // Taken after the text call, so it counts the UTF-8 bytes; using it instead of strlen keeps
      // embedded zero bytes.
      const auto bytes = static_cast<size_t>(sqlite3_column_bytes(row, 2));
      if (!IsUtf8(text, bytes)) return Damaged{"a text that is not UTF-8"};
      return std::string(reinterpret_cast<const char*>(text), bytes);
    }
    default:
      return Damaged{"an unknown kind"};
  }
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Reads the message from the connection, so it has to run before the connection is closed.
Attempt Fail(sqlite3* db, int rc) { return {IsDamage(rc) ? Outcome::Damaged : Outcome::Failed, Cause(db)}; }

// PRAGMA quick_check, then every row.
Attempt Load(sqlite3* db, Opened& out) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
  // An intact file gives the single row "ok"; otherwise the first row describes a problem. A bad
  // verdict arrives as an ordinary row, not as an error code, which is why the text is compared.
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const bool ok = verdict && std::strcmp(verdict, "ok") == 0;
    // Copied because the verdict text belongs to the statement and goes with sqlite3_finalize.
    const std::string what = verdict ? verdict : "";
    sqlite3_finalize(s);
    if (!ok) return {Outcome::Damaged, "integrity check: " + what};
  } else {
    sqlite3_finalize(s);
    return Fail(db, rc);
  }
  rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &s, nullptr);
  if (rc != SQLITE_OK) {
    // A read-only file that never held a value has no table.
    const bool noTable = out.readOnly && std::strstr(sqlite3_errmsg(db), "no such table");
    return noTable ? Attempt{} : Fail(db, rc);
  }
  // A bad value does not fail the file: it is stored as Damaged under its key, and the other rows
  // still load.
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (key) out.values[key] = ReadValue(s);
  }
  sqlite3_finalize(s);
  return rc == SQLITE_DONE ? Attempt{} : Fail(db, rc);
}

// These three characters have a meaning in a URI and must be escaped to stay part of the path:
// "a#1.db" becomes "file:a%231.db".
std::string UriPath(const fs::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      uri += buf;
    } else {
      uri += c;
    }
  }
  return uri;
}

// A missing log sets ec and counts as empty.
bool WalHasContent(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(Side(file, "-wal"), ec);
  return !ec && size > 0;
}

// A side file left without write permission (by a run on a read-only record) would make every
// write fail: it gets the record file's permissions back.
Attempt RestoreSidePermissions(const fs::path& file) {
  // No record yet means there are no permissions to copy.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  // Only EACCES leads to a chmod; a side file that does not exist gives ENOENT and is passed over.
  for (const char* suffix : kSideSuffixes) {
    const fs::path side = Side(file, suffix);
    if (WriteDenied(side) == EACCES && ::chmod(side.c_str(), st.st_mode & 07777) != 0)
      return {Outcome::Failed, Cat(side.string(), " is not writable (", SystemError(errno), ")")};
  }
  return {};
}

// One try at opening `file`; on failure, what this try created is removed again.
Attempt OpenOnce(const fs::path& file, Opened& out) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Also reports a directory that create_directories could not make, since its own error is not
  // looked at.
  if (const int denied = WriteDenied(dir))
    return {Outcome::Failed,
            Cat("cannot write to the directory ", dir.string(), " (", SystemError(denied), ")")};
  // Noted before SQLite opens anything, so the cleanup below can tell this try's files from older
  // ones. The order matches paths.
  bool existed[3] = {fs::exists(file, ec), fs::exists(Side(file, "-wal"), ec),
                     fs::exists(Side(file, "-shm"), ec)};
  // A missing file is not read-only: it is about to be created.
  out.readOnly = existed[0] && WriteDenied(file) != 0;
  if (!out.readOnly)
    if (Attempt a = RestoreSidePermissions(file); a.outcome != Outcome::Ok) return a;

  sqlite3* db = nullptr;
  int rc;
  // An immutable open ignores the write-ahead log. When the log has content, plain mode=ro is used
  // so that its committed values are read too.
  if (out.readOnly) {
    // Immutable when the log is empty: then SQLite creates no side files next to the record.
    const std::string uri = UriPath(file) + (WalHasContent(file) ? "?mode=ro" : "?mode=ro&immutable=1");
    rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  } else {
    rc = sqlite3_open_v2(file.c_str(), &db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  }
  Attempt a;
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which supplies the message here and has to be
    // closed below.
    a = Fail(db, rc);
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!out.readOnly) {
      // Named so that the text outlives the loop, which only holds its pointer.
      const std::string limit = Cat("PRAGMA journal_size_limit=", kJournalSizeLimit);
      // Run in order up to the first failure, whose code stays in rc. WAL with synchronous=FULL
      // syncs the log at each commit, so a committed change survives a power loss.
      for (const char* sql :
           {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", limit.c_str(),
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
            "NOT NULL, value)"}) {
        if ((rc = Exec(db, sql)) != SQLITE_OK) break;
      }
      a = rc == SQLITE_OK ? Attempt{} : Fail(db, rc);
    }
    if (a.outcome == Outcome::Ok) a = Load(db, out);
  }
  // A read-only file's values are already in out, so its connection has no further use. Closing
  // comes before the removal below, while the files are no longer open here.
  if (a.outcome != Outcome::Ok || out.readOnly) {
    sqlite3_close(db);
    db = nullptr;
  }
  // Whatever this try created goes again: on failure all of it, for a read-only record the
  // side files (the record itself stays as it was).
  const fs::path paths[3] = {file, Side(file, "-wal"), Side(file, "-shm")};
  for (int i = out.readOnly ? 1 : 0; i < 3; ++i)
    if (!existed[i] && (a.outcome != Outcome::Ok || out.readOnly)) fs::remove(paths[i], ec);
  if (a.outcome != Outcome::Ok) out.values.clear();
  out.db = db;
  return a;
}

// Renames the damaged file and its side files to <file>.damaged-<time>; the target, or an error.
fs::path MoveAside(const fs::path& file) {
  std::error_code ec;
  const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path target = file;
  target += ".damaged-" + stamp;
  // Two moves within one second would share a name, and rename replaces an existing file. A
  // counter is added until the name is free: -1, then -2.
  for (int n = 1; fs::exists(target, ec); ++n) {
    target = file;
    target += ".damaged-" + stamp + "-" + std::to_string(n);
  }
  // The main file goes first: if that fails, nothing has been moved when the error is thrown.
  fs::rename(file, target, ec);
  if (ec)
    throw SettingsStore::OpenError(
        Cat("cannot open ", file.string(), ": it is damaged and cannot be moved aside (", ec.message(), ")"));
  // The suffix goes after the new name, so the kept database and its log still match, and the
  // fresh file does not meet the old log.
  for (const char* suffix : kSideSuffixes)
    if (fs::exists(Side(file, suffix), ec)) fs::rename(Side(file, suffix), Side(target, suffix), ec);
  return target;
}
}  // namespace

bool IsDamage(int resultCode) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = resultCode & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Cause(sqlite3* db) {
  // sqlite3_open_v2 leaves a null handle only when it cannot allocate one.
  if (!db) return "out of memory";
  std::string cause = sqlite3_errmsg(db);
  if (const int sys = sqlite3_system_errno(db)) cause += " (" + SystemError(sys) + ")";
  return cause;
}

Opened Open(const fs::path& file) {
  // A steady clock, so setting the system time neither shortens nor prolongs the retries.
  const auto deadline = Clock::now() + kOpenPatience;
  std::optional<fs::path> movedAside;
  for (;;) {
    Opened out;
    const Attempt a = OpenOnce(file, out);
    if (a.outcome == Outcome::Ok) {
      out.movedAside = movedAside;
      return out;
    }
    // Moves aside at most once per call; a second damage report is treated like any other failure,
    // so it cannot pile up renamed files.
    if (a.outcome == Outcome::Damaged && !movedAside) {
      movedAside = MoveAside(file);
      Log::Error(Cat("settings: ", file.string(), " is damaged (", a.cause, "); kept as ",
                     movedAside->string(), ", starting fresh"));
      continue;
    }
    // Tested after a try, so at least one try is made however long it takes.
    if (Clock::now() >= deadline)
      throw SettingsStore::OpenError(Cat("cannot open ", file.string(), ": ", a.cause));
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace engine::SettingsFile
