/*
 * Draws small scenes into an offscreen window and judges them by the colour of chosen pixels or by
 * the counts that Graphics::Draw returns. The fixture supplies the window, the Graphics and an
 * orthographic camera; a test places squares or models, calls Draw to capture a picture, and reads
 * it through At, whose coordinates match the camera's units at 64 pixels square. Tests of light,
 * shadow and scenery switch the camera to a perspective view of 90 degrees, where a wall at z = 10
 * shows 20 units across the picture, or 3.2 pixels to the unit.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/assets/asset_folder.h"
#include "engine/assets/sprite.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/clip_rect.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "platform/files.h"
#include "platform/window.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A screen of 64 pixels square on blue. Its camera sees one unit to the pixel around the origin.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    screen::SetSize(64, 64);
    // The members are built before this body runs, so the camera already exists. Its size of 32 is
    // half the height of the view, which makes 64 units fill 64 pixels.
    camera->orthographic = true;
    camera->orthographicSize = 32;
    camera->clear = Camera::Clear::Color;
    camera->background = kBlue;
  }

  static Ref<SpriteRenderer> Square(Vec3 position, float side, Color color,
                                    Ref<GameObject> parent = {}) {
    const auto square =
        GameObject::Create("Square", parent, position)->Add<SpriteRenderer>("", Vec2(side));
    square->solid = true;
    square->color = color;
    return square;
  }

  // Each capture replaces the picture, so a test that compares two frames must copy the first.
  void Draw(int width = 64, int height = 64, std::optional<float> worldScale = {}) {
    picture = graphics.Capture(width, height, worldScale);
  }

  /// From the middle of the picture, y up.
  Color At(int x, int y) const {
    // The middle falls between pixels: in a picture of 64, At(0, 0) reads column 32 and row 31,
    // the pixel just right of and above the origin. Both coordinates therefore run from -32 to 31.
    const Vec4 pixel = Vec4(picture.At(picture.width / 2 + x, picture.height / 2 - 1 - y)) / 255.f;
    return {pixel.r, pixel.g, pixel.b, pixel.a};
  }

  // Members are built in this order and destroyed in reverse, so the window is there before the
  // Graphics and outlasts it.
  platform::Window window{platform::Window::Mode::Offscreen, 64, 64};
  Graphics graphics;
  Ref<Camera> camera = GameObject::Create("Camera")->Add<Camera>();
  Image picture;
};

/// Appends a white square that faces -z.
void AddFace(Mesh& mesh, Vec3 centre, float side) {
  // Faces added to the same mesh are kept apart by this offset: the second one's indices are 4, 5,
  // 6, 6, 5, 7. Both triangles wind the same way, which decides the side they are seen from.
  const auto first = uint32_t(mesh.vertices.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
    mesh.vertices.push_back({.position = centre + Vec3(corner * side / 2.f, 0),
                             .normal = -kForward,
                             .surface = {0, 0, 0, 255}});
  for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(first + corner);
}

Ref<ModelRenderer> Show(Model model, Vec3 position) {
  return GameObject::Create("Model", {}, position)
      ->Add<ModelRenderer>(std::make_shared<Model>(std::move(model)));
}

/// The ids of this process's threads of that name.
std::vector<std::string> ThreadsNamed(std::string_view name) {
  // Linux keeps a folder for each thread here, named by its id, with the thread's name in comm.
  // Sorting lets two lists be compared whatever order the folders come in. The kernel cuts such
  // names to 15 characters, so a longer one would never match.
  std::vector<std::string> ids;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(thread.path() / "comm"), comm);
    if (comm == name) ids.push_back(thread.path().filename());
  }
  std::ranges::sort(ids);
  return ids;
}

Ref<ModelRenderer> Wall(Vec3 position, float side) {
  Model model{.meshes = {Mesh()}};
  AddFace(model.meshes[0], Vec3(0), side);
  return Show(std::move(model), position);
}

TEST_F(Drawing, FlatThingsGoByDepthAndThenByAge) {
  // The nearer square is made first, so age alone would put green on top. At y = 6 the red one,
  // reaching 5 from its centre, has ended, and the green one, reaching 8, shows.
  Square({-20, 0, 5}, 10, kRed);
  Square({-20, 0, 6}, 16, kGreen);
  // At equal depth the later square covers the earlier.
  Square({0, 0, 5}, 16, kRed);
  Square({0, 0, 5}, 10, kGreen);
  Square({20, 0, 5}, 16, kRed)->opacity = 0.5f;
  Square({0, 20, 5}, 16, kRed)->additive = true;
  Square({0, -20, 5}, 16, kRed)->Owner()->SetLayer(1);
  Draw();

  EXPECT_EQ(At(-20, 0), kRed);
  EXPECT_EQ(At(-20, 6), kGreen);
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_NEAR(At(20, 0).r, 0.5, 0.01);
  EXPECT_NEAR(At(20, 0).b, 0.5, 0.01);
  // Added to the blue behind it, red gives magenta, where plain covering would give red.
  EXPECT_EQ(At(0, 20), (Color{1, 0, 1}));
  EXPECT_EQ(At(0, -20), kBlue);
}

TEST_F(Drawing, ClipsInsideALetterbox) {
  const auto list = GameObject::Create("List", {}, {4, 0, 5});
  // Moved by the list's place, the rectangle spans x from -6 to 14 and y from -5 to 15. The square
  // screen fills 128 of the 200 pixels across, at 2 pixels to the unit, so red covers pixels -12
  // to 27 across and -10 to 29 up. The green square is no child of the list and is not clipped.
  list->Add<ClipRect>(Rect{{-10, -5}, {10, 15}});
  Square({0, 0, 6}, 500, kGreen);
  Square(Vec3(0), 500, kRed, list);
  Draw(200, 128);

  // Multisampling in software blurs the edge over the one pixel between each pair.
  for (const auto& [inside, outside] : {std::pair<glm::ivec2, glm::ivec2>{{-12, 0}, {-14, 0}},
                                        {{27, 0}, {29, 0}},
                                        {{0, -10}, {0, -12}},
                                        {{0, 29}, {0, 31}}}) {
    EXPECT_EQ(At(inside.x, inside.y), kRed);
    EXPECT_EQ(At(outside.x, outside.y), kGreen);
  }
  // The bars take 200 - 128 = 72 pixels, 36 on each side, so the screen runs from -64 to 63.
  EXPECT_EQ(At(-64, 0), kGreen);
  EXPECT_EQ(At(-65, 0), kBlack);
  EXPECT_EQ(At(63, 63), kGreen);
  EXPECT_EQ(At(64, 63), kBlack);
}

TEST_F(Drawing, TextOutlastsAFullSheetOfGlyphs) {
  const auto text = GameObject::Create("Text", {}, {0, 0, 5})->Add<Text>("I");
  text->size = 60;
  Draw();
  const Image before = picture;
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(12, 0), kBlue);

  const auto flood = GameObject::Create("Flood", {}, {0, 0, 6})->Add<Text>();
  for (char character = '!'; character <= '~'; ++character) flood->text += character;
  flood->font = Font::Typed;
  // In the background's own colour and behind the first text, the flood leaves no mark, so any
  // pixel that changes means the "I" was damaged.
  flood->color = flood->outline = kBlue;
  // Three draws, at sizes 200, 252 and about 317, each ask for the 94 characters from '!' to '~'
  // at a new size.
  for (flood->size = 200; flood->size < 400; flood->size *= 1.26f) Draw();
  EXPECT_EQ(picture.pixels, before.pixels);
}

TEST_F(Drawing, AMissingPictureIsReportedOnceAndTheRestIsDrawn) {
  GameObject::Create("Lost", {}, {0, 0, 6})->Add<SpriteRenderer>("kit/unheard_of");
  Square({0, 0, 5}, 8, kRed);
  Draw();
  Draw();

  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(FailureCount(), 1);
  EXPECT_THAT(LastFailure(), testing::HasSubstr("kit/unheard_of"));
  // The count is kept outside the fixture, so the failure caused on purpose is cleared here.
  ForgetFailures();
}

TEST_F(Drawing, ModelsAreTintedPosedDissolvedAndHideWhatIsBehindThem) {
  auto unlit = [](Ref<ModelRenderer> renderer) {
    renderer->material = {.shader = Shader::Unlit, .tint = kGreen};
    return renderer;
  };
  unlit(Wall({-20, 20, 5}, 12));
  // The red square reaches 10 from its centre and the wall 6, so red must show at x = -28, 8 away,
  // and be hidden in the middle.
  Square({-20, 20, 6}, 20, kRed);
  // A negative scale reverses the winding of the triangles, yet the wall must still count as seen
  // from the front. The half turn on the next wall does show its back, which is not drawn.
  unlit(Wall({0, 20, 5}, 12))->Owner()->SetLocalScale({-1, 1, 1});
  unlit(Wall({20, 20, 5}, 12))->Owner()->SetLocalEuler({0, 180, 0});
  Wall({-20, 0, 5}, 12)->material = {.shader = Shader::Dissolve, .dissolvePower = 0.2f};

  // At rest it is far out of sight, so it must be culled by its pose.
  Model puppet{.meshes = {Mesh()},
               .rig = *ObjectRig({{"Enter", {{0, {-500, 0, 0}}, {1, {-500, 0, 0}}}}})};
  AddFace(puppet.meshes[0], Vec3(0), 12);
  // The puppet is copied rather than moved, since its rig is read again for the animator.
  const auto posed = unlit(Show(puppet, {500, -20, 5}));
  posed->animator = posed->Owner()->Add<Animator>(std::make_shared<Rig>(puppet.rig), "Enter");
  Draw();

  EXPECT_EQ(At(-20, 20), kGreen);
  EXPECT_EQ(At(-28, 20), kRed);
  EXPECT_EQ(At(0, 20), kGreen) << "mirrored";
  EXPECT_EQ(At(20, 20), kBlue) << "seen from behind";
  EXPECT_EQ(At(-20, 0), kBlue) << "dissolved";
  EXPECT_EQ(At(0, -20), kGreen) << "posed";
}

TEST_F(Drawing, SceneryIsCulledInPiecesAndOnlyStillThingsCastShadows) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  GameObject::Create("Light")->Add<Lighting>(
      Lighting::Look{.towardSun = {1, 0, -1}, .shadowCentre = Vec3(0)});
  constexpr int kPanels = 2000;
  Model fence{.meshes = {Mesh()}};
  for (int i = 0; i < kPanels; ++i) AddFace(fence.meshes[0], {2 * i - kPanels, 0, 0}, 2);
  Show(std::move(fence), {0, 0, 10})->isStill = true;
  // The sun's direction leads from the fence's middle (0, 0, 10) through (6, 0, 4), the centre of
  // this wall. At z = 4 the view reaches 4 to each side and the wall begins at x = 4.5, so its
  // shadow can be seen but not the wall. The point read at -12 lies near x = -3.6, and its ray
  // passes the wall at about x = 2.4.
  const auto screen = Wall({6, 0, 4}, 3);

  Draw();
  const float sunlit = At(0, 0).r;
  EXPECT_NEAR(At(-12, 0).r, sunlit, 0.05);
  screen->isStill = true;
  Draw();
  EXPECT_LT(At(0, 0).r, sunlit - 0.2);
  EXPECT_NEAR(At(-12, 0).r, sunlit, 0.05);
  // The fence has 4000 triangles in one mesh, of which about ten panels are in view. Drawing it
  // whole would far exceed the 1000 allowed here.
  EXPECT_LT(graphics.Draw(64, 64).triangles, kPanels / 2);
}

/// A menu shows no world, so the map's memory is given back there; the next world has its shadows.
TEST_F(Drawing, ShadowsComeBackAfterFramesThatShowNoWorld) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  GameObject::Create("Light")->Add<Lighting>(
      Lighting::Look{.towardSun = {1, 0, -1}, .shadowCentre = Vec3(0)});
  Model fence{.meshes = {Mesh()}};
  for (int i = 0; i < 20; ++i) AddFace(fence.meshes[0], {2 * i - 20, 0, 0}, 2);
  Show(std::move(fence), {0, 0, 10})->isStill = true;
  Wall({6, 0, 4}, 3)->isStill = true;
  Draw();
  const Color shaded = At(0, 0), sunlit = At(-12, 0);
  // Without a shadow to begin with, the comparisons after the change would prove nothing.
  ASSERT_LT(shaded.r, sunlit.r - 0.2);

  // The orthographic view stands for the menu, a frame without a world. The shadows drawn
  // afterwards must match the first ones exactly.
  camera->orthographic = true;
  Draw();
  camera->orthographic = false;
  Draw();
  EXPECT_EQ(At(0, 0), shaded);
  EXPECT_EQ(At(-12, 0), sunlit);
}

TEST_F(Drawing, AWorldDrawnSmallerIsStretchedAndWhatLiesOverItKeepsItsPixels) {
  constexpr Layer kInterface = 2;
  camera->orthographic = false;
  camera->fieldOfView = 90;
  Wall({0, 0, 10}, 8)->material = {.shader = Shader::Unlit, .tint = kGreen};
  const auto interface = GameObject::Create("Interface")->Add<Camera>();
  interface->orthographic = true;
  interface->orthographicSize = 32;
  // Clearing depth alone keeps the world's colours under this camera, which draws its own layer
  // over them.
  interface->clear = Camera::Clear::DepthOnly;
  interface->layers = MaskOf(kInterface);
  interface->order = 1;
  // Pixels alone, which any stretching would smear.
  for (const Vec3 at : {Vec3(20.5f, 20.5f, 5), Vec3(22.5f, 20.5f, 5), Vec3(21.5f, 21.5f, 5)})
    Square(at, 1, kRed)->Owner()->SetLayer(kInterface);

  // Counts the pixels across the wall's middle row that are neither pure green nor pure blue. The
  // wall ends 12.8 pixels from the centre, so both its edges lie within the range.
  const auto edgePixels = [&] {
    int blends = 0;
    for (int x = -20; x < 20; ++x) blends += At(x, 0) != kGreen && At(x, 0) != kBlue;
    return blends;
  };
  Draw(64, 64, 1);
  const Image whole = picture;
  EXPECT_EQ(edgePixels(), 0);
  Draw(64, 64, 0.5f);
  EXPECT_GT(edgePixels(), 0);
  EXPECT_EQ(At(0, 0), kGreen);
  for (int y = 16; y < 26; ++y) {
    for (int x = 16; x < 26; ++x) EXPECT_EQ(picture.At(32 + x, 31 - y), whole.At(32 + x, 31 - y));
  }
  EXPECT_EQ(At(20, 20), kRed);
  EXPECT_EQ(At(21, 20), kBlue);
}

TEST_F(Drawing, ALampLightsThePartOfALongMeshThatItReaches) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  GameObject::Create("Light")->Add<Lighting>(
      Lighting::Look{.sun = kBlack, .skyAmbient = Rgb(0x202020), .groundAmbient = Rgb(0x202020)});
  Model fence{.meshes = {Mesh()}};
  for (int i = 0; i < 2000; ++i) AddFace(fence.meshes[0], {2 * i - 2000, 0, 0}, 2);
  Show(std::move(fence), {0, 0, 10})->isStill = true;
  // The lamp hangs 2 in front of the fence, so its range of 4 lights about 3.5 to either side of x
  // = -6. Pixel -20 looks at x = -6.1, in the midst of that; pixel 20 looks at x = 6.4, out of
  // reach, and must not change at all.
  const auto lamp = GameObject::Create("Lamp", {}, {-6, 0, 8})->Add<PointLight>();
  lamp->range = 4;

  Draw();
  const Color near = At(-20, 0), far = At(20, 0);
  lamp->SetEnabled(false);
  Draw();
  EXPECT_GT(near.r, At(-20, 0).r + 0.05);
  EXPECT_EQ(far, At(20, 0));
}

TEST_F(Drawing, HiddenModelsAreMadeReadyAsFastAsTheBackgroundsPriorityAllows) {
  graphics.Draw(64, 64);
  const auto hide = [](int count) {
    for (int i = 0; i < count; ++i) Wall({0, 0, 10}, 4)->Owner()->SetActive(false);
  };
  const struct {
    ThreadPriority priority;
    std::vector<int> perFrame;
  } cases[] = {{ThreadPriority::Low, {1, 1, 1, 1, 1, 0}},
               {ThreadPriority::Normal, {4, 1, 0}},
               {ThreadPriority::High, {5, 0}}};
  for (const auto& [priority, perFrame] : cases) {
    SCOPED_TRACE(int(priority));
    Graphics::SetBackgroundLoadingPriority(priority);
    hide(5);
    std::vector<int> readAhead;
    for (size_t frame = 0; frame < perFrame.size(); ++frame)
      readAhead.push_back(graphics.Draw(64, 64).modelsReadAhead);
    EXPECT_EQ(readAhead, perFrame);
  }
}

/// A scene's first frames are its heaviest, so what it hides, such as a panel, lets go of its
/// pictures at the change of scene and has them again once the opening is over; shown before
/// then, it is drawn all the same.
TEST_F(Drawing, PicturesOfWhatANewSceneHidesComeBackAfterItsOpening) {
  const std::filesystem::path assets = AssetFolder();
  platform::TemporaryFolder folder;
  SetAssetFolder(folder.Path());
  std::filesystem::create_directory(folder.Path() / "shelf");
  for (const char* name : {"badge", "panel"})
    SavePicture(Image(32, 32, {230, 30, 30, 255}), folder.Path() / "shelf" / name);
  // The change of scene would otherwise take the fixture's camera with it.
  KeepAcrossScenes(camera->Owner());
  const auto place = [](std::string_view name, Vec3 position, bool shown) {
    const auto object = GameObject::Create(std::string(name), {}, position);
    object->Add<SpriteRenderer>("shelf/" + std::string(name), Vec2(16));
    object->SetActive(shown);
    return object;
  };
  Ref<GameObject> hidden;
  RegisterScene("Yard", [&] {
    place("badge", {-16, 0, 5}, true);
    place("panel", {16, 0, 5}, true);
  });
  RegisterScene("Platform", [&] {
    place("badge", {-16, 0, 5}, true);
    // Each load of the scene makes a new panel, so this is set again each time and refers to the
    // latest one. The scenes hold references to the test's locals and must not be loaded once it
    // has ended.
    hidden = place("panel", {16, 0, 5}, false);
  });
  const auto change = [&](std::string_view scene) {
    LoadScene(scene);
    StepFrame(1.f / 60);
    return graphics.Draw(64, 64).pagesHeld;
  };

  EXPECT_EQ(change("Yard"), 2);
  EXPECT_EQ(change("Platform"), 1);
  // Starts at 1 because change has already drawn a frame. The loop ends when the panel's page is
  // back; reaching 300 would mean that it never came.
  int frames = 1;
  while (frames < 300 && graphics.Draw(64, 64).pagesHeld == 1) ++frames;
  EXPECT_GE(frames, 59);
  EXPECT_LT(frames, 300);

  change("Yard");
  EXPECT_EQ(change("Platform"), 1);
  hidden->SetActive(true);
  Draw();
  // The picture's red of 230 reads as 0.90 and its blue of 30 as 0.12, while the bare background
  // would read 0 and 1.
  EXPECT_GT(At(16, 0).r, 0.8f);
  EXPECT_LT(At(16, 0).b, 0.2f);
  // The old folder is put back before the temporary one is destroyed at the end of the test.
  SetAssetFolder(assets);
}

TEST_F(Drawing, SceneryFromASecondThreadLeavesThePictureAsItWas) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->clear = Camera::Clear::Sky;
  GameObject::Create("Light")->Add<Lighting>(
      Lighting::Look{.towardSun = {1, 1, -1}, .shadowCentre = Vec3(0)});
  Model fence{.meshes = {Mesh()}};
  for (int i = 0; i < 40; ++i) AddFace(fence.meshes[0], {2 * i - 40, 0, 0}, 2);
  Show(std::move(fence), {0, 0, 10})->isStill = true;
  // In front of the scenery, behind it, and through it, where the nearer of the two must win
  // pixel by pixel; and one more beside it that the sun shadows.
  Wall({-8, 4, 6}, 8);
  Wall({8, -4, 14}, 8);
  Wall({0, 8, 10}, 10)->Owner()->SetLocalEuler({0, 30, 0});
  Wall({14, 10, 9}, 4)->isStill = true;
  const auto lamp = GameObject::Create("Lamp", {}, {-6, 0, 8})->Add<PointLight>();
  lamp->range = 6;

  // Both Graphics draw the same scene, one with its scenery on a second thread and one without, so
  // any difference between their pictures comes from that.
  graphics.SendSceneryApart(false);
  Graphics apart;
  apart.SendSceneryApart(true);
  const auto drawBoth = [&] {
    for (int frame = 0; frame < 2; ++frame) {
      graphics.Draw(64, 64);
      apart.Draw(64, 64);
    }
  };
  const auto compare = [&] {
    for (const float scale : {1.f, 0.5f}) {
      const Image alone = graphics.Capture(64, 64, scale), shared = apart.Capture(64, 64, scale);
      // Counting the differing pixels gives a failure one readable number instead of two whole
      // pictures.
      int differing = 0;
      for (size_t i = 0; i < alone.pixels.size(); ++i)
        differing += alone.pixels[i] != shared.pixels[i];
      EXPECT_EQ(differing, 0) << "at " << scale;
    }
  };
  drawBoth();
  // If the second Graphics had gone back to drawing everything itself, the comparison would pass
  // without testing anything.
  ASSERT_TRUE(apart.SendsSceneryApart());
  compare();
  EXPECT_FALSE(graphics.SendsSceneryApart());

  // The warm-up that the game asks for once its menu is loaded keeps the scenery's thread, and
  // what it has made for the geometry that it has drawn.
  const std::vector<std::string> sceneryThreads = ThreadsNamed("scenery");
  // One thread for two Graphics shows that the one drawing alone has none. The same id after the
  // warm-up means the thread was kept and not started anew.
  ASSERT_EQ(sceneryThreads.size(), 1);
  Graphics::WarmUpShaders();
  drawBoth();
  EXPECT_EQ(ThreadsNamed("scenery"), sceneryThreads);
  compare();
}

}  // namespace
}  // namespace engine
