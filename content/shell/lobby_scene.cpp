#include "content/shell/lobby_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "content/characters/npc_template.h"
#include "content/characters/player_template.h"
#include "content/palette.h"
#include "content/shell/lobby_cast.h"
#include "content/shell/screen_sounds.h"
#include "content/shell/settings_panel.h"
#include "content/shell/shell_views.h"
#include "content/shell/stage_set.h"
#include "content/shell/ui_kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/texture_store.h"
#include "engine/ui/ui_system.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "game/characters/player.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/lobby/lobby.h"
#include "game/shell/ui/announcement.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
using Game::Lobby;

constexpr Vec3 kPig{0, 0, 6};
constexpr Vec3 kGate{9, 0, 9};
constexpr int kStands = 3;
constexpr int kRows = 4;
constexpr int kSeats = 10;     // a row; 120 avatars in all
constexpr float kSeat = 1.1f;  // metres between two seats
constexpr float kStep = 0.9f;  // metres up and back for each row

const uint32_t kAvatarColours[] = {pal::kTomato, pal::kSunflower, pal::kSky,   pal::kLime,
                                   pal::kGrape,  pal::kTangerine, pal::kCobalt};

// A tiered stand, its rows facing the arena's middle.
MeshData StandMesh(uint32_t colour) {
    MeshData stand;
    const float width = kSeats * kSeat + 0.6f;
    for (int row = 0; row < kRows; ++row)
        stand.Append(kit::BevelledBox(Vec3(width, 0.5f + row * kStep, kStep), 0.12f,
                                      row % 2 ? pal::Tint(colour, 0.3f) : pal::Of(colour)),
                     Trs(Vec3(0, (0.5f + row * kStep) / 2, row * kStep), kIdentity, Vec3(1)));
    return stand;
}

constexpr Vec2 kCard{90, 110};  // canvas units, one pixel of the card's picture each

// The card of an avatar: a rounded body of its colour with a cream face and two ink eyes, drawn
// once an engine for every colour side by side in one picture, so that a card and its face lay
// out and draw as one image, and all the cards in one batch.
struct AvatarCards final : EngineModule {
    explicit AvatarCards(Engine&) {
        constexpr int kCount = static_cast<int>(std::size(kAvatarColours));
        const int w = static_cast<int>(kCard.x), h = static_cast<int>(kCard.y);
        UiBitmap image;
        image.width = w * kCount;
        image.height = h;
        image.format = PixelFormat::Rgba8;
        image.pixels.resize(static_cast<size_t>(image.width) * h * 4);
        for (int i = 0; i < kCount; ++i) Draw(image, i * w, pal::Of(kAvatarColours[i]));
        const TextureId texture = UiSystem::Current().textures().Add(std::move(image));
        for (int i = 0; i < kCount; ++i) {
            Sprite sprite;
            sprite.texture = texture;
            sprite.uv =
                Rect{{static_cast<float>(i) / kCount, 0}, {static_cast<float>(i + 1) / kCount, 1}};
            sprite.size = kCard;
            sprites.push_back(sprite);
        }
    }

    static uint8_t Encode(float linear) {
        return static_cast<uint8_t>(
            std::lround(LinearToSrgb(std::clamp(linear, 0.0f, 1.0f)) * 255));
    }
    // How much of a pixel a shape covers, from the signed distance to its edge (in pixels).
    static float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

