// A sample screen in the look of the game's kit, over a small lit set: a rounded panel with a
// shadow, chunky buttons with a darker lip and an icon beside each label, bold outlined text, a
// progress bar, a toast, a coin counter, a jump button and the floating joystick.
//
//   ui_demo [--shot FILE] [--size WxH]
//
// With --shot it draws offscreen and writes a PNG; without it opens a window until it is closed.
#include <cstdio>
#include <string>

#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;
namespace pal = content::palette;

// Material icon codepoints.
constexpr char32_t kIconPlay = 0xE037;
// These codepoints lie between 0x800 and 0xFFFF, so Utf8 writes each of them as three bytes.
constexpr char32_t kIconStar = 0xE838;
constexpr char32_t kIconCoin = 0xE263;
constexpr char32_t kIconFlag = 0xE153;
constexpr char32_t kIconUp = 0xE5D8;
constexpr char32_t kIconSettings = 0xE8B8;

// Encodes one codepoint of at most 0xFFFF, the most that three bytes can hold. The star, 0xE838,
// takes the last branch: its top four bits give 0xEE, the middle six 0xA0 and the low six 0xB8.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The kit's shapes, made once.
struct Kit {
    // BuildHud fills these by position, so their order must match the order of its initialisers.
    Sprite panel, shadow, pill, round;
};

// Both anchors are the same point, so the size is absolute and the position is the distance from
// that point of the parent to the pivot, with y upwards. The coin counter, with anchor and pivot
// {0, 1} and position {36, -32}, has its top left corner 36 in from the left and 32 down from the
// top.
RectTransform& Rect_(World& world, Component& parent, const char* name, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors(anchor, anchor);
    r._pivot = pivot;
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

// Stretches over the parent, so it follows the parent's size. The insets are left, right, top and
// bottom, in that order.
RectTransform& Fill(World& world, Component& parent, const char* name, RectOffset insets = {}) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    RectTransform& r = RectTransform::Of(o);
    r.Stretch(insets);
    return r;
}

// Sliced drawing keeps the corners' size while the middle stretches, so one sprite serves
// rectangles of many shapes. The image is returned so that a caller can adjust its border scale or
// stop it taking the pointer.
UiImage& Sliced(RectTransform& r, const Sprite& sprite, Color color) {
    UiImage& i = r.gameObject().AddComponent<UiImage>();
    i._sprite = sprite;
    i._type = ImageType::Sliced;
    i._color = color;
    return i;
}

Text& Label(RectTransform& r, std::string text, float size, Color color, float outline,
            TextAlign align = TextAlign::Center) {
    Text& t = r.gameObject().AddComponent<Text>();
    t._text = std::move(text);
    t._fontSize = size;
    t._color = color;
    t._outlineWidth = outline;
    t._outlineColor = pal::Of(pal::kInk);
    t._align = align;
    t._wrap = false;
    // Text lies over buttons; if it took the pointer, a press on the label would not reach the
    // button below.
    t._raycastTarget = false;
    return t;
}

// A chunky button: a darker lip, a face that sinks onto it, an icon beside the label.
Button& ChunkyButton(World& world, const Kit& kit, Component& parent, const char* name, Vec2 anchor,
                     Vec2 pivot, Vec2 position, Vec2 size, uint32_t color, char32_t icon,
                     const char* label, float fontSize) {
    RectTransform& root = Rect_(world, parent, name, anchor, pivot, position, size);
    // The root's own image is the dark lip. The face covers it but for the lowest 12 units, which
    // stay in view.
    Sliced(root, kit.pill, pal::Tint(color, -0.35f));
    RectTransform& face = Fill(world, root, "Face", RectOffset{0, 0, 0, 12});
    UiImage& faceImage = Sliced(face, kit.pill, pal::Of(color));
    // The face and the shine ignore the pointer, which leaves the root's image, on the same object
    // as the button, to take it.
    faceImage._raycastTarget = false;
    RectTransform& shine = Fill(world, face, "Shine", RectOffset{10, 10, 6, 0});
    // These anchors and offsets replace the insets given to Fill. The shine covers the upper 45
    // percent of the face: on the 136 high Play button the face is 124 high, and the shine runs
    // from about 68 to 118.
    shine.SetAnchors({0, 0.55f}, {1, 1});
    shine.SetOffsets({10, 0}, {-10, -6});
    UiImage& shineImage = Sliced(shine, kit.pill, Color(1, 1, 1, 0.22f));
    shineImage._raycastTarget = false;
    const std::string text = Utf8(icon) + "  " + label;
    // The outline grows with the text: size 64 gets 7.68. The bottom inset of 4 lifts the label a
    // little on the face.
    Label(Fill(world, face, "Label", RectOffset{8, 8, 0, 4}), text, fontSize, pal::Of(pal::kCream),
          fontSize * 0.12f);
    Button& b = root.gameObject().AddComponent<Button>();
    // The button holds plain pointers to the face and its image. Both belong to its own children,
    // so they must not be removed while the button is in use.
    b._face = &face;
    b._targetGraphic = &faceImage;
    return b;
}

