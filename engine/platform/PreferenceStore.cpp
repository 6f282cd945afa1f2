/*
 * Loads the whole preferences table into memory when a store is built, so reads never touch the
 * disk. Writes and deletions gather in pending_, which getString looks at before values_, making a
 * change visible at once though not yet stored. save replays pending_ in one transaction and folds
 * it into values_ only after the commit. One mutex per store guards both maps, and shared hands
 * out a single store tied to the current data folder.
 */
#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <memory>

#include "engine/core/Errors.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"

namespace kibo {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement, &sqlite3_finalize);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    // A folder that could not be created is not reported here; opening the file in it then fails
    // and gives the message.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        fail("opened");
    // A lock held by another connection is waited for up to 2000 milliseconds before a call
    // returns busy.
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("opened");
    Statement select = prepare(db_, "SELECT key, value FROM preferences");
    if (!select) fail("read");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto text = [&](int column) {
            // The text is fetched before its byte count, since SQLite may convert the value first.
            // Taking the length from the count keeps text with embedded zero bytes whole.
            const unsigned char* value = sqlite3_column_text(select.get(), column);
            return std::string(value ? reinterpret_cast<const char*>(value) : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(select.get(), column)));
        };
        values_[text(0)] = text(1);
    }
    if (step != SQLITE_DONE) fail("read");
}

PreferenceStore::~PreferenceStore() { sqlite3_close_v2(db_); }

// Used by the constructor, whose exception keeps the destructor from running, so the connection is
// closed here. The message is copied first because it belongs to the connection. sqlite3_close_v2
// also copes with a statement that is still alive and finishes closing once that is finalized.
void PreferenceStore::fail(const std::string& what) const {
    std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close_v2(db_);
    throw IOError("The preference store " + file_.string() + " could not be " + what + ": " + reason);
}

// A folder change destroys the old store, so a reference obtained earlier ends with it, and
// changes not saved by then are dropped.
PreferenceStore& PreferenceStore::shared() {
    static std::mutex mutex;
    static std::unique_ptr<PreferenceStore> store;
    std::lock_guard lock(mutex);
    std::filesystem::path file = Platform::get().dataFolder() / FILE_NAME;
    if (!store || store->file() != file) {
        // Emptied before opening, so a failed open leaves no store behind and the next call tries
        // again.
        store.reset();
        try {
            store = std::make_unique<PreferenceStore>(file);
        } catch (const IOError& error) {
            Console::error(error.what());
            throw;
        }
    }
    return *store;
}

bool PreferenceStore::hasKey(const std::string& key) const { return getString(key).has_value(); }

std::optional<std::string> PreferenceStore::getString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A pending deletion is found here as nullopt and returned as such, hiding the value that
    // values_ still holds.
    if (auto change = pending_.find(key); change != pending_.end()) return change->second;
    if (auto found = values_.find(key); found != values_.end()) return found->second;
    return std::nullopt;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    pending_[key] = value;
}

void PreferenceStore::deleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    pending_[key] = std::nullopt;
}

void PreferenceStore::save() {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    auto failed = [this] { return IOError("The preference store " + file_.string() + " could not be saved: " + sqlite3_errmsg(db_)); };
    // Takes the write lock at the start, so waiting for another writer happens before any row
    // changes. If this fails there is nothing to roll back.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) throw failed();
    Statement upsert = prepare(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    Statement remove = prepare(db_, "DELETE FROM preferences WHERE key = ?1");
    bool ok = upsert && remove;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_stmt* statement = it->second ? upsert.get() : remove.get();
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second)
            sqlite3_bind_text(statement, 2, it->second->data(), static_cast<int>(it->second->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (!ok || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Built before the rollback, which would replace the connection's error message.
        IOError error = failed();
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw error;
    }
    // Reached only after the commit. With a set to "1" and b deleted, values_ gains a = "1" and
    // loses b.
    for (auto& [key, value] : pending_) {
        if (value) values_[key] = *value;
        else values_.erase(key);
    }
    pending_.clear();
}

}  // namespace kibo
