/*
 * Covers three components: a video downloader that only reports its deprecation, a component that
 * disables the colliders of its own object, and a download list read from JSON text. The
 * downloader is loaded from a scene file written to a temporary folder, while the other two are
 * added to objects in code. VideoState is read through the class and not through an object, so the
 * test compares it before and after the scene load.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/Interface/Android/GenericDownloadList.h"
#include "framework/Interface/Android/NoCollider.h"
#include "framework/Interface/Android/VideoDownloader.h"
#include "tests/support/TestEngine.h"

namespace kibo::test {
namespace {

using namespace KiboUtils::Interface::Android;

TEST(VideoDownloaderTest, RefusesToRunAndTheStateStaysNotChecked) {
    TempDir dir;
    // The scene must be on disk before the engine is started on this folder and asked to load it
    // by name.
    writeFile(dir.path() / "scenes" / "Old.json", R"({"objects":[
        {"name":"Downloader","components":[{"type":"VideoDownloader","downloadList":"Downloader"},{"type":"GenericDownloadList"}]},
        {"name":"Other","components":[{"type":"BoxCollider2D"},{"type":"NoCollider"}]}]})");
    TestEngine t(dir.path());
    EXPECT_EQ(VideoDownloader::VideoState, VideoDownloader::State::CEHCK_NOT_RUN);
    ASSERT_TRUE(t.engine().loadSceneNow("Old"));
    t.frames(2);
    EXPECT_EQ(t.count("Video download has been deprecated!"), 1);
    EXPECT_EQ(VideoDownloader::VideoState, VideoDownloader::State::CEHCK_NOT_RUN);
    // The rest of the scene still works.
    EXPECT_FALSE(SceneObject::find("Other")->getComponent<BoxCollider2D>()->enabled());
}

TEST(NoColliderTest, SwitchesOffEveryColliderOfItsObject) {
    TestEngine t;
    Ref<SceneObject> o = SceneObject::create("Shapes");
    auto* a = o->addComponent<BoxCollider2D>();
    auto* b = o->addComponent<CircleCollider2D>();
    auto* c = o->addComponent<BoxCollider2D>();
    Ref<SceneObject> other = SceneObject::create("Other");
    auto* untouched = other->addComponent<BoxCollider2D>();
    // Added after the colliders, and checked without stepping a frame: they are disabled as soon
    // as the component is added.
    o->addComponent<NoCollider>();
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(untouched->enabled());
}

TEST(GenericDownloadListTest, ReadsNamesAndSizesAndRefusesOtherText) {
    TestEngine t;
    auto* list = SceneObject::create("List")->addComponent<GenericDownloadList>();
    // 5000000000 does not fit in 32 bits, so this size also proves that sizes are kept as 64-bit
    // numbers.
    list->parse(R"({"files":[{"name":"cap1part1.mp4","size":1200},{"name":"intro.mp4","size":5000000000}]})");
    EXPECT_EQ(list->getFileNames(), (std::vector<std::string>{"cap1part1.mp4", "intro.mp4"}));
    EXPECT_EQ(list->getFileSizez(), (std::vector<std::int64_t>{1200, 5000000000}));
    // The four refused forms are empty text, an array at the top level, an entry without a size
    // and a name that is a number.
    for (const char* bad : {"", "[1,2]", R"({"files":[{"name":"a.mp4"}]})", R"({"files":[{"name":3,"size":1}]})"})
        EXPECT_THROW(list->parse(bad), FormatError) << bad;
    EXPECT_EQ(list->getFileNames().size(), 2u) << "a refused text leaves the list as it was";
}

}  // namespace
}  // namespace kibo::test