    // One card at column x0 of the picture.
    static void Draw(UiBitmap& image, int x0, Color body) {
        const Color cream = pal::Of(pal::kCream), ink = pal::Of(pal::kInk);
        const Vec2 face{0, -10}, eyes[] = {{-12, -6}, {12, -6}};
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < static_cast<int>(kCard.x); ++x) {
                // From the card's middle, y up.
                const Vec2 p{static_cast<float>(x) + 0.5f - kCard.x / 2,
                             kCard.y / 2 - static_cast<float>(y) - 0.5f};
                const Vec2 q = glm::max(glm::abs(p) - (kCard / 2.0f - Vec2(30)), Vec2(0));
                const float alpha = Cover(glm::length(q) - 30);
                Color c = glm::mix(body, cream, Cover(glm::distance(p, face) - 29));
                for (Vec2 e : eyes) c = glm::mix(c, ink, Cover(glm::distance(p, e) - 6));
                uint8_t* px = &image.pixels[(static_cast<size_t>(y) * image.width + x0 + x) * 4];
                px[0] = Encode(c.r);
                px[1] = Encode(c.g);
                px[2] = Encode(c.b);
                px[3] = static_cast<uint8_t>(std::lround(alpha * 255));
            }
    }

    std::vector<Sprite> sprites;
};

// The avatars of one stand: a card a seat, each with a face and a number, on a world canvas.
void StandAvatars(Lobby& lobby, Transform& stand, int standIndex) {
    auto canvasObject = Build(stand.gameObject()).Child("Avatars");
    auto& canvas = canvasObject.Add<Canvas>();
    canvas._renderMode = RenderMode::WorldSpace;
    RectTransform& area = RectTransform::Of(canvasObject);
    area._sizeDelta = {kSeats * kSeat * 100, kRows * 200.0f};
    area._pivot = {0.5f, 0};  // the canvas's origin is the stand's foot
    canvasObject.Scaled(0.01f);
    const AvatarCards& cards = Engine::Current().Module<AvatarCards>();
    for (int row = 0; row < kRows; ++row)
        for (int seat = 0; seat < kSeats; ++seat) {
            const int n = (standIndex * kRows + row) * kSeats + seat;
            // Each card stands on its row: the rectangle places it across and up, the depth
            // back along the stand.
            auto card = Build(canvasObject.object()).Child("Avatar");
            card.At(Vec3(0, 0, row * kStep * 100));
            ui::Place(RectTransform::Of(card), {0.5f, 0}, {0.5f, 0},
                      {(seat - (kSeats - 1) * 0.5f) * kSeat * 100, (0.5f + row * kStep) * 100},
                      kCard);
            auto& avatar = card.Add<Game::Lobby_Avatar>();
            RectTransform& body = ui::Fill(ui::Node(card, "Body"));
            UiImage& look = ui::Flat(body, Color(1));
            look._sprite = cards.sprites[static_cast<size_t>((n * 5 + row) % 7)];
            avatar._avatar = &look;
            avatar.number = &ui::Label(
                ui::Place(ui::Node(body, "Number"), {0.5f, 0}, {0, 24}, {90, 40}), "000", 30);
            lobby._avatars.emplace_back(&avatar);
        }
}

void BuildStands(Lobby& lobby) {
    const uint32_t colours[] = {pal::kGrape, pal::kCobalt, pal::kGrape};
    // Back, left and right of the arena, each facing its middle.
    const Vec3 places[] = {{0, 0, 15}, {-14, 0, 5}, {14, 0, 5}};
    const float yaws[] = {0, -90, 90};
    for (int i = 0; i < kStands; ++i) {
        auto stand = Build("Stand").At(places[i]).Rotated(Vec3(0, yaws[i], 0));
        stage::Prop("Seats", StandMesh(colours[i]), Vec3(0), &stand.transform());
        stand.Child("Block")
            .At(Vec3(0, 1.8f, (kRows - 1) * kStep * 0.5f))
            .With<BoxCollider>(
                [](BoxCollider& c) { c._size = Vec3(kSeats * kSeat + 0.6f, 3.6f, kRows * kStep); });
        StandAvatars(lobby, stand.transform(), i);
    }
}

