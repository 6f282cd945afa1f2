#pragma once
// A small persistent key-value document: a JSON object with optional defaults, written in full and
// encrypted to every storage layer on each Flush, and read back from the first layer whose copy is
// readable.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Data/IO/Common/ISaveFileIO.h"

namespace KiboUtils::Data {

class SaveFile {
public:
    using Layers = std::vector<std::shared_ptr<IO::Common::ISaveFileIO>>;

    // A value of the document by key. Reading a key that is only in the defaults copies the default
    // into the document; a key in neither reads as null and is added once a value is assigned.
    class Entry {
    public:
        Entry(SaveFile& file, std::string key) : file_(file), key_(std::move(key)) {}
        template <class V>
        Entry& operator=(V&& value) {
            file_.CurSaveFile[key_] = nlohmann::json(std::forward<V>(value));
            return *this;
        }
        const nlohmann::json& node() const;
        operator const nlohmann::json&() const { return node(); }
        template <class T>
        T get() const {
            return node().template get<T>();
        }
        bool is_null() const { return node().is_null(); }

    private:
        SaveFile& file_;
        std::string key_;
    };

    // The app's layers: the data-folder file, then the preference store.
    SaveFile(std::string folderName, std::string fName, bool encrypted, bool forceNew,
             const std::optional<nlohmann::json>& defaultValues, bool debug);
    SaveFile(Layers layers, std::string folderName, std::string fName, bool forceNew,
             const std::optional<nlohmann::json>& defaultValues, bool debug);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    static Layers DefaultLayers();

    Entry operator[](const std::string& key);
    bool HasFlag(const std::string& name) const { return CurSaveFile.contains(name); }
    void Flush();
    std::string ToString() const;

    bool IsNewSaveFile() const { return IsNewSaveFile_; }
    bool Encrypted() const { return true; }
    bool FileWriteDone() const { return FileWriteDone_; }
    std::optional<std::vector<std::string>> Flags() const;
    const nlohmann::json& Document() const { return CurSaveFile; }
    const std::string& Folder() const { return Folder_; }
    const std::string& Name() const { return Name_; }
    bool IsDebug() const { return IsDebug_; }

private:
    friend class Entry;
    void ReadOrCreate(bool forceNew);
    void Info(const std::string& text) const;
    void Warning(const std::string& text) const;

    Layers IOLayers;
    std::vector<kibo::SubscriptionId> subscriptions_;
    nlohmann::json DefaultValues;
    nlohmann::json CurSaveFile = nlohmann::json::object();
    std::string Folder_;
    std::string Name_;
    bool IsDebug_ = false;
    bool IsNewSaveFile_ = false;
    bool FileWriteDone_ = true;
};

}  // namespace KiboUtils::Data
