/*
 * Checks the visual helper components: frame sequences and the number display built from them, a
 * scaling bar, the letterboxed camera, grayscale, sorting layer fixers, a scrolling background,
 * the font size probe and the content checks. Two ways of changing a value recur and behave
 * differently. A setter clamps or refuses its input and in most helpers acts at once, while a
 * field written directly, as an animation would do, is picked up on the next frame. Components
 * that read their settings on activation are therefore put on an inactive object, configured, and
 * only then switched on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Visual/ActualFontSize.h"
#include "framework/Visual/BackgroundRepeater.h"
#include "framework/Visual/KIBOCam.h"
#include "framework/Visual/KIBOGrayscale.h"
#include "framework/Visual/ObjectSequence.h"
#include "framework/Visual/ObjectSequenceNumberDisplay.h"
#include "framework/Visual/RendererLayer.h"
#include "framework/Visual/ScalingBar.h"
#include "tests/support/Drawing.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using namespace KiboUtils::Visual;

namespace {

class VisualHelpersTest : public ::testing::Test {
protected:
    // An inactive object: components added to it are created when it is activated.
    SceneObject* dormant(const std::string& name, SceneObject* parent = nullptr) {
        // Callers go on using the object after this local Ref is gone, so its lifetime must not
        // hang on the Ref; the raw pointer is valid until the object is destroyed.
        Ref<SceneObject> o = SceneObject::create(name, parent);
        o->setActive(false);
        return o.get();
    }
    // Builds a sequence whose frames are child objects named after it, "Seq0", "Seq1" and so on.
    // The list is filled before activation so that the component finds its frames when it starts.
    ObjectSequence* sequence(const std::string& name, int frames, SceneObject* parent = nullptr) {
        SceneObject* o = dormant(name, parent);
        auto* s = o->addComponent<ObjectSequence>();
        for (int i = 0; i < frames; ++i) s->children.emplace_back(SceneObject::create(name + std::to_string(i), o).get());
        o->setActive(true);
        return s;
    }
    // Gives one flag per frame in list order, so a comparison catches both a wrong frame shown and
    // a second one left on.
    static std::vector<bool> shown(const ObjectSequence& s) {
        std::vector<bool> out;
        for (const auto& c : s.children) out.push_back(c->activeSelf());
        return out;
    }
    test::TestEngine t;
};

TEST_F(VisualHelpersTest, SequenceShowsExactlyTheCurrentFrame) {
    ObjectSequence* s = sequence("Seq", 5);
    std::vector<unsigned> events;
    s->CurrentChildChanged.subscribe([&](ObjectSequence&, unsigned i) { events.push_back(i); });
    t.frames(1);
    EXPECT_EQ(shown(*s), (std::vector<bool>{true, false, false, false, false}));
    // Five frames have the indices 0 to 4, so 7 is cut to 4 and the attempt is logged.
    s->setCurrentChildIndex(7u);
    EXPECT_EQ(shown(*s), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(t.logged("Cannot set current sprite index to 7, using 4 instead!"));
    s->setCurrentChildIndex(2);
    EXPECT_EQ(shown(*s), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(events, (std::vector<unsigned>{4, 2}));
    // The index is unsigned, so -1 wraps to 4294967295 and is then cut to the last frame like any
    // other index that is too large.
    s->setCurrentChildIndex(-1);
    EXPECT_EQ(s->CurrentChildIndex(), 4u);
    EXPECT_TRUE(t.logged("Cannot set current sprite index to 4294967295, using 4 instead!"));

    // Changed by animation: shown on the next frame, without the event.
    s->_currentChild = 1;
    t.frames(1);
    EXPECT_EQ(shown(*s), (std::vector<bool>{false, true, false, false, false}));
    // The events were 4, 2 and then 4 again for the wrapped index; the direct write added none.
    EXPECT_EQ(events.size(), 3u);
    nlohmann::json state;
    s->describeState(state);
    EXPECT_EQ(state["index"], 1);
    EXPECT_EQ(state["shown"], "Seq1");
}

TEST_F(VisualHelpersTest, SavedComponentsAreClampedAndTypeChecked) {
    SceneObject* o = dormant("Seq");
    auto* s = o->addComponent<ObjectSequence>();
    // The component type to collect is given by name and must be set before activation, when each
    // frame is searched for it.
    s->NameOfComponentToSave = "LineRenderer";
    for (int i = 0; i < 3; ++i) {
        Ref<SceneObject> frame = SceneObject::create("F" + std::to_string(i), o);
        frame->addComponent<LineRenderer>();
        s->children.emplace_back(frame.get());
    }
    o->setActive(true);
    ASSERT_EQ(s->SavedComponents.size(), 3u);
    EXPECT_EQ(s->GetSavedComponentAt<LineRenderer>(5), s->children[2]->getComponent<LineRenderer>());
    EXPECT_TRUE(t.logged("Cannot get saved compoment 5, using 2 instead!"));
    // The saved components are line renderers, so asking for another type gives null and a log
    // entry, not a wrongly typed pointer.
    EXPECT_EQ(s->GetSavedComponentAt<SpriteRenderer>(0), nullptr);
    EXPECT_TRUE(t.logged("Type missmatch, returning null"));
    // No index was set, so the current frame is still 0.
    EXPECT_EQ(s->GetCurrentSavedComponent<LineRenderer>(), s->children[0]->getComponent<LineRenderer>());
}

TEST_F(VisualHelpersTest, NumberDisplayHidesLeadingZeros) {
    SceneObject* o = dormant("Score");
    auto* display = o->addComponent<ObjectSequenceNumberDisplay>();
    std::vector<ObjectSequence*> digits;
    for (int i = 0; i < 3; ++i) {
        // The digits are listed from left to right, so the last one shows the units. Each needs
        // ten frames, one for each value from 0 to 9.
        digits.push_back(sequence("D" + std::to_string(i), 10, o));
        display->numbers.emplace_back(digits.back());
    }
    o->setActive(true);
    t.frames(1);
    // Turns the display into text, with "_" for a digit whose object is switched off, so a hidden
    // zero can be told from a shown one.
    auto visible = [&] {
        std::string out;
        for (ObjectSequence* d : digits) out += d->sceneObject().activeSelf() ? std::to_string(d->CurrentChildIndex()) : "_";
        return out;
    };
    struct Case {
        int number;
        bool hideZero;
        std::string expected;
    };
    // Zeros are hidden only in front of the first other digit: 40 keeps its last zero, 305 its
    // middle one, and 0 still shows a single digit.
    for (const Case& c : {Case{7, true, "__7"}, Case{40, true, "_40"}, Case{0, true, "__0"}, Case{7, false, "007"},
                          Case{305, true, "305"}}) {
        display->AutoHideZero = c.hideZero;
        display->oldCurrentNumber = -1;  // force the next draw
        display->setNumber(c.number);
        EXPECT_EQ(visible(), c.expected) << c.number;
    }
    display->setNumber(1000);
    EXPECT_TRUE(t.logged("Cannot display 1000. Maximum amount of digits is: 3"));
    display->setNumber(-3);
    EXPECT_TRUE(t.logged("Cannot display -3. Value must be positive."));
    // Both refused numbers leave the last valid drawing in place.
    EXPECT_EQ(visible(), "305");
    // Assigning the number draws it on the next frame.
    display->currentNumber = 12;
    t.frames(1);
    // AutoHideZero is still true from the last case, so the hundreds digit is hidden.
    EXPECT_EQ(visible(), "_12");
}

TEST_F(VisualHelpersTest, ScalingBarScalesItsAxisByThePercentage) {
    SceneObject* o = dormant("Bar");
    o->transform().setLocalScale({3, 2, 1});
    auto* bar = o->addComponent<ScalingBar>();
    o->setActive(true);
    bar->setPrecentage(50);
    t.frames(1);
    // Half of the original y scale of 2 is 1; x keeps its 3 because the bar changes only its own
    // axis.
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 3.0f);
    bar->setPrecentage(250);
    // The setter cuts 250 to 100, whereas the direct write below passes it by and is noticed only
    // in the next frame's check.
    EXPECT_FLOAT_EQ(bar->precentage(), 100);
    bar->_precentage = 120;  // as an animation could
    t.frames(1);
    EXPECT_TRUE(t.logged("The percentage must lie between 0 and 100"));
    // The whole-number overload must not divide before it scales: 3 / 4 in integers would give 0,
    // not 75.
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(3L, 4L), 75);
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(3.0f, 4.0f), 75);
}

TEST_F(VisualHelpersTest, MainCameraIsLetterboxedToSixteenByNine) {
    struct Case {
        int w, h;
        Rect expected;
    };
    // At 2400x1080 a 16:9 picture is 1920 wide, so it takes 1920 / 2400 = 0.8 of the width with
    // bars of 0.1 on each side. At 1600x1200 it is 900 high, 0.75 of the height with bars of
    // 0.125. The last screen already fits.
    for (const Case& c : {Case{2400, 1080, {0.1f, 0, 0.8f, 1}}, Case{1600, 1200, {0, 0.125f, 1, 0.75f}},
                          Case{1920, 1080, {0, 0, 1, 1}}}) {
        Rect r = KIBOCam::letterbox(static_cast<float>(c.w), static_cast<float>(c.h), 16.0f / 9.0f);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5);
        EXPECT_NEAR(r.width, c.expected.width, 1e-5);
        EXPECT_NEAR(r.height, c.expected.height, 1e-5);
    }
    Camera* camera = test::makeScreen(2400, 1080);
    auto* cam = camera->sceneObject().addComponent<KIBOCam>();
    EXPECT_EQ(KIBOCam::Instance(), cam);
    // The rectangle is set as soon as the component is added, before any frame runs.
    EXPECT_NEAR(camera->rect.x, 0.1f, 1e-5);
    // A changed screen is followed within a second of game time.
    Platform::get().setScreenSize(1600, 1200);
    t.seconds(1.05);
    EXPECT_NEAR(camera->rect.y, 0.125f, 1e-5);
    EXPECT_NEAR(camera->rect.height, 0.75f, 1e-5);
    SceneObject::destroyNow(&camera->sceneObject());
    // Destroying the camera must also clear the shared instance, or later callers would hold a
    // pointer to a dead component.
    EXPECT_EQ(KIBOCam::Instance(), nullptr);
}

TEST_F(VisualHelpersTest, GrayscaleSharesOneMaterialAndFollowsItsIntensity) {
    SpriteRenderer* a = test::makeSquare("A", Color::white(), {0, 0, 0});
    SpriteRenderer* b = test::makeSquare("B", Color::white(), {1, 0, 0});
    auto* ga = a->sceneObject().addComponent<KIBOGrayscale>();
    b->sceneObject().addComponent<KIBOGrayscale>();
    ASSERT_TRUE(KIBOGrayscale::GrayScaleMaterial());
    EXPECT_EQ(KIBOGrayscale::GrayScaleMaterial()->shader().name(), "Sprites/KIBOGrayScale");
    EXPECT_FLOAT_EQ(a->effect().gray, 1);
    ga->SetColored();
    EXPECT_FLOAT_EQ(a->effect().gray, 0);
    // SetColored removes the gray from the renderer but leaves the stored intensity as it was.
    EXPECT_FLOAT_EQ(ga->Intensity(), 1);
    EXPECT_FLOAT_EQ(b->effect().gray, 1);  // each renderer has its own instance once changed
    ga->_intensity = 0.4f;
    t.frames(1);
    EXPECT_FLOAT_EQ(a->effect().gray, 0.4f);
    // Cut to 1 and applied at once, without waiting for a frame.
    ga->setIntensity(3);
    EXPECT_FLOAT_EQ(a->effect().gray, 1);

    Ref<SceneObject> bare = SceneObject::create("Bare");
    bare->addComponent<KIBOGrayscale>();
    EXPECT_TRUE(t.logged("without a sprite renderer"));
}

TEST_F(VisualHelpersTest, LayerFixersRestoreTheirLayer) {
    SpriteRenderer* r = test::makeSquare("S", Color::white(), {0, 0, 0});
    // The layer is assigned after the component was added, which is early enough because it is
    // applied during the frame.
    r->sceneObject().addComponent<RendererLayer>()->sortingLayer = "Layer3";
    Ref<SceneObject> lineObject = SceneObject::create("L");
    auto* line = lineObject->addComponent<LineRenderer>();
    lineObject->addComponent<LineRendererLayer>()->sortingLayer = "Layer4";
    auto* unset = lineObject->addComponent<RendererLayer>();
    (void)unset;  // an empty layer changes nothing
    t.frames(1);
    EXPECT_EQ(r->sortingLayerName(), "Layer3");
    EXPECT_EQ(line->sortingLayerName(), "Layer4");
    // Something else changing the layer is undone on the next frame, so while the fixer is active
    // a lasting change has to go through its sortingLayer.
    r->setSortingLayerName("Default");
    t.frames(1);
    EXPECT_EQ(r->sortingLayerName(), "Layer3");
}

TEST_F(VisualHelpersTest, BackgroundScrollsLeftAndWraps) {
    Ref<SceneObject> o = SceneObject::create("Bg");
    o->transform().setPosition({5, 1, 0});
    auto* bg = o->addComponent<BackgroundRepeater>();
    bg->scrollSpeed = 2;
    bg->tileSizeZ = 3;
    t.frames(1);
    // One step has already run, so it is taken off to land on exactly 1.0 s. From x = 5 the
    // background has then moved 2 * 1 to the left, to 3.
    t.seconds(1.0 - t.step());  // time 1.0: travelled 2
    EXPECT_NEAR(o->transform().position().x, 3, 1e-3);
    t.seconds(1.0);  // time 2.0: travelled 4, wrapped to 1
    // 4 travelled modulo the tile size of 3 leaves 1, so x is 5 - 1 = 4.
    EXPECT_NEAR(o->transform().position().x, 4, 1e-3);
    EXPECT_NEAR(o->transform().position().y, 1, 1e-6);
}

TEST_F(VisualHelpersTest, ActualFontSizeReportsTheBestFitSize) {
    test::makeScreen(1920, 1080);
    Ref<SceneObject> canvas = SceneObject::create("Canvas");
    canvas->addComponent<Canvas>();
    Ref<SceneObject> o = SceneObject::create("Label", canvas.get());
    // The box is deliberately too small for the text at its largest size, so best fit has to
    // choose a size below maxSize.
    o->addComponent<RectTransform>()->sizeDelta = {200, 30};
    auto* text = o->addComponent<Text>();
    text->text = "Un titlu prea lung pentru cutie";
    text->bestFit = true;
    text->minSize = 5;
    text->maxSize = 50;
    auto* probe = o->addComponent<ActualFontSize>();
    t.frames(1);
    // The probe copies the size in use during a frame, so it can be read only after one has run.
    EXPECT_FLOAT_EQ(probe->FontSize, static_cast<float>(text->fontSizeUsed()));
    EXPECT_LT(probe->FontSize, 30);
}

}  // namespace

namespace {

TEST_F(VisualHelpersTest, ContentCheckNamesWhatTheHelpersNeed) {
    // The object is never activated, so the checks must work on components that have not started.
    SceneObject* o = dormant("Broken");
    auto problemsOf = [](const Component& c) {
        std::vector<std::string> problems;
        c.checkContent(problems);
        return problems;
    };
    auto* seq = o->addComponent<ObjectSequence>();
    EXPECT_EQ(problemsOf(*seq).size(), 1u);
    // Adds an empty reference: the list is no longer empty, so the problem changes from the
    // missing frames to the one frame without an object.
    seq->children.emplace_back();
    EXPECT_EQ(problemsOf(*seq), (std::vector<std::string>{"frame 0 of \"children\" is empty"}));
    // The object has neither a camera nor a sprite renderer, so this component and the grayscale
    // below report one problem each.
    EXPECT_EQ(problemsOf(*o->addComponent<KIBOCam>()).size(), 1u);
    EXPECT_EQ(problemsOf(*o->addComponent<KIBOGrayscale>()).size(), 1u);
    auto* line = o->addComponent<LineRenderer>();
    EXPECT_TRUE(problemsOf(*line).empty());
    line->setSortingLayerName("Layer99");
    EXPECT_EQ(problemsOf(*line), (std::vector<std::string>{"sorting layer \"Layer99\" does not exist"}));
}

}  // namespace
