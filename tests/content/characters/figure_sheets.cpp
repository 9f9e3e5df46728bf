// figure_sheets: draws the contestants offscreen into PNG sheets to look at: every skin from the
// front and three-quarter, and each animation state as a strip of moments.
//
//   figure_sheets DIR    writes DIR/skins.png and DIR/anim_<group>.png
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include "content/characters/contestant_skins.h"
#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/characters/skin_pictures.h"
#include "content/palette.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/texture_store.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;
namespace pal = content::palette;

// One row of an animation sheet: a state on a layer, with the parameters it needs.
struct Row {
    // Must be the name of a state on the given layer, since it is passed to Animator::Play as it
    // stands.
    const char* state;
    int layer = 0;
    // Runs before the state is played. When empty, the animator keeps its parameters as they are.
    std::function<void(Animator&)> setup = nullptr;
};

// The name becomes part of the file name, as in anim_move.png, so two sheets with one name would
// overwrite each other. The number of rows sets the height of the picture, at 300 pixels a row.
struct Sheet {
    const char* name;
    std::vector<Row> rows;
    // Builds the model of a cell: by default a contestant of a skin that changes cell by cell.
    std::function<void(GameObject&, int row)> model = nullptr;
    float turn = -25;  // degrees from facing the camera
};

// Also the divisor that turns a column into a moment of the state, so changing it changes the
// times shown as well as the width.
constexpr int kColumns = 6;
constexpr float kCellWidth = 1.5f, kCellHeight = 2.3f;  // metres

// Lights the scene and frames a grid of the given size in metres. The first cell stands at the
// origin and the others go towards -x and -y, so callers must place their figures with the same
// cell sizes.
void Stage(Engine& engine, float width, float height) {
    World& world = engine.world();
    Environment& env = engine.Module<Renderer>().environment();
    env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.55f;
    env.ambientGround = pal::Tint(pal::kTangerine, 0.3f) * 0.35f;
    env.shadows = false;
    GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetEulerAngles(Vec3(35, 200, 0));  // from the front, above and to the left
    Light& light = sun.AddComponent<Light>();
    light._color = pal::Of(pal::kCream);
    light._intensity = 0.75f;
    GameObject& cam = world.CreateObject("Camera");
    // Centres the view on the grid. With six columns the width is 9, so x is -4.5 + 0.75 = -3.75,
    // midway between the first column at 0 and the last at -7.5. With six rows the height is 13.8
    // and y is -4.65: the view reaches from 2.25 above the first row's feet to 0.05 below the last
    // row's, at -11.5.
    cam.transform().SetPosition(
        Vec3(-width * 0.5f + kCellWidth * 0.5f, -height * 0.5f + 2.25f, 20));
    cam.transform().LookAt(cam.transform().position() - Vec3(0, 0, 1));
    Camera& camera = cam.AddComponent<Camera>();
    camera._orthographic = true;
    // Half the height, so the rows fill the picture from top to bottom and the width follows from
    // its aspect. An animation sheet of six rows is 1200 by 1800 pixels and shows 13.8 m by 9.2 m,
    // slightly more than the 9 m its columns take.
    camera._orthographicSize = height * 0.5f;
    camera._clearFlags = CameraClear::SolidColor;
    camera._backgroundColor = pal::Tint(pal::kCream, 0.3f);
}

// The world owns the model; the reference is for further setup by the caller.
GameObject& Figure(World& world, const content::SkinDesign& design, Vec3 at, float turn) {
    GameObject& model = world.CreateObject(design.name);
    model.transform().SetPosition(at);
    model.transform().SetEulerAngles(Vec3(0, turn, 0));  // facing the camera, at +z
    content::BuildSkinModel(model, design);
    return model;
}

