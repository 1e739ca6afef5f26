/*
 * Models, pictures and sounds are written to a temporary asset folder and read back through the
 * engine's loaders. The tests check that contents survive the round trip, that damage is noticed
 * and reported by name, and which models stay in memory. Broken models and pictures throw, while a
 * broken sound becomes silence with a single message. Files are damaged by rewriting their bytes
 * on disk, so a loader that answered from memory would not see the change.
 */
#include <fstream>
#include <future>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_page.h"
#include "engine/assets/contents.h"
#include "engine/assets/model.h"
#include "engine/assets/sound.h"
#include "platform/files.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Points the engine at a fresh folder with one subfolder, so an asset named "shelf/x" is a file
// under shelf.
class Assets : public testing::Test {
 protected:
  Assets() {
    SetAssetFolder(folder_.Path());
    std::filesystem::create_directory(shelf);
  }

  // This must stay declared before shelf, whose initializer uses it: members are initialized in
  // the order of their declaration.
  platform::TemporaryFolder folder_;
  const std::filesystem::path shelf = folder_.Path() / "shelf";
};

// The smallest model that uses every kind of data, with sizes that agree: three vertices for
// indices 0 to 2, two bones with the parent listed first, four poses making two frames of two
// bones, and four heights in two columns. The refusal test breaks these agreements one at a time,
// so a change here can invalidate its numbers.
Model Flag() {
  Model flag;
  flag.meshes = {{.name = "Cloth",
                  .vertices = {{.position = {0, 0, 0}},
                               {.position = {0, 2, 0}, .normal = {0, 0, -1}, .bones = {1, 0, 0, 0}},
                               {.position = {1, 2, 0}, .color = {9, 8, 7, 6}}},
                  .indices = {2, 0, 1},
                  .coarseIndices = {0, 1, 2}}};
  flag.rig.bones = {{"Foot"}, {"Top", 0, {.position = {0, 2, 0}}}};
  flag.rig.clips = {
      {.name = "Wave", .loops = true, .poses = std::vector<Pose>(4), .cues = {{0.5f, "Flap"}}}};
  flag.points = {{"Tip", {.position = {1, 2, 0}}, "Top"}};
  flag.ground = {.columns = 2, .heights = {1, 2, 3, 4}};
  return flag;
}

TEST_F(Assets, AModelComesBackAsItWasSaved) {
  SaveModel(Flag(), shelf / "flag");
  const auto flag = LoadModel("shelf/flag");

  const Mesh& cloth = flag->meshes.at(0);
  EXPECT_EQ(cloth.indices, Flag().meshes[0].indices);
  EXPECT_EQ(cloth.coarseIndices, Flag().meshes[0].coarseIndices);
  EXPECT_EQ(cloth.vertices.at(1).normal, Vec3(0, 0, -1));
  EXPECT_EQ(cloth.vertices.at(1).bones.x, 1);
  EXPECT_EQ(cloth.vertices.at(2).color, glm::u8vec4(9, 8, 7, 6));
  EXPECT_EQ(flag->rig.bones.at(1).rest.position, Vec3(0, 2, 0));
  EXPECT_TRUE(flag->rig.clips.at(0).loops);
  EXPECT_EQ(flag->rig.clips.at(0).cues.at(0).name, "Flap");
  EXPECT_EQ(flag->PointNamed("Tip").bone, "Top");
  EXPECT_EQ(flag->ground.At(1, 1), 4);
  // Equal pointers show that a second load shares the model already in memory.
  EXPECT_EQ(LoadModel("shelf/flag"), flag);
}

TEST_F(Assets, AModelThatWouldBeReadOutOfBoundsIsRefused) {
  // Each fault breaks one rule and names the part that the error must mention. Index 3 exceeds
  // three vertices, bone 2 exceeds two bones, a bone's parent may not come after it, three poses
  // do not divide among two bones, "Pole" is no bone, and four heights do not fill rows of three.
  const std::vector<std::pair<std::string, void (*)(Model&)>> faults = {
      {"Cloth", [](Model& model) { model.meshes[0].coarseIndices[1] = 3; }},
      {"Cloth", [](Model& model) { model.meshes[0].vertices[0].bones.w = 2; }},
      {"Foot", [](Model& model) { model.rig.bones[0].parent = 1; }},
      {"Wave", [](Model& model) { model.rig.clips[0].poses.pop_back(); }},
      {"Tip", [](Model& model) { model.points[0].bone = "Pole"; }},
      {"ground", [](Model& model) { model.ground.columns = 3; }},
  };
  for (const auto& [part, spoil] : faults) {
    Model model = Flag();
    spoil(model);
    // The refusal comes at saving, so a faulty model never becomes a file.
    EXPECT_THAT([&] { SaveModel(model, shelf / "flag"); },
                ThrowsMessage<std::exception>(HasSubstr(part)));
  }
}