// The piggy bank with the pot's amount over it, its shards for the final win and the coins.
void BuildPiggyBank(Lobby& lobby) {
    const Color pink = pal::Tint(pal::kTomato, 0.45f);
    auto pig = Build("Piggy Bank").At(kPig).Rotated(Vec3(0, 180, 0));
    MeshData body = kit::Sphere(1.5f, pink, 24, 16);
    body.Transform(Trs(Vec3(0, 1.9f, 0), kIdentity, Vec3(1.2f, 1, 1)));
    body.Append(kit::Cylinder(0.55f, 0.4f, pal::Tint(pal::kTomato, 0.3f), 20),
                Trs(Vec3(0, 1.9f, 1.6f), Euler(90, 0, 0), Vec3(1)));
    for (float x : {-0.18f, 0.18f})
        body.Append(kit::Sphere(0.1f, pal::Tint(pal::kTomato, -0.3f), 8, 6),
                    Trs(Vec3(x, 1.9f, 2.0f), kIdentity, Vec3(1)));
    for (float x : {-0.7f, 0.7f}) {
        body.Append(kit::Cone(0.38f, 0.6f, pink, 12),
                    Trs(Vec3(x, 3.2f, 0.5f), Euler(-20, 0, x * 20), Vec3(1)));
        body.Append(kit::Sphere(0.14f, pal::Of(pal::kInk), 8, 6),
                    Trs(Vec3(x * 0.6f, 2.5f, 1.35f), kIdentity, Vec3(1)));
        for (float z : {-0.8f, 0.8f})
            body.Append(kit::Cylinder(0.32f, 0.8f, pink, 12),
                        Trs(Vec3(x, 0, z), kIdentity, Vec3(1)));
    }
    body.Append(kit::BevelledBox(Vec3(0.9f, 0.12f, 0.18f), 0.04f, pal::Of(pal::kInk)),
                Trs(Vec3(0, 3.42f, 0), kIdentity, Vec3(1)));
    body.Append(kit::Torus(0.22f, 0.06f, pink, 16, 6),
                Trs(Vec3(0, 2.2f, -1.8f), Euler(0, 90, 0), Vec3(1)));
    stage::Prop("Pig", std::move(body), Vec3(0), &pig.transform());
    pig.Child("Body").At(Vec3(0, 1.9f, 0)).With<SphereCollider>([](SphereCollider& c) {
        c._radius = 1.6f;
    });
    lobby._pig = &pig.transform();
    // Where the camera flies to when the lobby opens: before the pig, looking at it and at the
    // stand of numbers behind it.
    lobby._piggyPos =
        &Build("Piggy Focus").At(kPig + Vec3(0, 3.4f, -9.0f)).Rotated(Vec3(7, 0, 0)).transform();

    // The pot's amount over the pig, facing the arena.
    auto sign = Build("Pot").At(kPig + Vec3(0, 4.4f, 0)).Scaled(0.012f);
    sign.Add<Canvas>()._renderMode = RenderMode::WorldSpace;
    RectTransform& area = RectTransform::Of(sign);
    area._sizeDelta = {520, 130};
    ui::Rounded(area, pal::Of(pal::kInk, 0.8f), 60);
    ui::Label(ui::Place(ui::Node(area, "Coin"), {0, 0.5f}, {70, 0}, {100, 100}),
              ui::Glyph(ui::icon::kCoin), 92, pal::Of(pal::kSunflower));
    lobby._textCoin = &ui::Label(ui::Fill(ui::Node(area, "Amount"), {130, 20, 0, 0}), "0", 84,
                                 pal::Of(pal::kSunflower));

    // Shards that fly when it breaks.
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36;
        const Vec3 at = kPig + Vec3(std::cos(glm::radians(a)) * 0.9f, 1.2f + (i % 3) * 0.6f,
                                    std::sin(glm::radians(a)) * 0.9f);
        auto shard = Build("Shard").At(at).Rotated(Vec3(a, a * 2, 0));
        stage::Prop("Piece", kit::BevelledBox(Vec3(0.7f, 0.5f, 0.4f), 0.1f, pink), Vec3(0),
                    &shard.transform());
        shard.With<BoxCollider>([](BoxCollider& c) { c._size = Vec3(0.7f, 0.5f, 0.4f); });
        shard.With<Rigidbody>([](Rigidbody& b) { b._mass = 0.5f; });
        shard.Active(false);
        lobby.pigPart.emplace_back(&shard.object());
    }
    // Coins: a heap beside the pig on later visits, and a burst where it stood.
    auto heap = Build("Coins").At(kPig + Vec3(2.4f, 0, -1));
    MeshData coins;
    for (int i = 0; i < 14; ++i)
        coins.Append(
            kit::Cylinder(0.3f, 0.08f, pal::Of(pal::kSunflower), 16),
            Trs(Vec3((i % 4) * 0.35f - 0.5f, (i / 4) * 0.09f, (i % 3) * 0.3f), kIdentity, Vec3(1)));
    stage::Prop("Heap", std::move(coins), Vec3(0), &heap.transform());
    heap.Active(false);
    lobby.coin = &heap.object();
    auto burst = Build("Coin Burst").At(kPig);
    MeshData shower;
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) * 137.5f;
        const float r = 0.4f + 0.08f * static_cast<float>(i);
        shower.Append(
            kit::Cylinder(0.26f, 0.07f, pal::Of(pal::kSunflower), 12),
            Trs(Vec3(std::cos(glm::radians(a)) * r, 0.04f * (i % 5), std::sin(glm::radians(a)) * r),
                Euler(static_cast<float>(i % 7) * 9, a, 0), Vec3(1)));
    }
    stage::Prop("Shower", std::move(shower), Vec3(0), &burst.transform());
    burst.Active(false);
    lobby._coinWin = &burst.object();
}