// Makes the whole screen under one canvas. Within a group the parts are made from back to front,
// shadow, body, then text, because later siblings are drawn over earlier ones.
void BuildHud(World& world, UiSystem& ui) {
    // In the order of Kit's fields: panel, shadow, pill, round. The number after the textures is
    // the corner radius; the shadow passes one more value than the others.
    Kit kit{MakeRoundedSprite(ui.textures(), 36), MakeRoundedSprite(ui.textures(), 40, 28),
            MakeRoundedSprite(ui.textures(), 30), MakeRoundedSprite(ui.textures(), 64)};
    Canvas& canvas = world.CreateObject("Hud").AddComponent<Canvas>();

    // Coins, top left, and a settings button, top right.
    RectTransform& coins = Rect_(world, canvas, "Coins", {0, 1}, {0, 1}, {36, -32}, {290, 96});
    Sliced(coins, kit.pill, pal::Of(pal::kInk, 0.72f));
    Label(Rect_(world, coins, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {72, 72}), Utf8(kIconCoin), 64,
          pal::Of(pal::kSunflower), 5);
    // The icon ends at 14 + 72 = 86, so an inset of 92 starts the number 6 units after it.
    Label(Fill(world, coins, "Count", RectOffset{92, 20, 0, 0}), "1,250", 52, pal::Of(pal::kCream),
          5, TextAlign::Left);
    ChunkyButton(world, kit, canvas, "Settings", {1, 1}, {1, 1}, {-36, -32}, {110, 110},
                 pal::kGrape, kIconSettings, "", 60);

    // The toast, top centre.
    RectTransform& toast = Rect_(world, canvas, "Toast", {0.5f, 1}, {0.5f, 1}, {0, -40}, {620, 96});
    // The shadow is 20 larger than the toast on each side and 8 lower. The toast object has no
    // image of its own, since a parent is drawn below its children and the shadow would then cover
    // it; the body is a later sibling instead.
    Sliced(Rect_(world, toast, "Shadow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -8}, {660, 136}),
           kit.shadow, Color(0, 0, 0, 0.3f));
    Sliced(Fill(world, toast, "Body"), kit.pill, pal::Of(pal::kLime));
    Label(Fill(world, toast, "Text", RectOffset{20, 20, 0, 0}),
          Utf8(kIconFlag) + "  Reach the flag first!", 44, pal::Of(pal::kCream), 5);

    // The panel, in the middle.
    RectTransform& panel =
        Rect_(world, canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {780, 560});
    Sliced(Rect_(world, panel, "Shadow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -18}, {840, 620}),
           kit.shadow, Color(0, 0, 0, 0.35f));
    Sliced(Fill(world, panel, "Body"), kit.panel, pal::Of(pal::kCream));
    // The pivot is the header's centre and the anchor the panel's top edge, so half of its 110
    // stands above the panel.
    RectTransform& header =
        Rect_(world, panel, "Header", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {520, 110});
    Sliced(header, kit.pill, pal::Tint(pal::kTomato, -0.3f));
    Sliced(Fill(world, header, "Top", RectOffset{0, 0, 0, 10}), kit.pill, pal::Of(pal::kTomato));
    Label(Fill(world, header, "Title", RectOffset{0, 0, 0, 10}), "SEASON 1", 64,
          pal::Of(pal::kCream), 7);
    // The header reaches 55 below the panel's edge, so a line starting at 92 clears it by 37.
    Label(Rect_(world, panel, "Line", {0.5f, 1}, {0.5f, 1}, {0, -92}, {700, 60}),
          "Outlast 59 others in five games", 40, pal::Of(pal::kInk), 0);

    // Progress through the season: a track and its fill.
    RectTransform& track = Rect_(world, panel, "Track", {0.5f, 1}, {0.5f, 1}, {0, -176}, {620, 56});
    Sliced(track, kit.pill, pal::Tint(pal::kInk, 0.75f));
    // A rounded bar sized to its share, so its ends stay round at any value.
    RectTransform& fill = Fill(world, track, "Fill");
    // The right anchor is the share done: 0.6 is the 3 / 5 written on the label, and the two must
    // be changed together.
    fill.SetAnchors({0, 0}, {0.6f, 1});
    // A margin of 6 on each side leaves a bar 620 * 0.6 - 12 = 360 wide and 56 - 12 = 44 high.
    fill.SetOffsets({6, 6}, {-6, -6});
    // 22 is half the bar's height of 44, so the scaled corners make half circles at both ends. A
    // different track height or margin needs a different number here.
    Sliced(fill, kit.pill, pal::Of(pal::kSunflower))._borderScale = 22.0f / kit.pill.border.left;
    Label(Fill(world, track, "Value"), "3 / 5", 36, pal::Of(pal::kCream), 4);

    // Both buttons stand on the panel's lower edge: Skins takes 36 to 136 and Play starts at 150,
    // which leaves 14 between them.
    ChunkyButton(world, kit, panel, "Play", {0.5f, 0}, {0.5f, 0}, {0, 150}, {460, 136},
                 pal::kTangerine, kIconPlay, "PLAY", 64);
    ChunkyButton(world, kit, panel, "Skins", {0.5f, 0}, {0.5f, 0}, {0, 36}, {300, 100},
                 pal::kCobalt, kIconStar, "SKINS", 44);

    // The jump button, bottom right, answering to Space.
    Button& jump = ChunkyButton(world, kit, canvas, "Jump", {1, 0}, {1, 0}, {-70, 60}, {190, 190},
                                pal::kSunflower, kIconUp, "", 100);
    jump._key = "Space";
    // Anchored to the button's lower edge with its pivot at the top, the caption hangs below the
    // button. It ends 44 under it, inside the 60 the button keeps from the screen's edge.
    Text& key = Label(Rect_(world, jump, "Key", {0.5f, 0}, {0.5f, 1}, {0, -4}, {190, 40}), "Space",
                      30, pal::Of(pal::kCream), 4);
    jump._keyLabel = &key;

    // The joystick's zone is the left half; its ring stays in view at rest.
    RectTransform& zone = Rect_(world, canvas, "Stick", {0, 0}, {0, 0}, {0, 0}, {700, 560});
    FloatingJoystick& stick = zone.gameObject().AddComponent<FloatingJoystick>();
    stick._hideWhenIdle = false;
    UiImage& zoneImage = zone.gameObject().AddComponent<UiImage>();
    // Fully clear but still a target for the pointer, so a touch in the zone reaches the joystick
    // though nothing is drawn there.
    zoneImage._color = Color(0, 0, 0, 0);
    RectTransform& ring = Rect_(world, zone, "Ring", {0, 0}, {0.5f, 0.5f}, {190, 200}, {260, 260});
    // The round sprite's corners scaled to half the side make a circle.
    const auto circle = [&](RectTransform& r, Color color, float side) {
        UiImage& i = Sliced(r, kit.round, color);
        // The side passed in must be the rectangle's real one: 260 for the ring, 236 for the edge
        // with 12 taken off each side, 120 for the knob. A wrong side gives a rounded square or
        // squeezed corners.
        i._borderScale = side * 0.5f / kit.round.border.left;
        // The ring and knob let the pointer through to the zone behind them.
        i._raycastTarget = false;
    };
    circle(ring, pal::Of(pal::kInk, 0.35f), 260);
    circle(Fill(world, ring, "Edge", RectOffset{12, 12, 12, 12}), pal::Of(pal::kCream, 0.2f), 236);
    RectTransform& knob =
        Rect_(world, ring, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
    circle(knob, pal::Of(pal::kCream), 120);
    stick._background = &ring;
    stick._handle = &knob;
}

// Makes an object with a mesh and one toon material. The callers here pass Color(1), since the
// colours they want are already in the mesh data.
MeshRenderer& Show(World& world, const char* name, MeshData data, Color color, Vec3 position,
                   Vec3 euler = Vec3(0)) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r._mesh = Mesh::Make(std::move(data), name);
    r._materials = {Material::Toon(color)};
    return r;
}

// A small stage: a chequered felt floor, bumpers, a few toy contestants and a striped arch.
void BuildSet(World& world) {
    // The 256 tiles are joined into one mesh, so the floor needs one object instead of one per
    // tile.
    MeshData floor;
    for (int x = -8; x < 8; ++x)
        for (int z = -8; z < 8; ++z) {
            // Tiles of 1.42 on a spacing of 1.5 leave seams of 0.08 where the blue base shows. The
            // lowest bit of x + z alternates the colours for negative indices too.
            MeshData tile = kit::Plane(
                Vec2(1.42f), (x + z) & 1 ? pal::Of(pal::kCream) : pal::Tint(pal::kSky, 0.3f));
            tile.Transform(
                Trs(Vec3(x * 1.5f + 0.75f, 0, z * 1.5f + 0.75f), Quat(1, 0, 0, 0), Vec3(1)));
            floor.Append(tile);
        }
    Show(world, "Floor", std::move(floor), Color(1), Vec3(0));
    // 0.6 high and centred at -0.31, the base has its top at -0.01: just under the tiles, so the
    // two surfaces do not fight for the same depth.
    Show(world, "Base", kit::BevelledBox(Vec3(25, 0.6f, 25), 0.2f, pal::Tint(pal::kCobalt, -0.2f)),
         Color(1), Vec3(0, -0.31f, 0));
    // Grass round the stage, and a backdrop of striped stands with bunting colours behind it.
    Show(world, "Ground", kit::Plane(Vec2(400), pal::Tint(pal::kLime, -0.15f)), Color(1),
         Vec3(0, -0.6f, 0));
    MeshData stands;  // one mesh: what stands still is merged
    for (int i = 0; i < 13; ++i) {
        // Thirteen blocks, 6 apart, run from -36 to 36, centred on the stage.
        const float x = -36 + i * 6.0f;
        const uint32_t c = i % 3 == 0 ? pal::kGrape : i % 3 == 1 ? pal::kTangerine : pal::kSky;
        for (int step = 0; step < 4; ++step) {
            MeshData block = kit::BevelledBox(Vec3(5.8f, 1.2f, 1.6f), 0.25f,
                                              step % 2 ? pal::Tint(c, 0.35f) : pal::Of(c));
            // Each step is 1.2 higher and 1.6 further back, the block's own height and depth, so
            // the rows meet like stairs.
            block.Transform(
                Trs(Vec3(x, 0.6f + step * 1.2f, 16 + step * 1.6f), Quat(1, 0, 0, 0), Vec3(1)));
            stands.Append(block);
        }
    }
    Show(world, "Stands", std::move(stands), Color(1), Vec3(0));
    const uint32_t colours[] = {pal::kTomato,    pal::kLime,      pal::kGrape,
                                pal::kSunflower, pal::kTangerine, pal::kCobalt};
    // A fixed seed puts the contestants in the same places on each run, so one screenshot can be
    // compared with the next.
    Random random(3);
    for (int i = 0; i < 9; ++i) {
        // Sides alternate, and the distance is at least 4.5, which keeps the middle of the stage
        // clear.
        const float side = i % 2 ? 1.0f : -1.0f;
        const Vec3 at(side * random.Range(4.5f, 9.0f), 0, random.Range(-3.0f, 7.0f));
        const uint32_t c = colours[i % 6];
        Show(world, "Body", kit::Capsule(0.38f, 1.1f, pal::Of(c)), Color(1),
             at + Vec3(0, 0.55f, 0));
        Show(world, "Head", kit::Sphere(0.42f, pal::Of(pal::kCream)), Color(1),
             at + Vec3(0, 1.3f, 0));
    }
    for (int i = 0; i < 8; ++i) {
        // Eight bumpers from -10.5 to 10.5, 3 apart and 2.8 wide, leave gaps of 0.2.
        const float x = -10.5f + i * 3;
        Show(world, "Bumper",
             kit::BevelledBox(Vec3(2.8f, 1, 1), 0.3f, pal::Of(i % 2 ? pal::kTomato : pal::kCream)),
             Color(1), Vec3(x, 0.5f, 11));
    }
    // The ring's centre is at floor level, so its lower half is hidden and the upper half makes
    // the arch.
    Show(world, "Arch", kit::Torus(4.5f, 0.5f, pal::Of(pal::kSunflower), 32, 12), Color(1),
         Vec3(0, 0, 10), Vec3(0, 0, 0));

    GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles(Vec3(50, -30, 0));
    sun.AddComponent<Light>()._shadows = true;
    GameObject& cam = world.CreateObject("Camera");
    cam.transform().SetPosition(Vec3(0, 7, -11));
    cam.transform().LookAt(Vec3(0, 1, 3));
    cam.AddComponent<Camera>();
}

}  // namespace

// Returns 0 on success, 1 when the window, the font or the screenshot fails, and 2 for arguments
// it does not understand.
int main(int argc, char** argv) {
    std::string shot;
    IVec2 size{1920, 1080};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option in last place has no value to take, so it falls through to the usage message.
        if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--size" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y) == 2) {
            // Skips the value just read. Both numbers must be found: "1280x720" gives 2 fields,
            // while "1280" gives 1 and ends in the usage message.
            ++i;
        } else {
            std::fprintf(stderr, "usage: ui_demo [--shot FILE] [--size WxH]\n");
            return 2;
        }
    }

    // Declared before the engine, which is built on it, so it is also destroyed after the engine.
    RealClock clock;
    Engine engine(clock);
    WindowOptions options;
    options.title = "Last Round: UI demo";
    options.size = size;
    options.offscreen = !shot.empty();
    // Offscreen there is no display to keep pace with.
    options.vsync = !options.offscreen;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "ui_demo: %s\n", error.c_str());
        return 1;
    }
    // Attached before the UI and render modules are asked for below.
    window->Attach(engine);
    UiSystem& ui = engine.Module<UiSystem>();
    // Without a font the labels and icons could not be drawn, so this stops with the reason
    // instead of showing a screen without text.
    if (!ui.fonts().defaultFont()) {
        std::fprintf(stderr, "ui_demo: %s\n", ui.fonts().error().c_str());
        return 1;
    }
    {
        // The scope closes before the first frame, so the set and the screen are complete when
        // frames begin.
        World::BuildScope build(engine.world());
        BuildSet(engine.world());
        BuildHud(engine.world(), ui);
    }
    Renderer& renderer = engine.Module<Renderer>();
    // A reference to the renderer's own settings: the lines below change what the next frame
    // draws.
    Environment& env = renderer.environment();
    env.skyTop = pal::Tint(pal::kSky, -0.12f);
    env.skyHorizon = pal::Tint(pal::kSky, 0.55f);
    env.skyGround = pal::Tint(pal::kLime, -0.15f);
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(pal::kTangerine, 0.3f) * 0.3f;
    // The bumpers at z 11 are 22 in front of the camera at z -11, well within this distance.
    env.shadowDistance = 32;
    if (!shot.empty()) {
        // Three frames go by first, so the picture is not of the very first frame.
        for (int i = 0; i < 3; ++i) engine.Frame();
        // The result is the error text, so having a value means failure and an empty one success.
        if (auto failed = renderer.Screenshot(shot)) {
            std::fprintf(stderr, "ui_demo: %s\n", failed->c_str());
            return 1;
        }
        const DrawStats& s = renderer.stats();
        size_t uiCalls = 0;
        // Counts one draw call per batch, to show the UI's share of the total.
        for (const UiDrawList& list : ui.BuildDrawLists()) uiCalls += list.batches.size();
        std::printf("wrote %s: %d draw calls (%zu of them the UI's), %d triangles\n", shot.c_str(),
                    s.drawCalls, uiCalls, s.triangles);
        window.reset();
        return 0;
    }
    while (!engine.quitting()) engine.Frame();
    // Closes the window while the engine it is attached to still exists. On the early returns the
    // order of declaration does the same, since the window is declared later and so destroyed
    // first.
    window.reset();
    return 0;
}
