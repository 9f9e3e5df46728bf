// Skin pictures are drawn from the real model: the figure fills the middle of a clear picture,
// and each skin's picture is its own.
#include "content/characters/skin_pictures.h"

#include <gtest/gtest.h>

#include "content/characters/contestant_skins.h"
#include "engine/scene/world.h"
#include "engine/ui/texture_store.h"
#include "engine/ui/ui_system.h"
#include "support/render_fixture.h"

namespace content {
namespace {

using Pictures = engine::testing::RenderTest;

// Reads one pixel from rows stored top to bottom of the array, four bytes each: in a picture 10
// wide, x = 3 and y = 2 start at byte (2 * 10 + 3) * 4 = 92. Nothing checks the range, so x and y
// must lie inside the picture.
glm::u8vec4 Pixel(const engine::UiBitmap& b, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(b.width) + x) * 4;
    return {b.pixels[i], b.pixels[i + 1], b.pixels[i + 2], b.pixels[i + 3]};
}

TEST_F(Pictures, AThumbnailShowsTheFigureOnAClearGround) {
    const SkinPictures& p = PicturesOf(engine, ContestantSkins()[1]);
    const engine::TextureStore& store = engine.Module<engine::UiSystem>().textures();
    for (const engine::Sprite* s : {&p.thumbnail, &p.avatar}) {
        const engine::UiBitmap* b = store.Find(s->texture);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, static_cast<int>(s->size.x));
        EXPECT_EQ(Pixel(*b, 2, 2).a, 0) << "the corner is clear";
        // Alpha above 200 means nearly solid; a bound below 255 leaves room for soft edges.
        EXPECT_GT(Pixel(*b, b->width / 2, b->height / 2).a, 200) << "the figure is in the middle";
    }
    const SkinPictures& other = PicturesOf(engine, ContestantSkins()[2]);
    const engine::UiBitmap& a = *store.Find(p.thumbnail.texture);
    const engine::UiBitmap& b = *store.Find(other.thumbnail.texture);
    EXPECT_NE(a.pixels, b.pixels);
    // The address is compared, not the content: asking again must give back the stored pictures,
    // which also have to stay in place while another skin's are added.
    EXPECT_EQ(&PicturesOf(engine, ContestantSkins()[1]), &p) << "drawn once";
    // Drawing needs a camera for a moment, and one left behind would stay in the caller's world.
    EXPECT_TRUE(world().FindObjectsOfType<engine::Camera>().empty()) << "the booth is gone";
}

TEST_F(Pictures, OneAskedForWhileATreeIsBuiltIsTakenOnceTheTreeIsWhole) {
    // A figure made during a build wakes only when the build ends, so it cannot be drawn then.
    const SkinPictures* p = nullptr;
    {
        // The build lasts until the closing brace, so the request on the next line falls inside
        // it. A pointer carries the result out of the scope.
        engine::World::BuildScope build(world());
        p = &PicturesOf(engine, ContestantSkins()[3]);
    }
    const engine::TextureStore& store = engine.Module<engine::UiSystem>().textures();
    const engine::UiBitmap* b = store.Find(p->thumbnail.texture);
    // The texture must exist at once, blank but of the final size, so that a layout made now still
    // fits later.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, static_cast<int>(p->thumbnail.size.x)) << "its size holds meanwhile";
    EXPECT_EQ(Pixel(*b, b->width / 2, b->height / 2).a, 0) << "clear until it is taken";
    Frames(1);
    // Looked up again after the frame, since taking the picture may have put a new bitmap in the
    // store.
    b = store.Find(p->thumbnail.texture);
    EXPECT_GT(Pixel(*b, b->width / 2, b->height / 2).a, 200) << "the figure, once taken";
    EXPECT_TRUE(world().FindObjectsOfType<engine::Camera>().empty()) << "the booth is gone";
}

}  // namespace
}  // namespace content