// The gate to the next game: a striped arch with a sign, and the trigger that the player walks
// through.
void BuildGate(Lobby& lobby) {
    auto gate = Build("Gate").At(kGate).Rotated(Vec3(0, -45, 0));
    MeshData arch;
    for (float x : {-1.8f, 1.8f})
        for (int i = 0; i < 6; ++i)
            arch.Append(kit::BevelledBox(Vec3(0.6f, 0.6f, 0.6f), 0.08f,
                                         i % 2 ? pal::Of(pal::kCream) : pal::Of(pal::kLime)),
                        Trs(Vec3(x, 0.3f + i * 0.6f, 0), kIdentity, Vec3(1)));
    arch.Append(kit::BevelledBox(Vec3(4.4f, 0.8f, 0.7f), 0.12f, pal::Of(pal::kLime)),
                Trs(Vec3(0, 3.9f, 0), kIdentity, Vec3(1)));
    arch.Append(kit::Plane(Vec2(3, 2.6f), pal::Tint(pal::kLime, 0.5f)),
                Trs(Vec3(0, 0.02f, 0), kIdentity, Vec3(1)));
    stage::Prop("Arch", std::move(arch), Vec3(0), &gate.transform());
    auto sign = gate.Child("Sign").At(Vec3(0, 3.9f, -0.37f)).Scaled(0.01f);  // reads from the lobby
    sign.Add<Canvas>()._renderMode = RenderMode::WorldSpace;
    RectTransform& area = RectTransform::Of(sign);
    area._sizeDelta = {420, 70};
    ui::Label(area, ui::Glyph(ui::icon::kFlag) + " NEXT GAME", 56);
    auto door = gate.Child("Door").At(Vec3(0, 1.5f, 0));
    door.With<BoxCollider>([](BoxCollider& c) {
        c._size = Vec3(3, 3, 1);
        c._isTrigger = true;
    });
    auto& doorScript = door.Add<Game::Lobby_Door>();
    doorScript.lobby = &lobby;
    doorScript.sfx = GateSound();
    lobby._door = &doorScript;
    lobby.gate = &gate.transform();
}

