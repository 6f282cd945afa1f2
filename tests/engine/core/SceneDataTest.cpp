/*
 * Writes small JSON scenes and templates to a temporary directory, loads them into a test engine
 * and checks the objects, fields and references that come out. The fixture owns the directory, and
 * each test starts its own engine on it. A component registered as "TestHolder" has fields of many
 * kinds for the loader to fill and a counter that shows how often a delayed call ran. Loads that
 * fail are checked from two sides: what was logged, and that the scene active before is still
 * there.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

// An element type for a list field. Its own describe names the keys, so each JSON object in
// "steps" can fill one Step.
struct Step {
    int count = 0;
    std::string label;
    static void describe(TypeBuilder<Step>& t) { t.field("count", &Step::count).field("label", &Step::label); }
};

enum class Mood { Calm = 0, Happy = 1 };

class Holder : public Component {
    KIBO_COMPONENT(Holder)
public:
    float speed = 1;
    bool flag = false;
    Mood mood = Mood::Calm;
    Vec3 where;
    Color tint;
    std::vector<Step> steps;
    Ref<SceneObject> target;
    Ref<Holder> other;
    TemplateRef spawn;
    int calls = 0;
    // Counts its calls and does nothing else, so a test can tell exactly how many delayed calls
    // have run.
    void ping() { ++calls; }
};
KIBO_REGISTER_COMPONENT(Holder, "TestHolder")
void Holder::describe(TypeBuilder<Holder>& t) {
    // These strings are the keys used in scene files, and "ping" is the name that invoke looks up.
    // A JSON key not listed here is refused as an unknown field.
    t.field("speed", &Holder::speed)
        .field("flag", &Holder::flag)
        .field("mood", &Holder::mood)
        .field("where", &Holder::where)
        .field("tint", &Holder::tint)
        .field("steps", &Holder::steps)
        .field("target", &Holder::target)
        .field("other", &Holder::other)
        .field("spawn", &Holder::spawn)
        .method("ping", &Holder::ping);
}

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template. The strings are the spellings accepted in data: "Happy" loads, "Sad"
// is refused.
template <>
struct kibo::EnumNames<Mood> {
    static constexpr std::pair<Mood, const char*> names[] = {{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}};
};

namespace {

class SceneDataTest : public ::testing::Test {
protected:
    void scene(const std::string& name, const std::string& json) { test::writeFile(dir.path() / "scenes" / (name + ".json"), json); }
    test::TempDir dir;
};

TEST_F(SceneDataTest, FieldsReferencesAndTemplatesResolve) {
    // The target path starts at the template's own root, "Ball", and must still resolve when the
    // copy in the scene is called "Placed".
    test::writeFile(dir.path() / "templates" / "Ball.json",
                    R"({"objects":[{"name":"Ball","children":[{"name":"Shine"}],
                        "components":[{"type":"TestHolder","target":"Ball/Shine"}]}]})");
    // A comes before B, so its references point at objects further down the file and can't be
    // resolved while A itself is being read. "B/C[1]" counts from zero and means the second of the
    // two children named C.
    scene("Main", R"({"objects":[
      {"name":"A","position":[1,2,0],"components":[{"type":"TestHolder","speed":2.5,"flag":true,"mood":"Happy",
        "where":{"x":3,"y":4},"tint":"#ff000080","steps":[{"count":2,"label":"x"}],
        "target":"B/C[1]","other":"B","spawn":"Ball"}]},
      {"name":"B","components":[{"type":"TestHolder"}],"children":[{"name":"C"},{"name":"C"}]},
      {"name":"Placed","template":"Ball","position":[5,0,0]}
    ]})");
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Main"));
    auto* a = SceneObject::find("A")->getComponent<Holder>();
    EXPECT_FLOAT_EQ(a->speed, 2.5f);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->mood, Mood::Happy);
    EXPECT_EQ(a->where, (Vec3{3, 4, 0}));
    // The last two hex digits are the alpha: 80 is 128, so 128/255 or about 0.502.
    EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
    ASSERT_EQ(a->steps.size(), 1u);
    EXPECT_EQ(a->steps[0].label, "x");
    EXPECT_EQ(a->target->path(), "B/C[1]");
    EXPECT_EQ(a->other.get(), SceneObject::find("B")->getComponent<Holder>());
    auto* placed = SceneObject::find("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(placed->getComponent<Holder>()->target->name(), "Shine");
    // A template spawned from code keeps the root name "Ball", while the one placed by the scene
    // took the name given there.
    auto spawned = t.engine().instantiate(a->spawn);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->name(), "Ball");
}

struct BadCase {
    const char* json;
    const char* expected;
};

TEST_F(SceneDataTest, MalformedFilesAreRefusedNamingFileObjectAndField) {
    // Each expected text is only a part of the log. The first case spells out the whole chain of
    // file, object, component and field; the others check the piece that is special to them.
    const BadCase cases[] = {
        {R"({"objects":[{"name":"A","components":[{"type":"TestHolder","speed":"fast"}]}]})",
         "scenes/Bad.json: object \"A\": component TestHolder: field \"speed\": expected a number"},
        {R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})",
         "object \"A/B\": component Nope: unknown component type"},
        {R"({"objects":[{"name":"A","components":[{"type":"TestHolder","typo":1}]}]})", "field \"typo\": unknown field"},
        {R"({"objects":[{"name":"A","components":[{"type":"TestHolder","target":"Missing"}]}]})",
         "no object at path \"Missing\""},
        {R"({"objects":[{"name":"A","components":[{"type":"TestHolder","mood":"Sad"}]}]})", "unknown value \"Sad\""},
        {R"({"objects":[{"nom":"A"}]})", "every object needs a \"name\""},
        {R"({"objects":[)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        scene("Bad", c.json);
        scene("Good", R"({"objects":[{"name":"Stay"}]})");
        test::TestEngine t(dir.path());
        // A good scene goes in first, so that the refused load has something it could wrongly tear
        // down.
        ASSERT_TRUE(t.engine().loadSceneNow("Good"));
        EXPECT_FALSE(t.engine().loadSceneNow("Bad")) << c.json;
        std::string joined;
        for (const auto& l : t.lines()) joined += l + "\n";
        EXPECT_NE(joined.find(c.expected), std::string::npos) << joined;
        EXPECT_EQ(t.engine().activeSceneName(), "Good");
        EXPECT_NE(SceneObject::find("Stay"), nullptr);
    }
}

TEST_F(SceneDataTest, MissingSceneLeavesTheActiveSceneAndAsyncLoadEnds) {
    scene("Good", R"({"objects":[{"name":"Stay"}]})");
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Good"));
    auto op = t.engine().loadSceneAsync("Nowhere");
    t.frames(3);
    // A failed load also counts as done, so code waiting on isDone doesn't wait forever; failed()
    // tells the two outcomes apart.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(t.engine().activeSceneName(), "Good");
    EXPECT_TRUE(t.logged("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneDataTest, AsyncLoadTakesAFrameAndSurvivorsStay) {
    scene("One", R"({"objects":[{"name":"First"}]})");
    scene("Two", R"({"objects":[{"name":"Second"}]})");
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("One"));
    auto keeper = SceneObject::create("Keeper");
    keeper->keepAcrossScenes();
    // Held as a Ref because the object dies with its scene: the Ref then tests false, where a
    // plain pointer would dangle.
    Ref<SceneObject> first = SceneObject::find("First");
    auto op = t.engine().loadSceneAsync("Two");
    t.frames(1);
    EXPECT_FALSE(op->isDone());
    t.frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(t.engine().activeSceneName(), "Two");
    EXPECT_FALSE(first);
    EXPECT_TRUE(keeper);
    EXPECT_NE(SceneObject::find("Second"), nullptr);
}

TEST_F(SceneDataTest, DelayedCallsByNameRunWhenDueAndCancel) {
    test::TestEngine t(dir.path());
    auto obj = SceneObject::create("A");
    auto* h = obj->addComponent<Holder>();
    h->invoke("ping", 0.5);
    // Calls fall due at 0.5 once and at 1, 2, 3 and so on. At 0.5 s the count is 1, at 1.5 s it is
    // 2, and the cancel comes before the call at 2 s, so running on to 3.5 s adds nothing.
    h->invokeRepeating("ping", 1.0, 1.0);
    EXPECT_TRUE(h->isInvoking("ping"));
    t.seconds(0.5);
    EXPECT_EQ(h->calls, 1);
    t.seconds(1.0);
    EXPECT_EQ(h->calls, 2);
    h->cancelInvoke("ping");
    t.seconds(2.0);
    EXPECT_EQ(h->calls, 2);
    EXPECT_FALSE(h->isInvoking());
    // An unknown name is reported at once, without a frame being run, and doesn't throw.
    h->invoke("nope", 0);
    EXPECT_TRUE(t.logged("Trying to invoke method TestHolder.nope"));
}

}  // namespace
