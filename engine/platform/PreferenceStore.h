#pragma once
// The persistent key-value preference store: string values, kept in memory and written to disk only
// by an explicit save. It lives in an SQLite database in the data folder; a save is one transaction,
// so a crash leaves either the old or the new values.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace kibo {

class PreferenceStore {
public:
    // Opens (creating when missing) the store file; raises IOError when it cannot be opened or read.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The store of the current data folder ("preferences.sqlite"), reopened when the folder changes.
    // Raises IOError when it cannot be opened; the next call tries again.
    static PreferenceStore& shared();
    static constexpr const char* FILE_NAME = "preferences.sqlite";

    bool hasKey(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    // Writes the changes since the last save; raises IOError when that fails (the changes stay pending).
    void save();

    const std::filesystem::path& file() const { return file_; }

private:
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::optional<std::string>> pending_;  // nullopt: deleted
};

}  // namespace kibo
