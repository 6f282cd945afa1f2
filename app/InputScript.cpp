/*
 * Converts between JSON lines and InputScript in both directions. Reading goes line by line
 * through parseInputScript, which sends session lines to readSession and the others to readLine,
 * stops at the first bad line and finally sorts by frame. The two format functions write single
 * lines that the same parser accepts, with action fields left to parseInputAction and
 * writeInputAction. Errors gain context on the way out: the helpers give the reason, the parser
 * adds the line number and readInputScript the file name.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kibo::app {
namespace {

using nlohmann::json;

// True for an empty string too. The carriage return counts as blank because files are opened in
// binary mode, so a line ending in CR LF still carries its CR after getline.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

std::optional<SessionInfo> readSession(const json& j, std::string& error) {
    // The caller has checked that "session" exists, which indexing a const json requires. The size
    // test rejects a line that mixes "session" with other keys such as "frame".
    if (j.size() != 1 || !j["session"].is_object()) {
        error = "a session line holds only \"session\", an object";
        return std::nullopt;
    }
    SessionInfo info;
    const json& s = j["session"];
    if (s.contains("seed")) {
        // The parser stores an integer as unsigned only when it has no minus sign, fraction or
        // exponent, so -1 and 5.0 are both refused.
        if (!s["seed"].is_number_unsigned()) {
            error = "\"seed\" must be a whole number from 0";
            return std::nullopt;
        }
        info.seed = s["seed"].get<std::uint64_t>();
    }
    if (s.contains("screen")) {
        const json& sc = s["screen"];
        // The size is tested before the elements are indexed, and the values are compared as
        // 64-bit numbers first: the limit of 100000 ensures that the conversion to int below
        // cannot overflow.
        if (!sc.is_array() || sc.size() != 2 || !sc[0].is_number_unsigned() || !sc[1].is_number_unsigned() ||
            sc[0].get<std::uint64_t>() > 100000 || sc[1].get<std::uint64_t>() > 100000) {
            error = "\"screen\" must be [width, height] in pixels";
            return std::nullopt;
        }
        info.screenWidth = sc[0].get<int>();
        info.screenHeight = sc[1].get<int>();
    }
    if (s.contains("scene")) {
        if (!s["scene"].is_string()) {
            error = "\"scene\" must be a scene name";
            return std::nullopt;
        }
        info.scene = s["scene"].get<std::string>();
    }
    return info;
}

std::optional<ScriptLine> readLine(const json& j, std::string& error) {
    ScriptLine line;
    if (!j.contains("frame")) {
        error = "the line has no \"frame\"";
        return std::nullopt;
    }
    if (!j["frame"].is_number_unsigned() || j["frame"].get<std::uint64_t>() < 1) {
        error = "\"frame\" must be a whole number from 1";
        return std::nullopt;
    }
    line.frame = j["frame"].get<std::uint64_t>();
    if (!j.contains("action") || !j["action"].is_string()) {
        error = "the line has no \"action\" (press, release, move, tap, key, keyDown, keyUp, step ...)";
        return std::nullopt;
    }
    std::string kind = j["action"].get<std::string>();
    if (kind == "step") {
        line.type = ScriptLine::Type::Step;
        // Step lines don't go through parseInputAction, so unknown fields are refused here; a
        // misspelt "second" is reported by name instead of as a missing "seconds".
        for (const auto& [name, value] : j.items()) {
            if (name != "frame" && name != "action" && name != "seconds") {
                error = "\"step\" has no field \"" + name + "\"";
                return std::nullopt;
            }
        }
        if (!j.contains("seconds") || !j["seconds"].is_number() || !std::isfinite(j["seconds"].get<double>()) ||
            j["seconds"].get<double>() < 0) {
            error = "\"step\" needs \"seconds\", a length of frame of 0 seconds or more";
            return std::nullopt;
        }
        line.seconds = j["seconds"].get<double>();
        return line;
    }
    // "frame" and "action" are passed as the surrounding fields so that they are not refused as
    // unknown fields of the action.
    std::optional<InputAction> action = parseInputAction(kind, j, {"frame", "action"}, error);
    if (!action) return std::nullopt;
    line.action = std::move(*action);
    return line;
}

}  // namespace

std::optional<InputScript> parseInputScript(std::istream& in, std::string& error) {
    InputScript script;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (blank(text)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        // With the last argument false, a syntax error gives a discarded value instead of an
        // exception, so bad text takes the same error path as other malformed lines.
        json j = json::parse(text, nullptr, false);
        if (j.is_discarded()) return fail("not a JSON object");
        if (!j.is_object()) return fail("not a JSON object");
        std::string why;
        if (j.contains("session")) {
            std::optional<SessionInfo> session = readSession(j, why);
            if (!session) return fail(why);
            // A later session line replaces an earlier one whole; their fields are not merged.
            script.session = std::move(session);
            continue;
        }
        std::optional<ScriptLine> line = readLine(j, why);
        if (!line) return fail(why);
        line->line = number;
        script.lines.push_back(std::move(*line));
    }
    // The sort must be stable to keep file order within a frame: lines for frames 5, 2, 5 become
    // 2, 5, 5 with the first 5 still ahead of the second, so a press stays before its release.
    std::stable_sort(script.lines.begin(), script.lines.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> readInputScript(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string why;
    std::optional<InputScript> script = parseInputScript(in, why);
    if (!script) error = file.string() + ", " + why;
    return script;
}

std::string formatScriptLine(const ScriptLine& line) {
    nlohmann::ordered_json j;
    j["frame"] = line.frame;
    if (line.type == ScriptLine::Type::Step) {
        j["action"] = "step";
        j["seconds"] = line.seconds;
    } else {
        j["action"] = kindName(line.action.kind);
        writeInputAction(line.action, j);
    }
    // The indent of -1 keeps the output on one line, and a newline inside a text is escaped, so
    // one record stays one line. The replace handler substitutes invalid UTF-8, where the default
    // would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string formatSessionLine(const SessionInfo& session) {
    // Created as an object explicitly: with no field set, a default value would be written as
    // null, which readSession refuses, while {} reads back.
    nlohmann::ordered_json s = nlohmann::ordered_json::object();
    if (session.seed) s["seed"] = *session.seed;
    // Written only when both sides are known, since the reader accepts nothing but a pair.
    if (session.screenWidth && session.screenHeight) s["screen"] = {*session.screenWidth, *session.screenHeight};
    if (!session.scene.empty()) s["scene"] = session.scene;
    nlohmann::ordered_json j;
    j["session"] = s;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kibo::app