TEST_F(Assets, ADamagedOrMissingFileIsNamed) {
  SaveModel(Flag(), shelf / "flag");
  SavePicture(Image(8, 8), shelf / "patch");
  const std::vector<std::tuple<std::string, std::string, std::function<void()>>> readers = {
      {"flag.model", "shelf/flag", [] { LoadModel("shelf/flag"); }},
      {"patch.atlas", "shelf/patch", [] { NaturalSize("shelf/patch"); }},
      {"patch.0.page", "shelf/patch", [] { ReadPicture("shelf/patch"); }},
  };
  for (const auto& [file, name, read] : readers) {
    // Here sound means intact: these are the healthy bytes of the model or atlas file, kept so
    // that it can be restored.
    const std::string sound = platform::ReadFile(shelf / file).value();
    // The file is cut to nothing, to its first 17 bytes and by its last byte alone, so even the
    // smallest loss has to be noticed.
    std::vector<std::string> damaged = {"", sound.substr(0, 17), sound.substr(0, sound.size() - 1)};
    // In the mark, the top of the length, and the body.
    for (const size_t place : {size_t{0}, size_t{17}, sound.size() / 2})
      damaged.emplace_back(sound)[place] ^= 0x55;

    for (const std::string& bytes : damaged) {
      platform::WriteFile(shelf / file, bytes);
      EXPECT_THAT(read,
                  ThrowsMessage<std::exception>(AllOf(HasSubstr(name), HasSubstr("damaged"))));
    }
    // The good read comes last on purpose. A loaded model is kept in memory, and loading it
    // earlier could have hidden the damaged bytes. It also shows that a failed read leaves nothing
    // behind that spoils a later one.
    platform::WriteFile(shelf / file, sound);
    EXPECT_NO_THROW(read());
  }
  // A file that is not there gets a different word from one that is damaged, and a missing folder
  // is treated like a missing file.
  EXPECT_THAT([] { LoadModel("shelf/pole"); },
              ThrowsMessage<std::exception>(HasSubstr("shelf/pole is missing")));
  EXPECT_THAT([] { NaturalSize("attic/rug"); },
              ThrowsMessage<std::exception>(HasSubstr("attic/rug is missing")));
}

TEST_F(Assets, TheBakesListsFindAnyMissingOrDamagedFileButASound) {
  const auto root = folder_.Path();
  for (const char* shelfName :
       {"arsenal", "cast", "effects", "gallery", "kit", "pictures", "places", "props", "sound"}) {
    std::filesystem::create_directories(root / shelfName / "inner");
    platform::WriteFile(root / shelfName / "inner/rock.model", std::string(300, 'r'));
    platform::WriteFile(root / shelfName / "bang.wav", "RIFF");
    WriteContents(root / shelfName);
  }
  EXPECT_EQ(FindDamagedAsset(root), std::nullopt);
  // A sound emptied after the list was written is not reported, since a bad sound only plays as
  // silence.
  platform::WriteFile(root / "sound/bang.wav", "");
  EXPECT_EQ(FindDamagedAsset(root), std::nullopt);

  const auto rock = root / "places/inner/rock.model";
  const auto says = [&](const std::filesystem::path& file, const char* what) {
    const auto damage = FindDamagedAsset(root);
    ASSERT_TRUE(damage);
    EXPECT_THAT(*damage, AllOf(HasSubstr(file.string()), HasSubstr(what), HasSubstr("Rebuilding")));
  };
  // The first has the right length with other contents, the second the right contents one byte
  // short, so neither length nor contents can be ignored.
  for (const std::string& bytes : {std::string(300, 's'), std::string(299, 'r')}) {
    platform::WriteFile(rock, bytes);
    says(rock, "damaged");
  }
  std::filesystem::remove(rock);
  says(rock, "missing");
  // The rock is still missing at this point, yet the report must name the list, so kit has to be
  // looked at before places.
  std::filesystem::remove(root / "kit/contents.txt");
  says(root / "kit/contents.txt", "missing");
}

