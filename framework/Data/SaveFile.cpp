/*
 * Keeps a JSON document in memory, loaded from the first storage layer that yields a readable copy
 * or else started from the defaults. Entry reads and assigns values in that memory only; nothing
 * reaches storage until Flush writes the whole document to each layer. The layers report the
 * outcome through events, which the constructor subscribes to before ReadOrCreate, since that may
 * already flush.
 */
#include "framework/Data/SaveFile.h"

#include "engine/platform/Console.h"
#include "framework/Common/Logging/CommonTags.h"
#include "framework/Common/Logging/KIBOLogger.h"
#include "framework/Data/IO/AndroidSaveFileIO.h"
#include "framework/Data/IO/FallbackSaveFileIO.h"
#include "framework/Data/SaveFileDocument.h"

namespace KiboUtils::Data {

using Common::Logging::CommonTags;
using Common::Logging::KIBOLogger;

// Although const, this can change the document: for a loaded file without key "a" and a default of
// 1, reading "a" makes HasFlag("a") true, and the next Flush stores it. A key found nowhere gives
// the shared null and adds nothing.
const nlohmann::json& SaveFile::Entry::node() const {
    static const nlohmann::json missing;
    auto found = file_.CurSaveFile.find(key_);
    if (found != file_.CurSaveFile.end()) return *found;
    auto fallback = file_.DefaultValues.find(key_);
    if (fallback != file_.DefaultValues.end()) return file_.CurSaveFile[key_] = *fallback;
    return missing;
}

SaveFile::Layers SaveFile::DefaultLayers() {
    // The order is the reading priority, as ReadOrCreate stops at the first readable copy.
    return {std::make_shared<IO::AndroidSaveFileIO>(), std::make_shared<IO::FallbackSaveFileIO>()};
}

// The unnamed flag has no effect: Flush and ReadOrCreate both ask the layers for encryption.
SaveFile::SaveFile(std::string folderName, std::string fName, bool, bool forceNew,
                   const std::optional<nlohmann::json>& defaultValues, bool debug)
    : SaveFile(DefaultLayers(), std::move(folderName), std::move(fName), forceNew, defaultValues, debug) {}

SaveFile::SaveFile(Layers layers, std::string folderName, std::string fName, bool forceNew,
                   const std::optional<nlohmann::json>& defaultValues, bool debug)
    : IOLayers(std::move(layers)),
      DefaultValues(defaultValues && defaultValues->is_object() ? *defaultValues : nlohmann::json::object()),
      Folder_(std::move(folderName)),
      Name_(std::move(fName)),
      IsDebug_(debug) {
    // One layer's report is enough to set FileWriteDone_, even a failed one; it does not mean that
    // all layers have finished.
    for (const auto& layer : IOLayers)
        subscriptions_.push_back(layer->AddFileWriteCompelte([this](bool success) {
            if (!success) Warning("Failed to write data: " + ToString());
            FileWriteDone_ = true;
        }));
    ReadOrCreate(forceNew);
}

SaveFile::~SaveFile() {
    // Layers are shared and may outlive this object, while the handlers capture `this`. Ids were
    // pushed in layer order, so index i matches in both lists.
    for (std::size_t i = 0; i < IOLayers.size() && i < subscriptions_.size(); ++i)
        IOLayers[i]->RemoveFileWriteCompelte(subscriptions_[i]);
}

void SaveFile::Info(const std::string& text) const {
    if (IsDebug_) KIBOLogger::Log(text, CommonTags::FILE_TAG);
    else kibo::Console::log(text);
}

void SaveFile::Warning(const std::string& text) const {
    if (IsDebug_) KIBOLogger::LogWarning(text, CommonTags::FILE_TAG);
    else kibo::Console::warning(text);
}

void SaveFile::ReadOrCreate(bool forceNew) {
    if (!forceNew) {
        bool anyCopy = false;
        for (const auto& layer : IOLayers) {
            if (!layer->SaveFileExists(Folder_, Name_)) continue;
            anyCopy = true;
            try {
                // Valid JSON that is not an object is no document of ours.
                std::optional<nlohmann::json> document = ParseSaveFileDocument(layer->ReadFile(Folder_, Name_, true));
                if (!document) throw kibo::FormatError("Could not parse data");
                // The first readable copy wins and later layers are not compared. Defaults are not
                // merged in here; node() adds them key by key on reading.
                CurSaveFile = std::move(*document);
                IsNewSaveFile_ = false;
                return;
            } catch (const std::exception&) {
                Warning("Failed to read SaveFile " + Name_ + " using " + layer->Name() + ".");
            }
        }
        if (anyCopy) Warning("Failed to read SaveFile " + Name_ + " using any available method. Will create new file!");
    }
    // Reached when forceNew is set, no copy exists or none could be read. The Flush below writes
    // the defaults to the layers at once, replacing what they held under this name.
    CurSaveFile = DefaultValues;
    IsNewSaveFile_ = true;
    Flush();
}

SaveFile::Entry SaveFile::operator[](const std::string& key) { return Entry(*this, key); }

void SaveFile::Flush() {
    Info("Flushing save file " + Name_);
    // Cleared before the loop, because a layer may report completion from inside WriteFile.
    FileWriteDone_ = false;
    std::string text = CurSaveFile.dump();
    for (const auto& layer : IOLayers) {
        // Each layer has its own try, so one that raises does not keep the next from being
        // written.
        try {
            layer->WriteFile(Folder_, Name_, text, true);
        } catch (const std::exception&) {
            Warning("Failed to write SaveFile " + Name_ + " using " + layer->Name() + ".");
        }
    }
}

std::optional<std::vector<std::string>> SaveFile::Flags() const {
    if (!CurSaveFile.is_object()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& item : CurSaveFile.items()) keys.push_back(item.key());
    return keys;
}

std::string SaveFile::ToString() const {
    if (CurSaveFile.is_null()) return Name_ + " - null";
    return Name_ + " - " + CurSaveFile.dump();
}

}  // namespace KiboUtils::Data