// Writes a sheet: each row a state, each column a later moment of it.
bool WriteAnimationSheet(const std::string& path, const Sheet& sheet) {
    // Every sheet has a clock, engine and world of its own, so nothing posed for one can show up
    // in another.
    VirtualClock clock;
    Engine engine(clock);
    const int rows = static_cast<int>(sheet.rows.size());
    WindowOptions options;
    options.offscreen = true;
    options.size = {kColumns * 200, rows * 300};
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "figure_sheets: %s\n", error.c_str());
        return false;
    }
    window->Attach(engine);
    // Filled row by row, with the start of each cell's moment. The posing loop recovers the row
    // from the index alone, so the order of the two loops below must stay: entry 8 is row 1,
    // column 2, with a moment of 2/6.
    std::vector<std::pair<Animator*, float>> posed;
    {
        World::BuildScope build(engine.world());
        Stage(engine, kColumns * kCellWidth, rows * kCellHeight);
        const auto skins = content::ContestantSkins();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const Vec3 at(-c * kCellWidth, -r * kCellHeight, 0);
                GameObject* made = nullptr;
                if (sheet.model) {
                    made = &engine.world().CreateObject("Model");
                    // The root is placed and turned before the sheet's own builder fills it, so a
                    // builder need not know about the grid. It must add an Animator to this same
                    // object, which is fetched from it below.
                    made->transform().SetPosition(at);
                    made->transform().SetEulerAngles(Vec3(0, sheet.turn, 0));
                    sheet.model(*made, r);
                } else {
                    // Adding the row shifts the skins by one from row to row, and the remainder
                    // wraps round when the cells outnumber the skins.
                    made = &Figure(engine.world(), skins[(r + c) % skins.size()], at, sheet.turn);
                }
                GameObject& f = *made;
                posed.emplace_back(f.GetComponent<Animator>(), static_cast<float>(c) / kColumns);
            }
    }
    engine.Frame();
    auto& animation = engine.Module<AnimationSystem>();
    for (size_t i = 0; i < posed.size(); ++i) {
        const Row& row = sheet.rows[i / kColumns];
        Animator& a = *posed[i].first;
        // Parameters go in before the state is played and evaluated, so the pose is blended with
        // this row's values.
        if (row.setup) row.setup(a);
        // A layer above the base may have a default weight of 0, as the combat layer does, and
        // would then leave no trace in the pose.
        if (row.layer > 0) a.SetLayerWeight(row.layer, 1);
        // The first column shows 0.08 of the state and the sixth 5/6 + 0.08, about 0.91. The limit
        // of 0.97 keeps the moment short of the end if more columns are added.
        a.Play(row.state, row.layer, std::min(posed[i].second + 0.08f, 0.97f));
        // Stops the animator at its moment, so the frame drawn below does not move it on.
        a.SetSpeed(0);
    }
    // A step of zero seconds works out the new poses without advancing them; the frame after it
    // draws them for the screenshot.
    animation.Evaluate(0);
    engine.Frame();
    // The result holds a message only on failure, so a set value is the error case. The other
    // writers read theirs the same way.
    if (auto failed = engine.Module<Renderer>().Screenshot(path)) {
        std::fprintf(stderr, "figure_sheets: %s\n", failed->c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

bool WriteSkinSheet(const std::string& path) {
    VirtualClock clock;
    Engine engine(clock);
    // Holds pointers to the designs, not copies, so the designs must outlive the calls that return
    // them.
    std::vector<const content::SkinDesign*> designs;
    for (const auto& d : content::ContestantSkins()) designs.push_back(&d);
    for (const auto& d : content::GuardSkins()) designs.push_back(&d);
    // Room for 14 designs: two bands of seven, each band two rows high.
    const int columns = 7, rows = 4;  // each skin twice: front, and turned
    WindowOptions options;
    options.offscreen = true;
    options.size = {columns * 220, rows * 300};
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "figure_sheets: %s\n", error.c_str());
        return false;
    }
    window->Attach(engine);
    {
        World::BuildScope build(engine.world());
        Stage(engine, columns * kCellWidth, rows * kCellHeight);
        for (size_t i = 0; i < designs.size(); ++i) {
            // Each design takes one column and two rows. Design 9 gets column 2 and, as 9 / 7 * 2
            // is worked out from left to right in whole numbers, row 2 for the front and row 3 for
            // the turned view.
            const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns * 2;
            Figure(engine.world(), *designs[i], Vec3(-c * kCellWidth, -r * kCellHeight, 0), -15);
            Figure(engine.world(), *designs[i], Vec3(-c * kCellWidth, -(r + 1) * kCellHeight, 0),
                   -150);
        }
    }
    // No state is played here, so the figures are caught wherever 20 frames of their default state
    // have brought them.
    for (int i = 0; i < 20; ++i) engine.Frame();
    if (auto failed = engine.Module<Renderer>().Screenshot(path)) {
        std::fprintf(stderr, "figure_sheets: %s\n", failed->c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// Every skin's shop thumbnail and avatar, side by side, as the shop and the race bar show them.
bool WritePictureSheet(const std::string& path) {
    VirtualClock clock;
    Engine engine(clock);
    WindowOptions options;
    options.offscreen = true;
    options.size = {256, 256};
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "figure_sheets: %s\n", error.c_str());
        return false;
    }
    window->Attach(engine);
    engine.Frame();
    std::vector<const content::SkinDesign*> designs;
    for (const auto& d : content::ContestantSkins()) designs.push_back(&d);
    for (const auto& d : content::GuardSkins()) designs.push_back(&d);
    // A cell holds the thumbnail above the avatar. The copy below does not check against the cell,
    // so the pictures have to fit 256 in width and 512 in total height.
    const int cellW = 256, cellH = 320 + 192;
    Image sheet(cellW * 7, cellH * 2, {255, 244, 220, 255});
    const TextureStore& store = engine.Module<UiSystem>().textures();
    for (size_t i = 0; i < designs.size(); ++i) {
        const content::SkinPictures& p = content::PicturesOf(engine, *designs[i]);
        // Design 9 starts at x = 2 * 256 and y = 1 * 512.
        const int x0 = static_cast<int>(i % 7) * cellW, y0 = static_cast<int>(i / 7) * cellH;
        int top = 0;
        for (const Sprite* s : {&p.thumbnail, &p.avatar}) {
            const UiBitmap* b = store.Find(s->texture);
            if (!b) return false;
            for (int y = 0; y < b->height; ++y)
                for (int x = 0; x < b->width; ++x) {
                    // Four bytes a pixel, row after row without padding. The cast makes the whole
                    // index a size_t sum.
                    const uint8_t* px = &b->pixels[(static_cast<size_t>(y) * b->width + x) * 4];
                    const float a = px[3] / 255.0f;
                    const glm::u8vec4 under = sheet.At(x0 + x, y0 + top + y);
                    glm::u8vec4 c;
                    // Blends the picture over the background by its own alpha: a channel of 200
                    // over 100 at alpha 128 gives about 150. The fraction is cut off, not rounded.
                    for (int k = 0; k < 3; ++k)
                        c[k] = static_cast<uint8_t>(px[k] * a + under[k] * (1 - a));
                    c[3] = 255;
                    sheet.Set(x0 + x, y0 + top + y, c);
                }
            // Moves down by the thumbnail's real height, so the avatar starts right below it.
            top += b->height;
        }
    }
    if (auto failed = SavePng(sheet, path)) {
        std::fprintf(stderr, "figure_sheets: %s\n", failed->c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// The effects in flight: boosters on six contestants, confetti, a paint burst, a muzzle flash
// and a shot line, on a floor, from a game camera's height.
bool WriteEffectsShot(const std::string& path) {
    VirtualClock clock;
    Engine engine(clock);
    WindowOptions options;
    options.offscreen = true;
    options.size = {1280, 720};
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "figure_sheets: %s\n", error.c_str());
        return false;
    }
    window->Attach(engine);
    {
        World::BuildScope build(engine.world());
        World& world = engine.world();
        Environment& env = engine.Module<Renderer>().environment();
        env.ambientSky = pal::Tint(pal::kSky, 0.5f) * 0.5f;
        env.ambientGround = pal::Tint(pal::kTangerine, 0.3f) * 0.3f;
        GameObject& sun = world.CreateObject("Sun");
        sun.transform().SetEulerAngles(Vec3(50, 160, 0));
        sun.AddComponent<Light>()._intensity = 0.75f;
        GameObject& floor = world.CreateObject("Floor");
        auto& fr = floor.AddComponent<MeshRenderer>();
        fr._mesh = Mesh::Make(kit::Plane(Vec2(30), pal::Tint(pal::kSunflower, 0.5f)));
        fr._materials = {Material::Toon(Color(1))};
        // One name for each of the six figures below, in order. The array, the loop bound and the
        // skins used must all reach six.
        const char* boosters[] = {"JetPack", "Shoes", "Speed", "Strength", "Hint", "Shield"};
        const auto skins = content::ContestantSkins();
        for (int i = 0; i < 6; ++i) {
            GameObject& node = world.CreateObject("Contestant");
            // Two metres apart, from x = 5 down to x = -5.
            node.transform().SetPosition(Vec3(5 - i * 2.0f, 0, 0));
            node.transform().SetEulerAngles(Vec3(0, 160, 0));
            // The skin and the booster are siblings under one node, so both follow its position
            // and turn.
            content::BuildSkinModel(world.CreateObject("Skin", &node.transform()), skins[i]);
            content::BuildBoosterEffect(world.CreateObject("Booster", &node.transform()),
                                        boosters[i]);
        }
        GameObject& winner = world.CreateObject("Confetti");
        winner.transform().SetPosition(Vec3(0, 0, 3));
        content::BuildConfetti(winner);
        GameObject& hit = world.CreateObject("Hit");
        hit.transform().SetPosition(Vec3(-4, 1.2f, 3));
        content::BuildPaintBurst(hit);
        GameObject& guard = world.CreateObject("Guard");
        guard.transform().SetPosition(Vec3(4, 0, 4));
        guard.transform().SetEulerAngles(Vec3(0, -120, 0));
        content::BuildGuardModel(guard, content::GuardPose::Rifle);
        GameObject& cam = world.CreateObject("Camera");
        cam.transform().SetPosition(Vec3(0, 3.5f, -9));
        cam.transform().LookAt(Vec3(0, 1.2f, 1));
        cam.AddComponent<Camera>()._fieldOfView = 50;
    }
    // Lets the boosters, confetti and paint get under way before the guard fires. The flash is
    // made only afterwards, so it is just three frames old in the picture.
    for (int i = 0; i < 30; ++i) engine.Frame();
    // The guard fires: a flash at its muzzle and a line to the bubble.
    Transform* muzzle = nullptr;
    // Looks for the muzzle by name below every object that has a mesh renderer; if several
    // matched, the last would win. When none is found the shot is still written, without the flash
    // and the line.
    for (GameObject* g :
         engine.world().FindObjectsOfType<MeshRenderer>() |
             std::views::transform([](MeshRenderer* r) { return &r->gameObject(); }))
        if (Transform* m = g->transform().Find(content::kMuzzleName)) muzzle = m;
    if (muzzle) {
        // The scope used for the scene has closed, so these late objects get one of their own.
        World::BuildScope build(engine.world());
        GameObject& flash = engine.world().CreateObject("Flash", muzzle);
        content::BuildMuzzleFlash(flash);
        GameObject& line = engine.world().CreateObject("Shot Line");
        content::BuildShotLine(line);
        // The line is not a child of the muzzle, so it is given the muzzle's position as it stands
        // after those 30 frames.
        line.GetComponent<LineRenderer>()->_points = {muzzle->position(), Vec3(-5, 1.25f, 0)};
    }
    for (int i = 0; i < 3; ++i) engine.Frame();
    if (auto failed = engine.Module<Renderer>().Screenshot(path)) {
        std::fprintf(stderr, "figure_sheets: %s\n", failed->c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// The returned function keeps its own copy of the list, so it can be called long after the
// argument is gone. Only the pointers to the names are copied, so pass string literals.
std::function<void(Animator&)> Floats(std::vector<std::pair<const char*, float>> values) {
    return [values](Animator& a) {
        for (const auto& [name, v] : values) a.SetFloat(name, v);
    };
}

std::vector<Sheet> Sheets() {
    std::vector<Sheet> sheets;
    sheets.push_back({"move",
                      {{"Ground", 0, Floats({{"VelocityZ", 0}})},
                       {"Ground", 0, Floats({{"VelocityZ", 0.45f}})},
                       {"Ground", 0, Floats({{"VelocityZ", 1}})},
                       {"Jump"},
                       {"Fall"},
                       {"Climb"}}});
    Sheet deaths{"deaths", {}}, wins{"wins", {}};
    // One row for each whole randomValue from 0 to 4, for deaths and wins alike. With Revive
    // added, the deaths sheet has six rows.
    for (int v = 0; v < 5; ++v) {
        deaths.rows.push_back({"Die", 0, Floats({{"randomValue", static_cast<float>(v)}})});
        wins.rows.push_back({"Win", 0, Floats({{"randomValue", static_cast<float>(v)}})});
    }
    deaths.rows.push_back({"Revive"});
    sheets.push_back(deaths);
    sheets.push_back(wins);
    sheets.push_back({"actions",
                      {{"Knockback"},
                       {"Tug"},
                       {"Sit"},
                       {"Push", 0, Floats({{"MoveMotion", 1}})},
                       {"Push", 0, Floats({{"MoveMotion", 0}})},
                       {"PushIdle"},
                       {"Holding", 2, [](Animator& a) {
                            // The flag that drives Holding is set along with playing it, so the
                            // parameters agree with the state while the sheet's frames run.
                            a.SetBool("IsHolding", true);
                            a.SetFloat("HoldingMotion", 1);
                        }}}});
    sheets.push_back({"gestures",
                      {{"ActionRPS"},
                       {"RPSHorror"},
                       {"Falldown", 0, Floats({{"randomValue", 0}})},
                       {"Falldown", 0, Floats({{"randomValue", 2}})},
                       {"Falldown", 0, Floats({{"randomValue", 4}})}}});
    Sheet combat{"combat", {}};
    for (int w = 0; w < 5; ++w) {
        const float weapon = static_cast<float>(w);
        // Weapon 2 swings with the base layer's AttackSpin; the other four use Attack on the
        // combat layer. A single state for all five would show the wrong swing for one of them.
        if (w == 2)
            combat.rows.push_back({"AttackSpin", 0, Floats({{"Weapon", weapon}})});
        else
            combat.rows.push_back({"Attack", 1, Floats({{"Weapon", weapon}})});
    }
    combat.rows.push_back({"Block", 1, Floats({{"Weapon", 1}})});
    combat.rows.push_back({"Armed", 1, Floats({{"Weapon", 1}})});
    combat.turn = -70;  // from the side, where a swing reads
    sheets.push_back(combat);
    sheets.push_back(
        {"guard", {{"Aim"}, {"Shot"}, {"Aim"}, {"Shot"}}, [](GameObject& root, int row) {
             // Rows 0 and 1, Aim and Shot, hold the rifle; rows 2 and 3 repeat them with the
             // sniper pose. The turn is left at its default.
             content::BuildGuardModel(
                 root, row < 2 ? content::GuardPose::Rifle : content::GuardPose::Sniper);
         }});
    return sheets;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 when a sheet failed or an error was logged, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: figure_sheets DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (auto list : {content::ContestantSkins(), content::GuardSkins()})
        for (const content::SkinDesign& d : list)
            std::printf("%-11s %4zu triangles\n", d.name.c_str(),
                        content::BuildContestantMesh(d).triangleCount());
    // Creates missing parents too and accepts a folder that is already there. This overload throws
    // when it cannot create one, which ends the program before any sheet is written.
    std::filesystem::create_directories(dir);
    bool ok = WriteSkinSheet((dir / "skins.png").string());
    // The call stands to the left of && so that it runs even after an earlier failure; with ok
    // first, one failed sheet would skip all the rest.
    ok = WritePictureSheet((dir / "pictures.png").string()) && ok;
    ok = WriteEffectsShot((dir / "effects.png").string()) && ok;
    for (const Sheet& s : Sheets())
        ok = WriteAnimationSheet((dir / fmt::format("anim_{}.png", s.name)).string(), s) && ok;
    // An error that was only logged also fails the run, even if every file was written.
    return ok && log::ErrorCount() == 0 ? 0 : 1;
}