TEST_F(Assets, AListThatHasLostLinesIsItselfDamaged) {
  for (const char* name : {"a.model", "b.model", "c.atlas"}) {
    platform::WriteFile(shelf / name, name);
  }
  WriteContents(shelf);
  EXPECT_EQ(FindDamage(shelf), std::nullopt);
  EXPECT_EQ(ListedFiles(shelf), (std::vector<std::string>{"a.model", "b.model", "c.atlas"}));

  const std::filesystem::path list = shelf / "contents.txt";
  const std::string whole = platform::ReadFile(list).value();
  const size_t secondLine = whole.find('\n') + 1;
  // The search starts before the final newline. Otherwise it would find that one and give the end
  // of the file instead of the start of the last line.
  const size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
  // The list is emptied, then loses its first, second or last line, and finally keeps all its
  // lines but gains a space. Each version is cut from the whole text, so the faults do not add up.
  for (const std::string& bytes :
       {std::string(), whole.substr(secondLine),
        whole.substr(0, secondLine) + whole.substr(whole.find('\n', secondLine) + 1),
        whole.substr(0, lastLine), whole.substr(0, whole.size() - 1) + " \n"}) {
    platform::WriteFile(list, bytes);
    const auto damage = FindDamage(shelf);
    ASSERT_TRUE(damage) << bytes;
    EXPECT_THAT(*damage, AllOf(HasSubstr(list.string()), HasSubstr("damaged")));
    // A damaged list gives no names at all, not just those that can still be read.
    EXPECT_THAT(ListedFiles(shelf), testing::IsEmpty());
  }
}

TEST_F(Assets, AModelOnTheGraphicsCardForgetsItsVerticesButCanReadThemAgain) {
  SaveModel(Flag(), shelf / "flag");
  const std::shared_ptr<const Model> flag = LoadModel("shelf/flag");
  ForgetGeometry(flag);
  EXPECT_EQ(flag->meshes.at(0).name, "Cloth");
  EXPECT_TRUE(flag->meshes.at(0).vertices.empty());
  // The geometry comes back from the file, so it is available only for a model that was loaded
  // from one.
  EXPECT_EQ(WithGeometry(flag)->meshes.at(0).indices, Flag().meshes.at(0).indices);

  const auto own = std::make_shared<const Model>(Flag());
  // This model was built in memory and has no file to be read from again, so forgetting must leave
  // it alone, and WithGeometry hands back the same object.
  ForgetGeometry(own);
  EXPECT_FALSE(own->meshes.at(0).vertices.empty());
  EXPECT_EQ(WithGeometry(own), own);
}

TEST_F(Assets, AModelIsKeptWhileNobodyHoldsItUntilItIsForgotten) {
  SaveModel(Flag(), shelf / "flag");
  SaveModel(Flag(), shelf / "pennant");
  // The pointer returned by LoadModel dies at the end of this statement and a weak pointer owns
  // nothing, so only the engine's own store can be keeping the model alive.
  const std::weak_ptr<const Model> flag = LoadModel("shelf/flag");
  const std::shared_ptr<const Model> pennant = LoadModel("shelf/pennant");
  EXPECT_FALSE(flag.expired());
  ForgetUnheldModels();
  EXPECT_TRUE(flag.expired());
  // The held model survives the clearing and is still shared: loading it again gives the same
  // object, not a second copy.
  EXPECT_EQ(LoadModel("shelf/pennant"), pennant);
}

TEST_F(Assets, ASoundIsKnownByItsHeaderWhichMustMatchTheFilesLength) {
  // 800 samples over 2 channels are 400 a channel, which at 8000 a second last 0.05 seconds.
  const Sound tone{8000, 2, std::vector<int16_t>(800, 1000)};
  WriteWav(tone, shelf / "tone.wav");
  EXPECT_FLOAT_EQ(FindSound("shelf/tone").Seconds(), 0.05f);
  EXPECT_EQ(ReadSound("shelf/tone").samples, tone.samples);

  // One that cannot be read is silence, named once.
  const std::string whole = platform::ReadFile(shelf / "tone.wav").value();
  // An empty file, a bare header that promises samples which are not there, and a file one byte
  // longer than its header says.
  for (const std::string& bytes : {std::string(), whole.substr(0, 44), whole + '\0'}) {
    // The size goes into the name to give each case its own. The message appears once per name, so
    // a shared name would silence the later cases.
    const std::string name = fmt::format("shelf/bad{}", bytes.size());
    platform::WriteFile(shelf / fmt::format("bad{}.wav", bytes.size()), bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FindSound(name).Seconds(), 0);
    EXPECT_THAT(ReadSound(name).samples, testing::Each(0));
    // The third request for the same sound must add nothing: the captured text is compared whole,
    // so a second message would fail the test.
    FindSound(name);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        fmt::format("The sound \"{}\" is missing or damaged, so it plays as silence\n", name));
  }
}

