#pragma once
// State of one scene or template file while it is read: names the place of every problem, and defers
// references until every object of the file exists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace kibo {

class SceneObject;

// A file that cannot be read as scene data; the message names the file, object and field.
class SceneDataError : public Error {
public:
    using Error::Error;
};

class LoadContext {
public:
    explicit LoadContext(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& fileName() const { return fileName_; }

    // Where the reader is, for messages: object path, component type, field name.
    void enterObject(std::string path) { objectPath_ = std::move(path); component_.clear(); field_.clear(); }
    void enterComponent(std::string type) { component_ = std::move(type); field_.clear(); }
    void enterField(std::string field) { field_ = std::move(field); }
    void leaveField() { field_.clear(); }
    std::string location() const;

    // Raises a SceneDataError at the current location.
    [[noreturn]] void fail(const std::string& problem) const;
    // A problem that does not stop loading (a missing resource); logged, and kept for the checker.
    void report(const std::string& problem);
    const std::vector<std::string>& problems() const { return problems_; }

    // Runs after every object of the file exists (references resolve then).
    void defer(std::function<void()> fixup);
    void runDeferred();

    void setRoots(std::vector<std::shared_ptr<SceneObject>>* roots) { roots_ = roots; }
    // Finds an object of this file by path from its roots; none gives nullptr.
    SceneObject* resolve(const std::string& path) const;

    // True while the content checker reads: problems are collected, nothing is logged.
    bool quiet = false;

private:
    std::string fileName_;
    std::string objectPath_;
    std::string component_;
    std::string field_;
    std::vector<std::string> problems_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::shared_ptr<SceneObject>>* roots_ = nullptr;
};

}  // namespace kibo