void BuildLobbySet(Lobby& lobby) {
    stage::LightTheSet(pal::kSky, pal::kSunflower, 35, 100);
    stage::Prop("Floor", stage::FeltFloor(20, 2, pal::kLime, pal::kSunflower), Vec3(0), nullptr,
                false);
    // The ground the contestants walk on, and the solid parts of the set.
    Build("Ground").At(Vec3(0, -0.5f, 0)).With<BoxCollider>([](BoxCollider& c) {
        c._size = Vec3(80, 1, 80);
    });
    MeshData ring = kit::Cylinder(12, 0.06f, pal::Tint(pal::kSky, 0.2f), 64);
    ring.Append(kit::Cylinder(11.6f, 0.08f, pal::Tint(pal::kSky, 0.45f), 64));
    stage::Prop("Arena", std::move(ring), Vec3(0), nullptr, false);
    stage::Prop("Bunting", stage::Bunting(Vec3(-12, 6, 12), Vec3(12, 6, 12), 1.5f, 26), Vec3(0),
                nullptr, false);
    BuildStands(lobby);
    BuildPiggyBank(lobby);
    BuildGate(lobby);
}

// A ring of waypoints round the piggy bank that the contestants roam until the gate opens.
void BuildWaypoints() {
    auto manager = Build("Waypoints");
    auto& waypoints = manager.Add<Game::AIWaypointManager>();
    constexpr int kCount = 8;
    std::vector<Game::AIWaypoint*> ring;
    for (int i = 0; i < kCount; ++i) {
        const float a = glm::radians(360.0f * static_cast<float>(i) / kCount);
        auto w = manager.Child("Waypoint").At(Vec3(std::sin(a) * 8, 0, std::cos(a) * 8 + 1));
        auto& point = w.Add<Game::AIWaypoint>();
        point.SetSize(3, 3);
        ring.push_back(&point);
    }
    for (int i = 0; i < kCount; ++i)
        ring[static_cast<size_t>(i)]->SetNext(
            {ring[static_cast<size_t>((i + 1) % kCount)],
             ring[static_cast<size_t>((i + kCount - 1) % kCount)]});
    waypoints.Construct();
}

// The player's contestant at the arena's front, facing the pig; without one a camera looks on.
void PlacePlayer() {
    if (const Template* t = Assets::Current().LoadTemplate(kPlayerTemplate)) {
        GameObject& player = Instantiate(*t, Vec3(0, 0, -7), Quat(1, 0, 0, 0));
        if (auto* p = player.GetComponent<Game::Player>()) p->isLobby = true;
        return;
    }
    Build("Main Camera")
        .Tag("MainCamera")
        .At(Vec3(0, 6, -12))
        .Rotated(Vec3(18, 0, 0))
        .With<Camera>([](Camera& c) {
            c._fieldOfView = 50;
            c._farClip = 150;
        });
}

void BuildLobbyScreen() {
    auto screen = Build("Lobby Screen");
    screen.Add<Canvas>();
    RectTransform::Of(screen);
    auto safe = screen.Child("Safe Area");
    safe.Add<SafeArea>();
    BuildSettings(RectTransform::Of(safe));
}

}  // namespace

void BuildLobbyScene(Scene&, std::shared_ptr<Game::LobbyCast> cast, const Template* contestant) {
    auto root = Build("Lobby");
    auto& lobby = root.Add<Game::Lobby>();
    lobby._cast = std::move(cast);
    lobby._prefab = contestant;
    lobby._viewGUI = kLobbyView;
    lobby._popupSeason = kSeasonPopupView;
    lobby._coinDrop = CoinDropSound();
    lobby._pigBreak = PigBreakSound();
    lobby._victory = VictorySound();
    root.Add<Game::BGMStarter>()._bgm = ScreenMusic();
    BuildLobbySet(lobby);
    if (lobby._cast) BuildWaypoints();
    PlacePlayer();
    BuildLobbyScreen();
}

void BuildLobby(Scene& scene) {
    BuildLobbyScene(scene, MakeLobbyCast(), Assets::Current().LoadTemplate(kNpcTemplate));
}

}  // namespace content