TEST_F(Assets, ASoundThatIsAPipeIsSilenceAndKeepsNobodyWaiting) {
  const std::filesystem::path pipe = shelf / "pipe.wav";
  // Opening a named pipe for reading blocks until somebody opens it for writing, and nobody does
  // here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  // The reading runs on a thread of its own so that a blocked open can be noticed. The future of
  // std::async waits for its thread on destruction, so a reader that stays stuck would also hang
  // the test.
  auto heard = std::async(std::launch::async, [] {
    return std::pair(FindSound("shelf/pipe").Seconds(), ReadSound("shelf/pipe").samples);
  });
  if (heard.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
    // Lets the reader go, so that the test can end.
    std::ofstream{pipe};
    ADD_FAILURE() << "the sound waited on a pipe";
  }
  const auto [seconds, samples] = heard.get();
  EXPECT_EQ(seconds, 0);
  EXPECT_THAT(samples, testing::Each(0));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("shelf/pipe\" is missing"));
}

TEST_F(Assets, PicturesKeepTheirSizeColourAndAlphaOnWhicheverPageTheyLand) {
  const std::vector<NamedPicture> pictures = {
      {"red", Image(33, 21, {220, 20, 20, 255})},
      {"glass", Image(40, 50, {40, 200, 240, 128})},
      {"banner", Image(2100, 6, {240, 240, 0, 255})},
  };
  SaveAtlas(pictures, shelf / "all");

  EXPECT_EQ(FindPicture("shelf/red").page, FindPicture("shelf/glass").page);
  EXPECT_NE(FindPicture("shelf/red").page, FindPicture("shelf/banner").page);
  for (const auto& [name, saved, border] : pictures) {
    SCOPED_TRACE(name);
    const Image read = ReadPicture("shelf/" + name);
    EXPECT_EQ(NaturalSize("shelf/" + name), Vec2(saved.width, saved.height) / kPixelsPerUnit);
    ASSERT_EQ(read.pixels.size(), saved.pixels.size());
    // Alpha must come back exactly, while colours may shift a little because they are stored with
    // loss.
    for (const glm::u8vec4 corner : {read.pixels.front(), read.pixels.back()}) {
      EXPECT_EQ(corner.a, saved.pixels[0].a);
      EXPECT_LT(glm::distance(Vec3(corner), Vec3(saved.pixels[0])), 20);
    }
  }
}

/// Its smaller copy is made from the exact pixels, so it is what shrinking the page would give,
/// but for the colours' JPEG faults; the alpha is shrunk alike from exact values on both sides.
TEST_F(Assets, APagesSmallerCopyIsThePageShrunk) {
  // The page is a gradient without flat areas of colour. Its alpha is 255 up to x = 150 and then
  // falls by one a pixel to 106 at x = 299.
  Image page(300, 120);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x)
      page.At(x, y) = {x * 255 / 299, y * 2, 90, x < 150 ? 255 : 405 - x};
  }
  const std::filesystem::path file = shelf / "gradient.0.page";
  WritePage(page, file);

  const Image full = ReadPage(file), reduced = ReadPage(file, PageSize::Reduced);
  const Image expected = Shrunk(full, kReducedPageScale);
  // The reduced page is two thirds of the full one each way: 300 by 120 becomes 200 by 80. These
  // checks also keep the loop below from reading past the end of expected.
  ASSERT_EQ(reduced.width, 200);
  ASSERT_EQ(reduced.height, 80);
  int worst = 0;
  for (size_t i = 0; i < reduced.pixels.size(); ++i) {
    EXPECT_NEAR(reduced.pixels[i].a, expected.pixels[i].a, 1) << i;
    for (int channel = 0; channel < 3; ++channel)
      worst = std::max(worst, std::abs(reduced.pixels[i][channel] - expected.pixels[i][channel]));
  }
  // Only the worst colour difference is checked, once, so a bad page gives one failure instead of
  // thousands.
  EXPECT_LE(worst, 16);
}

}  // namespace
}  // namespace engine
