/*
 * Checks how JSON content becomes assets, templates, scenes and live objects, and how faults in it
 * come back as messages that name the file and the place. The fixtures build on one another: the
 * first loads single trees from text, one derived from it makes a template and copies it, another
 * writes a content folder to disk and loads it whole. Many expectations are exact lists, so
 * wording, paths and order count. Loading reads a tree first, then binds its references, then
 * wakes its objects, and the probes record what they saw on waking so that the tests can tell.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/content/LoadWork.h"
#include "engine/content/Scenes.h"
#include "engine/content/TreeReader.h"
#include "engine/core/WorldInternals.h"
#include "engine/particles/ParticleTypes.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

using namespace ContentTest;
using Engine::ContentProblems;

namespace {

// Files to write into a content folder: the path in it and the bytes.
using Files = std::vector<std::pair<std::string, std::string>>;

// `count` copies of `contents`, as PREFIX001.json, PREFIX002.json, ...: assets named by
// their files, in the order the loader reads them.
Files Numbered(const std::string& prefix, int count, const std::string& contents) {
  Files files;
  for (int i = 1; i <= count; ++i) {
    // Padded to three digits so that order by name is order by number: M010 follows M009, while a
    // bare M10 would sort before M2. The count must stay below 1000, since for a longer number 3 -
    // size wraps round to a huge unsigned value.
    std::string number = std::to_string(i);
    number.insert(0, 3 - number.size(), '0');
    files.emplace_back(prefix + number + ".json", contents);
  }
  return files;
}

// The signature and header of an RGBA PNG of that size, and nothing after.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // PNG numbers are big-endian, so the highest byte goes first: 1024 is written as 00 00 04 00.
  const auto add32 = [&png](uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
      png += static_cast<char>((value >> shift) & 0xff);
  };
  // The length of the IHDR data alone, without its name or checksum: two sizes of 4 bytes and the
  // 5 bytes of format make 13.
  add32(13);
  png += "IHDR";
  add32(width);
  add32(height);
  // The length is given because the literal holds zero bytes; without it the string would end at
  // the first of them, after two bytes.
  png += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlacing
  add32(0);                                       // the checksum, not read for the size
  return png;
}

// Registers the test classes before a test loads anything, since the JSON names classes such as
// Probe and Recipe by string and an unregistered name is reported as unknown.
class ContentLoaderTest : public Testing::TestWorld {
 protected:
  ContentLoaderTest() { RegisterContentTestTypes(); }

  // The problems of loading one tree, as "path: message" lines.
  std::vector<std::string> ProblemsOf(const std::string& json) {
    ContentProblems problems;
    // The text must be valid JSON, because parse throws on anything else before the loader sees
    // it. The file name given here does not show in the lines, which keep just the path and the
    // message.
    Engine::ContentLoader::LoadTree(world, nlohmann::json::parse(json), "t.json", problems);
    std::vector<std::string> lines;
    for (const auto& p : problems)
      lines.push_back(p.path + ": " + p.message);
    return lines;
  }
};

TEST_F(ContentLoaderTest, ReadsEveryKindOfField) {
  // The asset comes first because the tree below refers to it by name, and a name that is not
  // found is a problem of the tree.
  AssetFromJson(R"({"type": "Recipe", "name": "Soup", "strength": 4})");
  Engine::SceneObject& root = FromJson(R"({
    "name": "Root", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "Probe", "size": 3, "speed": 1.5, "flag": true, "label": "hi",
      "mood": "Angry", "offset": [1, 2, 3], "turn": [0, 0, 0, 1], "tint": "#FF000080",
      "range": {"min": 0.2, "max": 0.8}, "counts": [1, 2, 3], "recipe": {"asset": "Soup"},
      "mask": -5, "layers": [0, 4, 31],
      "anchor": {"object": "Root/Child"}, "partner": {"object": "Child"}}],
    "children": [{"name": "Child", "components": [{"type": "Probe", "size": 7}]}]})");
  // "Root/Child" and the bare "Child" name the same object. The type of the field decides what the
  // reference lands on: `anchor` takes the child's transform, `partner` its Probe.
  Probe& probe = *root.GetComponent<Probe>();
  EXPECT_EQ(root.Layer(), 9);
  // Rotations are written in degrees: 90 about y turns forward from +z to +x. The tolerance allows
  // for rounding in the conversion.
  EXPECT_NEAR(root.GetTransform().Forward().x, 1.0f, 1e-5f);
  EXPECT_EQ(root.GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
  EXPECT_EQ(probe.size, 3);
  EXPECT_FLOAT_EQ(probe.speed, 1.5f);
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.label, "hi");
  EXPECT_EQ(probe.mood, Mood::Angry);
  EXPECT_EQ(probe.offset, Engine::Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(probe.tint.r, 1.0f);
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(probe.tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(probe.range.max, 0.8f);
  EXPECT_EQ(probe.counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(probe.mask, -5);
  // Each listed layer sets one bit: 0 gives 0x1, 4 gives 0x10 and 31 gives 0x80000000, together
  // 0x80000011. The cast compares the value as unsigned, with bit 31 as its top bit.
  EXPECT_EQ(static_cast<uint32_t>(probe.layers.value), 0x80000011u);
  EXPECT_EQ(probe.recipe->strength, 4);
  Engine::SceneObject& child = root.GetTransform().GetChild(0).GetSceneObject();
  EXPECT_EQ(probe.anchor.Get(), &child.GetTransform());
  EXPECT_EQ(probe.partner.Get(), child.GetComponent<Probe>());
}

TEST_F(ContentLoaderTest, ReportsEveryProblemWithItsPath) {
  const std::vector<std::string> problems = ProblemsOf(R"({
    "name": "Root", "colour": 1, "layer": 40,
    "components": [{"type": "Probe", "size": "three", "speed": true, "mood": "Sad", "wings": 2,
                    "offset": [1, 2], "partner": {"object": "Nobody"}, "recipe": {"asset": "Nope"},
                    "counts": [1, "x"], "tint": "red", "range": {"min": "a"}, "layers": [3, 32]},
                   {"type": "Gizmo"}, {"size": 3}]})");
  // The order is part of the expectation. The fields of a component come by name and not as
  // written, because nlohmann's objects keep their keys sorted. The two unresolved references come
  // last, since names are looked up after the whole tree has been read.
  const std::vector<std::string> expected = {
      "/colour: unknown key \"colour\" of an object",
      "/layer: layer must be 0..31, got 40",
      "/components/0/counts/1: expected an integer, got \"x\"",
      "/components/0/layers/1: layer must be 0..31, got 32",
      "/components/0/mood: unknown value \"Sad\" of Mood",
      "/components/0/offset: expected an array of 3 numbers, got [1,2]",
      "/components/0/range/min: expected a number, got \"a\"",
      "/components/0/size: expected an integer, got \"three\"",
      "/components/0/speed: expected a number, got true",
      "/components/0/tint: expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", got \"red\"",
      "/components/0/wings: unknown field \"wings\" of Probe",
      "/components/1/type: unknown component class \"Gizmo\"",
      "/components/2: expected a component {\"type\": \"Class\", ...}, got {\"size\":3}",
      "/components/0/partner: unresolved reference: no object \"Nobody\"",
      "/components/0/recipe: unresolved reference: no asset \"Nope\"",
  };
  EXPECT_EQ(problems, expected);
  EXPECT_TRUE(world.FindAll<Probe>().empty()) << "a tree with problems is not left in the world";
}

TEST_F(ContentLoaderTest, ReferenceOfTheWrongClassIsReported) {
  AssetFromJson(R"({"type": "Recipe", "name": "Soup"})");
  const std::vector<std::string> problems = ProblemsOf(R"({"name": "R", "components": [
      {"type": "Probe", "partner": {"asset": "Soup"}, "recipe": {"object": "R"},
       "anchor": {"thing": "R"}}]})");
  // The names asked for exist here, but with the wrong class. "Is not and has no" covers both ways
  // a reference can fit: the target is of the class itself, or it is an object that has such a
  // component.
  const std::vector<std::string> expected = {
      "/components/0/anchor: unknown reference kind \"thing\" (asset, object or template)",
      "/components/0/partner: asset \"Soup\" is not and has no Probe",
      "/components/0/recipe: object \"R\" is not and has no Recipe",
  };
  EXPECT_EQ(problems, expected);
}

TEST_F(ContentLoaderTest, EventBindingsCallTheirTargets) {
  Engine::SceneObject& root = FromJson(R"({"name": "R", "components": [{"type": "Probe",
      "onPoke": [{"target": "R/Other", "call": "Probe.Poke"},
                 {"target": "R/Other", "call": "Probe.Say", "args": ["hello"]}],
      "onCount": [{"target": "R", "call": "Probe.Count"},
                  {"target": "R", "call": "Probe.Count", "args": [42]},
                  {"target": "R", "call": "Probe.Tally"}]}],
    "children": [{"name": "Other", "components": [{"type": "Probe"}]}]})");
  Probe& probe = *root.GetComponent<Probe>();
  Probe& other = *root.GetTransform().GetChild(0).GetSceneObject().GetComponent<Probe>();
  probe.onPoke.Invoke();
  // A binding without "args" passes on the event's own argument, here 5; one with "args" passes
  // the value from the content instead, hence 42. The lists below also fix that bindings run in
  // the order they are written.
  probe.onCount.Invoke(5);
  EXPECT_EQ(other.calls, (std::vector<std::string>{"Poke", "Say hello"}));
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Count 5", "Count 42", "Tally 5"}));
}

TEST_F(ContentLoaderTest, BadBindingsAreReported) {
  // Seven bindings, each wrong in its own way, so the index in a path tells which check answered.
  // "Probe.Count" needs an argument, and neither the event nor the binding supplies one.
  const std::vector<std::string> problems =
      ProblemsOf(R"({"name": "R", "components": [{"type": "Probe",
      "onPoke": [{"target": "R", "call": "Probe.Count"}, {"target": "R", "call": "Probe.Fly"},
                 {"target": "R", "call": "Gizmo.Poke"}, {"target": "R/Nobody", "call": "Probe.Poke"},
                 {"target": "R", "call": "Probe.Say", "args": [1]}, {"target": "R", "call": "Poke"},
                 {"target": "R", "call": "Probe.Poke", "args": [1]}]}]})");
  // The problems follow the order of the bindings, the missing target at index 3 included, whereas
  // unresolved references in plain fields are listed after the other problems.
  const std::vector<std::string> expected = {
      "/components/0/onPoke/0: operation \"Count\" does not fit the event's arguments",
      "/components/0/onPoke/1: Probe has no operation \"Fly\"",
      "/components/0/onPoke/2: unknown component class \"Gizmo\"",
      "/components/0/onPoke/3: unresolved reference: no object \"R/Nobody\"",
      "/components/0/onPoke/4/args/0: expected a string, got 1",
      "/components/0/onPoke/5: expected \"Class.Operation\", got \"Poke\"",
      "/components/0/onPoke/6: operation \"Poke\" takes no arguments",
  };
  EXPECT_EQ(problems, expected);
}

TEST_F(ContentLoaderTest, TreeIsResolvedBeforeAnythingWakes) {
  // The root's Wake reads its partner, which is built after it.
  Engine::SceneObject& root = FromJson(R"({"name": "R",
      "components": [{"type": "Probe", "partner": {"object": "R/B"}}],
      "children": [{"name": "B", "components": [{"type": "Probe", "size": 9}]}]})");
  // 9 is the child's size, so both the reference and the child's own fields were in place when the
  // root woke. A probe that has not woken holds -1 here.
  EXPECT_EQ(root.GetComponent<Probe>()->wokeWithPartnerSize, 9);
}

namespace {
// Serves both as a loaded tree and as a template to copy. The guests are listed B before A,
// against the order of the children, so binding them by position instead of by name would show.
constexpr const char* kKeeperTree = R"({"name": "R",
    "components": [{"type": "Keeper", "friend": {"object": "R/A"},
                    "guests": [{"object": "B"}, {"object": "A"}],
                    "onRing": [{"target": "B", "call": "Probe.Poke"}]}],
    "children": [{"name": "A", "components": [{"type": "Probe", "size": 1}]},
                 {"name": "B", "components": [{"type": "Probe", "size": 2}]}]})";

// Where a keeper's references should point: at the probes of its own children.
void ExpectKeeperBoundToItsChildren(Keeper& keeper) {
  // The expected probes are taken from the keeper's own children, so the same check works for an
  // original and for a copy: a copy still bound to its template's probes fails it.
  Engine::Transform& root = keeper.GetTransform();
  Probe* a = root.GetChild(0).GetSceneObject().GetComponent<Probe>();
  Probe* b = root.GetChild(1).GetSceneObject().GetComponent<Probe>();
  EXPECT_EQ(keeper.Friend().Get(), a);
  // Guards the indexing below. ASSERT returns from this helper alone, so the calling test goes on
  // after a failure.
  ASSERT_EQ(keeper.Guests().size(), 2u);
  EXPECT_EQ(keeper.Guests()[0].Get(), b);
  EXPECT_EQ(keeper.Guests()[1].Get(), a);
  // Ringing adds to the calls of the bound probe and the check wants exactly one, so this helper
  // can be run once per keeper.
  keeper.Ring();
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Poke"}));
  EXPECT_TRUE(a->calls.empty());
}
}  // namespace

TEST_F(ContentLoaderTest, ReferencesBehindAccessorsAreResolved) {
  Engine::SceneObject& root = FromJson(kKeeperTree);
  ExpectKeeperBoundToItsChildren(*root.GetComponent<Keeper>());
}

class InstantiateTest : public ContentLoaderTest {
 protected:
  // Builds a Flask with an inactive Liquid child in the template store, not in a scene, so that
  // neither wakes. An asset named Soup must exist beforehand, because the probe refers to it and
  // the check at the end accepts no problems.
  Engine::SceneObject& MakeTemplate() {
    Engine::ContentProblems problems;
    Engine::SceneObject* root =
        Engine::TreeReader::Read(world, Engine::WorldInternals::TemplateStore(world),
                                 nlohmann::json::parse(R"({"name": "Flask", "position": [5, 5, 5],
          "components": [{"type": "Probe", "size": 3, "partner": {"object": "Liquid"},
                          "recipe": {"asset": "Soup"}, "crowd": [{"object": "Liquid"}, {"object": "Flask"}],
                          "onPoke": [{"target": "Flask/Liquid", "call": "Probe.Poke"}]}],
          "children": [{"name": "Liquid", "active": false, "components": [{"type": "Probe"}]}]})"),
                                 context_);
    // Reading leaves the references recorded in context_; this call binds them. The resolver is
    // given the new root, so that "Liquid" and "Flask" are found in this tree.
    context_.ResolveAll(Engine::FileResolver(world, {Engine::Ref<Engine::SceneObject>(root)}));
    EXPECT_TRUE(problems_.empty());
    return *root;
  }
  // Declared before context_, which is constructed with it: members are initialised in the order
  // of their declaration and destroyed in the reverse one.
  Engine::ContentProblems problems_;
  Engine::ReadContext context_{"Flask.json", problems_};
};

TEST_F(InstantiateTest, CopyPointsInsideReferencesAtTheCopyAndKeepsOthers) {
  AssetFromJson(R"({"type": "Recipe", "name": "Soup"})");
  Engine::SceneObject& original = MakeTemplate();
  Probe& templateProbe = *original.GetComponent<Probe>();
  EXPECT_FALSE(original.ActiveInHierarchy()) << "templates never wake";
  // -1 is the mark of a probe whose Wake has not run.
  EXPECT_EQ(templateProbe.wokeWithPartnerSize, -1);

  Engine::SceneObject& holder = Create("Holder");
  // A component stands for its whole object: the tree is copied and the matching component of the
  // copy is returned. The pose given here replaces the template's position of (5, 5, 5).
  Probe& copy = Engine::Instantiate(templateProbe, &holder.GetTransform(), Engine::Vector3(1, 0, 0),
                                    Engine::IdentityRotation());
  Engine::SceneObject& copyRoot = copy.GetSceneObject();
  Engine::SceneObject& liquid = copyRoot.GetTransform().GetChild(0).GetSceneObject();
  EXPECT_NE(&copyRoot, &original);
  EXPECT_EQ(copyRoot.GetTransform().Parent(), &holder.GetTransform());
  EXPECT_EQ(copyRoot.GetTransform().Position(), Engine::Vector3(1, 0, 0));
  EXPECT_EQ(copy.size, 3);
  EXPECT_EQ(copy.partner.Get(), liquid.GetComponent<Probe>());
  // The second entry names Flask, the root itself, so in the copy it has to lead back to the
  // copied probe and not to the template's.
  EXPECT_EQ(copy.crowd[1].Get(), &copy);
  EXPECT_EQ(copy.recipe.Get(), templateProbe.recipe.Get()) << "assets are shared, not copied";
  // The copy is live, but the child keeps the inactive state that the template gave it.
  EXPECT_FALSE(liquid.ActiveSelf());
  EXPECT_EQ(copy.wokeWithPartnerSize, 0) << "the copy woke after its fields were in";
  // Event bindings are references too. The call has to reach the Liquid of the copy, inactive as
  // it is, and leave the template's Liquid untouched.
  copy.onPoke.Invoke();
  EXPECT_EQ(liquid.GetComponent<Probe>()->calls, (std::vector<std::string>{"Poke"}));
  EXPECT_TRUE(templateProbe.partner->calls.empty());
}

TEST_F(InstantiateTest, CopyPointsReferencesBehindAccessorsAtTheCopy) {
  Engine::SceneObject* original =
      Engine::TreeReader::Read(world, Engine::WorldInternals::TemplateStore(world),
                               nlohmann::json::parse(kKeeperTree), context_);
  // As in MakeTemplate, the references must be bound before the copy is made, since the copy takes
  // its inside references from those of the template.
  context_.ResolveAll(Engine::FileResolver(world, {Engine::Ref<Engine::SceneObject>(original)}));
  ASSERT_TRUE(problems_.empty());
  Keeper& copy = Engine::Instantiate(*original->GetComponent<Keeper>(), nullptr,
                                     Engine::Vector3(0, 0, 0), Engine::IdentityRotation());
  ExpectKeeperBoundToItsChildren(copy);
}

TEST_F(InstantiateTest, CopyWithoutPoseKeepsTheLocalPose) {
  // Not looked at below, but MakeTemplate expects its reference to Soup to resolve.
  AssetFromJson(R"({"type": "Recipe", "name": "Soup"})");
  Engine::SceneObject& copy = Engine::Instantiate(MakeTemplate());
  // With no parent and no pose given, the copy stays at the template's own (5, 5, 5), goes into
  // the active scene and is active there, although the template it came from is not.
  EXPECT_EQ(copy.GetTransform().Position(), Engine::Vector3(5, 5, 5));
  EXPECT_TRUE(copy.ActiveInHierarchy());
  EXPECT_EQ(&copy.GetScene(), &world.ActiveScene());
}

// A content folder on disk, removed afterwards.
class ContentFolderTest : public ContentLoaderTest {
 protected:
  ContentFolderTest() {
    // The test's name keeps the folders of different tests apart. The removal below clears what an
    // earlier run that ended halfway may have left under the same name.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("potion-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
  }
  ~ContentFolderTest() override { std::filesystem::remove_all(folder_); }
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = folder_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a test goes on to load the folder.
    std::ofstream(path) << text;
  }
  std::vector<std::string> Load() { return Load(world); }
  // Takes the world as a parameter so that a test can load the same folder into a fresh one.
  // Unlike those of ProblemsOf, these lines begin with the file, as in "assets/B.json: /: ...".
  std::vector<std::string> Load(Engine::World& into) {
    std::vector<std::string> lines;
    for (const auto& p : Engine::ContentLoader::LoadFolder(into, folder_))
      lines.push_back(p.ToString());
    return lines;
  }
  std::filesystem::path folder_;
};

TEST_F(ContentFolderTest, LoadsAssetsTemplatesAndScenes) {
  // Has no "name", so the asset goes by its file's name without the subfolder: Soup, not
  // recipes/Soup.
  Write("assets/recipes/Soup.json",
        R"({"type": "Recipe", "strength": 2, "next": {"asset": "Stew"}})");
  Write("assets/Stew.json", R"({"type": "Recipe", "name": "Stew"})");
  Write("templates/Flask.json", R"({"name": "Flask", "components": [{"type": "Probe", "size": 3,
        "prefab": {"template": "Cork"}}]})");
  Write("templates/Cork.json", R"({"name": "Cork", "components": [{"type": "Probe", "size": 1}]})");
  Write("scenes/Main.json", R"({"objects": [{"name": "Shop", "components": [{"type": "Probe",
        "prefab": {"template": "Flask"}, "recipe": {"asset": "Soup"}}]}]})");
  ASSERT_EQ(Load(), std::vector<std::string>{});
  auto* soup = dynamic_cast<Recipe*>(world.FindAsset("Soup"));
  ASSERT_NE(soup, nullptr);
  EXPECT_EQ(soup->next.Get(), world.FindAsset("Stew"));
  // Loading enables an asset once; a second enabling, say after its references are bound, would
  // make this 2.
  EXPECT_EQ(soup->enableCount, 1);
  Engine::SceneObject* flask = world.Service<Engine::ContentStore>().FindTemplate("Flask");
  ASSERT_NE(flask, nullptr);
  EXPECT_EQ(flask->GetComponent<Probe>()->prefab->size, 1);

  ASSERT_TRUE(Engine::Scenes::Load("Main"));
  std::vector<Probe*> found = world.FindAll<Probe>();
  // Flask and Cork have probes too, but templates lie outside the scenes and are not found, so
  // just the Shop's probe counts.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->recipe.Get(), soup);
  // A template reference leads to the template's own component. Nothing is copied until somebody
  // instantiates it.
  EXPECT_EQ(found[0]->prefab.Get(), flask->GetComponent<Probe>());
}

TEST_F(ContentFolderTest, ReportsProblemsOfEveryFileAtOnce) {
  Write("assets/A.json", R"({"type": "Recipe", "name": "Same"})");
  // Two faults in one file, of which the duplicate name alone is reported: the unfit "strength"
  // does not add a sixth problem.
  Write("assets/B.json", R"({"type": "Recipe", "name": "Same", "strength": "x"})");
  Write("assets/C.json", R"({"type": "Probe"})");
  Write("assets/D.json", R"({"type": "Recipe", )");
  Write("templates/T.json",
        R"({"name": "T", "components": [{"type": "Probe", "prefab": {"template": "None"}}]})");
  Write("scenes/Main.json", R"({"things": []})");
  const std::vector<std::string> problems = Load();
  // Five problems from six files, as A.json is good. D.json comes first although its name sorts
  // later, because text that does not parse is found before assets are built; the unresolved
  // template comes last, when references are bound.
  ASSERT_EQ(problems.size(), 5u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[1], "assets/B.json: /: duplicate asset name \"Same\"");
  EXPECT_EQ(problems[2], "assets/C.json: /type: unknown asset class \"Probe\"");
  EXPECT_EQ(problems[3],
            "scenes/Main.json: /: expected a scene {\"objects\": [...]}, got {\"things\":[]}");
  EXPECT_EQ(problems[4],
            "templates/T.json: /components/0/prefab: unresolved reference: no template \"None\"");
  // Compared by its start, since what follows is the JSON parser's own wording.
  EXPECT_EQ(problems[0].rfind("assets/D.json: /: it is not valid JSON: ", 0), 0u) << problems[0];
}

// Content made by a careless modder or an attacker: each file is a problem of its own, with
// the file and where in it, and none stops the loader.
TEST_F(ContentFolderTest, HostileFilesAreProblemsNeverCrashes) {
  // Some cases below use ParticleSystem, which has to be registered in addition to the test
  // classes.
  Engine::RegisterParticleTypes();
  // Repeats the opening and closing text around `inner`: "[", "" and "]" at 2 levels give "[[]]".
  const auto nested = [](const std::string& open, const std::string& inner,
                         const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
      text += open;
    text += inner;
    for (int i = 0; i < levels; ++i)
      text += close;
    return text;
  };
  // Wraps raw field text into a tree with one component, which is why its problems lie under
  // /components/0. The fields are pasted in unescaped.
  const auto component = [](const std::string& type, const std::string& fields) {
    return R"({"name": "T", "components": [{"type": ")" + type + "\", " + fields + "}]}";
  };
  struct Case {
    const char* what;
    std::string file;
    std::string contents;
    std::string problem;  // the start of the one problem reported
    Files before = {};    // written, in this order, before `file`
  };
  // The largest sphere is 257 x 257 vertices of 32 bytes and 3 x 256 x 510 indices of 4:
  // 3,680,288 bytes. 72 of them fit the memory budget; they leave 3,454,720 bytes.
  const std::string sphere =
      R"({"type": "Mesh", "primitive": {"shape": "Sphere", "segments": 256, "rings": 256}})";
  // The zero-padded names make the loader read these before M073.json, so the 73rd sphere is the
  // one refused: it needs 3,680,288 bytes where 3,454,720 are left.
  const Files spheres = Numbered("assets/M", 72, sphere);
  const std::string budget =
      "the meshes, sounds and textures of the content would hold more than 268435456 bytes "
      "in all";
  // Ten seconds of 48 kHz stereo: 1,920,000 bytes of samples, of which one fits the rest.
  Testing::WavFile longest;
  longest.channels = 2;
  longest.sampleRate = 48000;
  // 10 s x 48000 x 2 channels is 960,000 samples: as long as a clip may be, so the limit on length
  // stays out of the way.
  longest.samples.assign(960000, 1);
  const std::string clip = R"({"type": "SoundClip", "file": "sounds/long.wav"})";
  Files spheresAndClip = spheres;
  spheresAndClip.push_back({"sounds/long.wav", Testing::WavBytes(longest)});
  // Takes 1,920,000 of the 3,454,720 bytes left, which leaves 1,534,720. The case's own S2 names
  // the same sound file and is refused, so the samples are counted for each asset and not once per
  // file.
  spheresAndClip.push_back({"assets/S1.json", clip});
  // A PNG that ends after its header, which says 1024 x 1024: 4 MiB once decoded. Counted from
  // the header it passes the budget; decoded, it would be a broken file.
  Files spheresAndPicture = spheres;
  // 1024 x 1024 x 4 is 4,194,304 bytes, more than the 3,454,720 left. That the answer is the
  // budget message shows that the size is judged before anything is decoded.
  spheresAndPicture.push_back({"assets/cut.png", PngHeader(1024, 1024)});
  // Some sizes are chosen to just pass a bound. 200 nested children make 400 levels, as each opens
  // an object and an array. The Recipe text is 18 bytes, so with 16 MiB of spaces the file is
  // 16,777,234. 1e400 does not fit a double and fails while the text is read, without a path; 1e39
  // fits a double but not a float, so it fails later, at its field.
  const std::vector<Case> cases = {
      {"a number that overflows", "assets/A.json", R"({"type": "Recipe", "strength": 1e400})",
       "assets/A.json: /: it holds a number out of range"},
      {"arrays nested a million deep", "scenes/Main.json",
       R"({"objects": )" + nested("[", "", "]", 1000000) + "}",
       "scenes/Main.json: /: it nests deeper than 256 levels"},
      {"children nested deeper than the limit", "templates/T.json",
       nested(R"({"name": "T", "children": [)", R"({"name": "L"})", "]}", 200),
       "templates/T.json: /: it nests deeper than 256 levels"},
      {"a string over 1 MiB", "templates/T.json",
       component("Probe", R"("label": ")" + std::string(1024 * 1024 + 1, 'x') + "\""),
       "templates/T.json: /: it holds a string longer than 1048576 bytes"},
      {"a field twice", "templates/T.json",
       R"({"name": "T", "components": [{"type": "Probe"}, {"type": "Probe", "label": "a", )"
       R"("label": "b"}]})",
       "templates/T.json: /components/1/label: the key \"label\" appears twice"},
      {"a file over 16 MiB", "assets/A.json",
       R"({"type": "Recipe"})" + std::string(16 * 1024 * 1024, ' '),
       "assets/A.json: /: it is 16777234 bytes, more than 16777216"},
      {"a vector beyond the float range", "templates/T.json",
       component("Probe", R"("offset": [0, 1e39, 0])"),
       "templates/T.json: /components/0/offset/1: number out of range: 1e+39"},
      {"a rotation beyond the float range", "templates/T.json",
       component("Probe", R"("turn": [0, 0, 0, -1e300])"),
       "templates/T.json: /components/0/turn/3: number out of range: -1e+300"},
      {"a colour beyond the float range", "templates/T.json",
       component("Probe", R"("tint": [1e39, 0, 0])"),
       "templates/T.json: /components/0/tint/0: number out of range: 1e+39"},
      {"too many particles", "templates/T.json",
       component("ParticleSystem", R"("maxParticles": 2147483647)"),
       "templates/T.json: /components/0/maxParticles: expected 0 to 10000, got 2147483647"},
      {"fewer than no particles", "templates/T.json",
       component("ParticleSystem", R"("maxParticles": -1)"),
       "templates/T.json: /components/0/maxParticles: expected 0 to 10000, got -1"},
      {"a sprite of no texture", "assets/S.json", R"({"type": "Sprite", "name": "S"})",
       "assets/S.json: /texture: a sprite needs a texture"},
      {"an animator starting in no state", "assets/C.json",
       R"({"type": "AnimatorController", "name": "C", "defaultState": "Idle"})",
       "assets/C.json: /defaultState: default state \"Idle\" does not exist"},
      {"a sphere of more segments than the most", "assets/M.json",
       R"({"type": "Mesh", "primitive": {"shape": "Sphere", "segments": 1024, "rings": 1024}})",
       "assets/M.json: /primitive: segments must be from 3 to 256"},
      {"meshes past the memory budget", "assets/M073.json", sphere,
       "assets/M073.json: /primitive: " + budget, spheres},
      {"a sound past the memory budget", "assets/S2.json", clip, "assets/S2.json: /file: " + budget,
       spheresAndClip},
      {"a template that instantiates itself", "templates/T.json",
       R"({"name": "T", "components": [{"type": "Probe", "prefab": {"template": "T"},
           "crowd": [{"template": "T"}, {"template": "T"}]}]})",
       "templates/T.json: /: instantiating it never ends: templates/T.json -> templates/T.json"},
      {"two templates that instantiate each other",
       "templates/B.json",
       R"({"name": "B", "components": [{"type": "Probe", "crowd": [{"template": "A"}]}]})",
       "templates/A.json: /: instantiating it never ends: templates/A.json -> templates/B.json -> "
       "templates/A.json",
       {{"templates/A.json",
         R"({"name": "A", "components": [{"type": "Probe"}], "children": [{"name": "Inner",
             "components": [{"type": "Probe", "prefab": {"template": "B"}}]}]})"}}},
      {"a template instantiated by what it instantiates without naming it",
       "templates/T.json",
       R"({"name": "T", "components": [{"type": "Probe"}, {"type": "Host"}]})",
       "assets/R.json: /: instantiating it never ends: assets/R.json -> templates/T.json -> "
       "assets/R.json",
       {{"assets/R.json", R"({"type": "Roster", "entries": [{"template": "T"}]})"}}},
      {"a picture past the memory budget", "assets/T.json",
       R"({"type": "Texture2D", "file": "assets/cut.png"})", "assets/T.json: /file: " + budget,
       spheresAndPicture},
  };
  // A circle of templates is one problem, however many references close it: T names itself three
  // times. It is told from the first of its files by name, so the case that writes B.json last is
  // still reported under A.json.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder, and a file left from the case before would add problems of its
    // own.
    std::filesystem::remove_all(folder_);
    for (const auto& [file, contents] : c.before)
      Write(file, contents);
    Write(c.file, c.contents);
    // A world of its own, so that what one case claims (names, memory) is not the next's.
    Engine::World fresh;
    const std::vector<std::string> problems = Load(fresh);
    // The output is cut to 2000 characters because the contents run to megabytes and a message may
    // quote them. ASSERT also guards the index below, and ends the test at the first case that
    // fails it.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems).substr(0, 2000);
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0].substr(0, 2000);
  }
}

// Templates and assets may name each other in circles where nothing is instantiated along the
// way: a catalogue only names, and a template instantiates rosters but not catalogues.
TEST_F(ContentFolderTest, CirclesOfNamesThatInstantiationDoesNotFollowAreNoProblem) {
  Write("assets/C.json", R"({"type": "Catalogue", "entries": [{"template": "T"}]})");
  Write("assets/R.json", R"({"type": "Roster", "entries": [{"template": "U"}]})");
  // T instantiates U, both through its prefab and through the roster that Host brings in, and
  // there it ends. If catalogues were followed like rosters, T would lead to C and back to T.
  Write("templates/T.json", R"({"name": "T", "components": [{"type": "Probe",
        "prefab": {"template": "U"}}, {"type": "Host"}]})");
  // U refers to itself as an object, not as a template. That is a plain link inside one tree,
  // which a copy points at itself, so it closes no circle.
  Write("templates/U.json", R"({"name": "U", "components": [{"type": "Probe",
        "partner": {"object": "U"}}]})");
  Write("scenes/Main.json", R"({"objects": [{"name": "M", "components": [{"type": "Probe",
        "prefab": {"template": "T"}}]}]})");
  EXPECT_EQ(Load(), std::vector<std::string>{});
}

// What is in the folder rather than in a file: each entry is named in its problem.
TEST_F(ContentFolderTest, FolderEntriesThatAreNoFilesAreProblems) {
  // The one sound entry, there to show at the end that the others did not keep it from loading.
  Write("assets/Good.json", R"({"type": "Recipe"})");
  // A folder that bears the name of a scene file.
  std::filesystem::create_directories(folder_ / "scenes" / "Main.json");
  std::filesystem::create_symlink("Loop.json", folder_ / "assets" / "Loop.json");
  // These two links lead to each other, while Loop.json above leads to itself. Their names do not
  // end in .json, and they are reported all the same, because the loader cannot tell what they
  // are.
  std::filesystem::create_symlink("b", folder_ / "assets" / "a");
  std::filesystem::create_symlink("a", folder_ / "assets" / "b");
  std::filesystem::create_symlink("..", folder_ / "assets" / "up");  // not followed
  std::filesystem::create_directories(folder_ / "templates");
  // A link to a file that does not exist: it fails when looked at, like the loops, but with
  // another message from the system.
  std::filesystem::create_symlink("Nowhere.json", folder_ / "templates" / "Gone.json");
  std::vector<std::string> problems = Load();
  // Sorted here so that the test does not depend on the order of listing. Byte order puts capitals
  // first, hence Loop.json before a.
  std::sort(problems.begin(), problems.end());
  const std::string loop = "cannot look at it: Too many levels of symbolic links";
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "assets/Loop.json: /: " + loop,
                          "assets/a: /: " + loop,
                          "assets/b: /: " + loop,
                          "scenes/Main.json: /: it is not a file",
                          "templates/Gone.json: /: cannot look at it: No such file or directory",
                      }));
  EXPECT_NE(world.FindAsset("Good"), nullptr);

  // A part of the folder that is itself a link in a loop.
  std::filesystem::remove_all(folder_);
  // The root has to be made again, since creating a link does not create the folder it goes into.
  std::filesystem::create_directories(folder_);
  std::filesystem::create_symlink("templates", folder_ / "templates");
  // A part that cannot be entered gives one problem, named by the folder with a slash at its end.
  EXPECT_EQ(Load(), std::vector<std::string>{"templates/: /: " + loop});
}

// Permissions do not hold back the superuser, so this runs only as anybody else.
TEST_F(ContentFolderTest, UnreadableFilesAndFoldersAreProblems) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser can read everything";
  Write("assets/Locked.json", R"({"type": "Recipe"})");
  Write("templates/locked/T.json", R"({"name": "T"})");
  std::filesystem::permissions(folder_ / "assets" / "Locked.json", std::filesystem::perms::none);
  // The folder itself is closed, so T.json inside is not seen and the one problem names the
  // folder.
  std::filesystem::permissions(folder_ / "templates" / "locked", std::filesystem::perms::none);
  const std::vector<std::string> problems = Load();
  // Opened again before the check, because the fixture's destructor has to list this folder to
  // remove it, and an exception from there would end the program. Locked.json can stay as it is:
  // deleting a file takes permission on its folder, not on the file.
  std::filesystem::permissions(folder_ / "templates" / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "assets/Locked.json: /: cannot read it: Permission denied",
                          "templates/locked/: /: cannot list the folder: Permission denied",
                      }));
}

TEST_F(ContentFolderTest, BackgroundLoadSpreadsOverFramesThenReplacesTheScene) {
  std::string objects;
  for (int i = 0; i < 10; ++i)
    objects += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
               R"(", "components": [{"type": "Probe"}]})";
  Write("scenes/Main.json", R"({"objects": [)" + objects + "]}");
  Write("scenes/Loading.json",
        R"({"objects": [{"name": "Bar", "components": [{"type": "Probe"}]}]})");
  ASSERT_EQ(Load(), std::vector<std::string>{});
  // The scene on show during the load. Its single probe, with the kept one below, makes the two
  // that the loop expects to find.
  ASSERT_TRUE(Engine::Scenes::Load("Loading"));
  Engine::SceneObject& kept = Create("Kept");
  kept.AddComponent<Probe>();
  Engine::Object::KeepAcrossSceneLoads(kept);

  // Four objects made per frame; their fields are copied once all ten exist.
  const Engine::LoadWork::Split probe = Engine::LoadWork::Of(
      world.Service<Engine::ContentStore>().FindScene("Main")->Roots()[0]->GetSceneObject());
  // With a budget of four makings, the frames make 4, 4 and 2 objects. It is set before the load
  // begins, so that it holds from the first frame.
  world.Service<Engine::ContentStore>().SetLoadBudget(4 * probe.make);
  std::shared_ptr<Engine::SceneLoad> load = Engine::Scenes::LoadInBackground("Main");
  std::vector<float> progress;
  while (!load->IsDone()) {
    Step();
    progress.push_back(load->Progress());
    // Two probes are Bar's and the kept one. The objects already made for Main must not be found
    // until the load is done.
    EXPECT_TRUE(load->IsDone() || world.FindAll<Probe>().size() == 2u)
        << "nothing wakes before the scene starts";
  }
  // The work of the whole load: making and copying ten objects, plus one further kObject. Progress
  // is the share of this already done, so the first frame gives 4 x make / whole.
  const float whole =
      10.0f * static_cast<float>(probe.make + probe.copy) + Engine::LoadWork::kObject;
  // Making alone takes three frames, so a fourth shows that copying comes afterwards. It also
  // guards the two indexes below.
  ASSERT_GE(progress.size(), 4u) << "the fields take frames of their own";
  EXPECT_NEAR(progress[0], 4.0f * static_cast<float>(probe.make) / whole, 1e-6f);
  EXPECT_NEAR(progress[1], 8.0f * static_cast<float>(probe.make) / whole, 1e-6f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 1.0f);
  // Ten objects of Main and the kept one make 11; Bar went with its scene.
  EXPECT_EQ(world.FindAll<Probe>().size(), 11u) << "Loading replaced; the kept object survives";
  EXPECT_TRUE(kept.ActiveInHierarchy());
  // An unknown name gives no load to wait for: the result is null, and the reason goes to the log
  // as an error.
  EXPECT_EQ(Engine::Scenes::LoadInBackground("Nowhere"), nullptr);
  EXPECT_TRUE(
      logs.Contains(Engine::LogLevel::Error, "Scene \"Nowhere\" does not exist in the content"));
}

}  // namespace
