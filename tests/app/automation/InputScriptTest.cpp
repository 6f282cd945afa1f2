/*
 * Tests the input script, one JSON object a line, in both directions: text into an InputScript,
 * and script lines or engine events back into text. A refused script gives an empty optional and a
 * sentence in the error string, whose start the malformed cases pin down. The round-trip tests
 * compare numbers for equality and not for nearness, because a replay has to repeat the recorded
 * frame lengths and points without drift.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/InputScript.h"
#include "app/ScreenPoints.h"

using namespace kibo;
using namespace kibo::app;

namespace {

// Feeds the reader from a string, so a script can be tried without a file. An empty result means
// refusal, with the reason in error.
std::optional<InputScript> parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return parseInputScript(in, error);
}

struct Malformed {
    const char* script;
    const char* expected;  // the start of the error
};

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, IsRefusedWithItsLineNumber) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().script, error)) << GetParam().script;
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the error begins with the expected text.
    EXPECT_EQ(error.rfind(GetParam().expected, 0), 0u) << "got: " << error;
}

// A valid line for frame 1. The order test puts it last in its text to see it come out first.
const char* const kGood = "{\"frame\":1,\"action\":\"move\",\"x\":1,\"y\":2}\n";

// The cases move from lines that are no JSON object, through frame and action, to the fields of
// single actions and the session line. Unknown fields are refused, so the misspelt "obejct" is an
// error even though x and y would be enough for the tap. The value 1e300 is valid JSON and fits a
// double, yet it is refused like a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedScript,
    ::testing::Values(
        Malformed{"{\"frame\":1,\"action\":\"tap\"", "line 1: not a JSON object"},
        Malformed{"[1,2]", "line 1: not a JSON object"},
        Malformed{"\n\n{\"action\":\"tap\",\"x\":1,\"y\":1}", "line 3: the line has no \"frame\""},
        Malformed{"{\"frame\":0,\"action\":\"tap\",\"x\":1,\"y\":1}", "line 1: \"frame\" must be a whole number from 1"},
        Malformed{"{\"frame\":-4,\"action\":\"tap\",\"x\":1,\"y\":1}", "line 1: \"frame\" must be"},
        Malformed{"{\"frame\":1.5,\"action\":\"tap\",\"x\":1,\"y\":1}", "line 1: \"frame\" must be"},
        Malformed{"{\"frame\":\"2\",\"action\":\"tap\",\"x\":1,\"y\":1}", "line 1: \"frame\" must be"},
        Malformed{"{\"frame\":1}", "line 1: the line has no \"action\""},
        Malformed{"{\"frame\":1,\"action\":\"jump\"}", "line 1: unknown input action \"jump\""},
        Malformed{"{\"frame\":1,\"action\":\"tap\",\"x\":1}", "line 1: \"tap\" needs \"x\" and \"y\""},
        Malformed{"{\"frame\":1,\"action\":\"tap\",\"x\":\"1\",\"y\":2}", "line 1: \"x\" and \"y\" must be numbers"},
        Malformed{"{\"frame\":1,\"action\":\"tap\",\"x\":1e300,\"y\":2}", "line 1: \"x\" and \"y\" must be numbers"},
        Malformed{"{\"frame\":1,\"action\":\"tap\",\"x\":1,\"y\":2,\"object\":\"A\"}", "line 1: \"tap\" takes either"},
        Malformed{"{\"frame\":1,\"action\":\"press\",\"object\":\"\"}", "line 1: \"object\" must be an object path"},
        Malformed{"{\"frame\":1,\"action\":\"press\",\"x\":1,\"y\":2,\"button\":3}", "line 1: \"button\" must be 0"},
        Malformed{"{\"frame\":1,\"action\":\"tap\",\"x\":1,\"y\":2,\"obejct\":\"A\"}", "line 1: \"tap\" has no field \"obejct\""},
        Malformed{"{\"frame\":1,\"action\":\"move\",\"x\":1,\"y\":2,\"button\":1}", "line 1: \"move\" has no field \"button\""},
        Malformed{"{\"frame\":1,\"action\":\"key\"}", "line 1: \"key\" needs \"key\""},
        Malformed{"{\"frame\":1,\"action\":\"keyDown\",\"key\":\"Hyper\"}", "line 1: unknown key \"Hyper\""},
        Malformed{"{\"frame\":1,\"action\":\"touchDown\",\"x\":1,\"y\":2,\"finger\":1.5}", "line 1: \"finger\" must be"},
        Malformed{"{\"frame\":1,\"action\":\"text\"}", "line 1: \"text\" needs \"text\""},
        Malformed{"{\"frame\":1,\"action\":\"step\",\"seconds\":-0.1}", "line 1: \"step\" needs \"seconds\""},
        Malformed{"{\"frame\":1,\"action\":\"step\",\"seconds\":0.1,\"x\":1}", "line 1: \"step\" has no field \"x\""},
        Malformed{"{\"session\":{\"seed\":-1}}", "line 1: \"seed\" must be"},
        Malformed{"{\"session\":{\"screen\":[1280]}}", "line 1: \"screen\" must be"},
        Malformed{"{\"session\":{},\"frame\":1}", "line 1: a session line holds only"},
        // The number counts every line of the file, blank ones too.
        Malformed{"{\"frame\":1,\"action\":\"move\",\"x\":1,\"y\":2}\n\n{\"frame\":2,\"action\":\"tap\"}\n", "line 3: "}));

TEST(InputScript, ReadsEveryKindInFrameOrderKeepingTheOrderWithinAFrame) {
    std::string error;
    // Out of order on purpose: after the session line the frames come as 5, 2, 2, 3, 3 and 1, with
    // a line of blanks and a carriage return between them.
    auto script = parse(std::string("{\"session\":{\"seed\":7,\"screen\":[800,600],\"scene\":\"Menu\"}}\n") +
                            "{\"frame\":5,\"action\":\"tap\",\"object\":\"Menu/Play[1]\",\"button\":1}\n" +
                            "{\"frame\":2,\"action\":\"key\",\"key\":\"Escape\"}\n"
                            "  \r\n" +
                            "{\"frame\":2,\"action\":\"step\",\"seconds\":0.025}\n"
                            "{\"frame\":3,\"action\":\"touchMove\",\"x\":4.5,\"y\":-2,\"finger\":2}\n"
                            "{\"frame\":3,\"action\":\"text\",\"text\":\"\xc8\x99i\"}\n" +
                            kGood,
                        error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(script->session);
    EXPECT_EQ(script->session->seed, 7u);
    EXPECT_EQ(script->session->screenWidth, 800);
    EXPECT_EQ(script->session->scene, "Menu");
    // Eight lines of text, less the session line and the blank one.
    ASSERT_EQ(script->lines.size(), 6u);
    std::vector<std::uint64_t> frames;
    for (const auto& l : script->lines) frames.push_back(l.frame);
    // Sorting by frame has to be stable: in frame 2 the key stays before the step, and in frame 3
    // the touch before the text. The checks by index below rely on it.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 2, 3, 3, 5}));
    EXPECT_EQ(script->lines[1].action.kind, InputAction::Kind::Key);
    EXPECT_EQ(script->lines[1].action.key, KeyCode::Escape);
    EXPECT_EQ(script->lines[1].line, 3);
    EXPECT_EQ(script->lines[2].type, ScriptLine::Type::Step);
    EXPECT_DOUBLE_EQ(script->lines[2].seconds, 0.025);
    EXPECT_EQ(script->lines[3].action.finger, 2);
    EXPECT_EQ(script->lines[3].action.point, (ScreenPoint{4.5, -2}));
    // The first letter takes two UTF-8 bytes, which must come through unchanged.
    EXPECT_EQ(script->lines[4].action.text, "\xc8\x99i");
    const InputAction& tap = script->lines[5].action;
    EXPECT_EQ(tap.object, "Menu/Play[1]");
    // An action aims at an object or at a point, not both, so the point stays empty here.
    EXPECT_FALSE(tap.point);
    EXPECT_EQ(tap.button, 1);
}

TEST(InputScript, WrittenLinesReadBackToTheSameActionsAndExactPoints) {
    std::vector<ScriptLine> lines(4);
    lines[0].type = ScriptLine::Type::Step;
    // One third has no finite decimal form, so the writer must give enough digits for the very
    // same double to be read back.
    lines[0].seconds = 1.0 / 3.0;
    lines[1].frame = 2;
    lines[1].action.kind = InputAction::Kind::Press;
    lines[1].action.point = ScreenPoint{773.3333, 0.1};
    lines[1].action.button = 2;
    lines[2].frame = 3;
    lines[2].action.kind = InputAction::Kind::TouchUp;
    lines[2].action.object = "A/B[2]";
    lines[2].action.finger = -4;  // as a touch device may number them
    lines[3].frame = 9;
    lines[3].action.kind = InputAction::Kind::KeyUp;
    lines[3].action.key = KeyCode::Alpha7;
    SessionInfo session{3, 640, 480, "Start"};
    // The session line comes first, and a newline ends each entry because the reader works line by
    // line.
    std::string text = formatSessionLine(session) + "\n";
    for (const auto& l : lines) text += formatScriptLine(l) + "\n";

    std::string error;
    auto script = parse(text, error);
    ASSERT_TRUE(script) << error << "\n" << text;
    // The loop indexes both lists with one i. That works because the lines were made in frame
    // order, so the reader's sorting does not move them.
    ASSERT_EQ(script->lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(script->lines[i].frame, lines[i].frame);
        EXPECT_EQ(script->lines[i].type, lines[i].type);
        EXPECT_EQ(script->lines[i].seconds, lines[i].seconds);  // exact, not near
        EXPECT_EQ(script->lines[i].action, lines[i].action) << script->lines[i].line;
    }
    EXPECT_EQ(script->session->seed, 3u);
    EXPECT_EQ(script->session->screenHeight, 480);
}

TEST(InputScript, AnUnreadableFileIsNamed) {
    std::string error;
    // The reason must hold the path, so that the user can tell which file was meant.
    EXPECT_FALSE(readInputScript("/nonexistent/script.jsonl", error));
    EXPECT_EQ(error, "cannot read /nonexistent/script.jsonl");
}

}  // namespace

namespace {

// What the recorder writes of an applied event replays as the very same event.
TEST(InputScript, ARecordedEventReplaysAsTheSameEvent) {
    // Builds the events that have a position; button and finger are set afterwards where a kind
    // needs them.
    auto make = [](InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        return e;
    };
    // The positions have long fractions or lie close to an edge, such as 719.9 on a screen 720
    // high, where rounding in the flip of y would show.
    std::vector<InputEvent> events = {make(InputEvent::Type::PointerDown, {773.3333f, 293.3334f}),
                                      make(InputEvent::Type::PointerMove, {0.1f, 719.9f}),
                                      make(InputEvent::Type::TouchMove, {12.75f, 0}),
                                      make(InputEvent::Type::PointerUp, {1e-3f, 0.1f})};
    events[0].button = 1;
    events[2].finger = -7;
    InputEvent key;
    key.type = InputEvent::Type::KeyUp;
    key.key = KeyCode::Z;
    InputEvent text;
    text.type = InputEvent::Type::Text;
    text.text = "\xc3\xa2";
    events.push_back(key);
    events.push_back(text);
    for (const InputEvent& e : events) {
        ScriptLine line;
        // Script points count from the top, so the screen height is needed to flip y: 293.3334
        // becomes about 426.6666. The way back below must use the same height.
        line.action = actionFromEvent(e, 720);
        std::string written = formatScriptLine(line);
        std::string error;
        // A single line with no session and no closing newline is a complete script.
        auto script = parse(written, error);
        ASSERT_TRUE(script) << error << ": " << written;
        const InputAction& back = script->lines.at(0).action;
        // Key and text actions carry no point. They get a zero position, which has to equal the
        // default of an event that never had one set.
        Vec2 at = back.point ? engineFromTopLeft(*back.point, 720) : Vec2{};
        InputEvent replayed = eventOf(back, at);
        // The six fields are compared for each kind, so a field that a kind does not use must come
        // back with its default, such as the button of a touch.
        EXPECT_EQ(replayed.type, e.type) << written;
        EXPECT_EQ(replayed.position, e.position) << written;
        EXPECT_EQ(replayed.button, e.button) << written;
        EXPECT_EQ(replayed.finger, e.finger) << written;
        EXPECT_EQ(replayed.key, e.key) << written;
        EXPECT_EQ(replayed.text, e.text) << written;
    }
}

}  // namespace
