/*
 * Runs the whole app headless on content made for the test and checks the PNG it leaves behind.
 * The fixture writes one scene and the assets it names into a temporary folder, then Run starts an
 * App there for three frames and hands back its exit code. Runs within one test share the content,
 * the save folder and the output streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "engine/core/LogCapture.h"
#include "testkit/TempDataDir.h"

namespace {

// A small scene of every kind of thing the backend draws: a lit cube, a flask half full, a
// canvas with a filled bar and a text.
constexpr const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 2.2, -4], "rotation": [18, 0, 0], "components": [{"type": "Camera"}]},
  {"name": "Crate", "position": [-0.8, 0.5, 1], "rotation": [0, 30, 0],
   "components": [{"type": "MeshRenderer", "mesh": {"asset": "Box"}, "sharedMaterial": {"asset": "Wood"}}]},
  {"name": "Flask", "position": [0.9, 1, 0.5],
   "components": [{"type": "MeshRenderer", "mesh": {"asset": "Bottle"}, "sharedMaterial": {"asset": "Potion"}}]},
  {"name": "Hud", "components": [{"type": "Canvas", "worldCamera": {"object": "Camera"}}],
   "children": [
     {"name": "Bar", "components": [
       {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 300], "sizeDelta": [700, 80]},
       {"type": "Image", "color": [0.9, 0.6, 0.1, 1], "imageType": 1, "fillAmount": 0.6}]},
     {"name": "Title", "components": [
       {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -200], "sizeDelta": [900, 200]},
       {"type": "TextField", "text": "Potion Shop", "fontSize": 110}]}]}
]})";

class AppScreenshotTest : public ::testing::Test {
 protected:
  AppScreenshotTest() {
    const std::filesystem::path content = temp_.File("content");
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "assets");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before an App opens it. The asset files below are written the same way, and their names must
    // match the "asset" entries of kScene: Box, Bottle, Wood and Potion.
    std::ofstream(content / "scenes" / "Loading.json") << kScene;
    std::ofstream(content / "assets" / "Box.json")
        << R"({"type": "Mesh", "primitive": {"shape": "Cube"}})";
    std::ofstream(content / "assets" / "Bottle.json")
        << R"({"type": "Mesh", "primitive": {"shape": "Cylinder", "radius": 0.4, "height": 1.4}})";
    std::ofstream(content / "assets" / "Wood.json")
        << R"({"type": "Material", "color": [0.6, 0.4, 0.2, 1]})";
    std::ofstream(content / "assets" / "Potion.json")
        << R"({"type": "Material", "shader": "liquid", "color": [0.3, 0.5, 1, 1],
              "floats": [{"name": "_Fullness", "value": 0.5}]})";
  }

  int Run(const std::string& screenshot) {
    AppOptions options;
    options.headless = true;
    options.frames = 3;
    options.contentDir = temp_.File("content");
    options.dataDir = temp_.File("saves");
    options.screenshot = screenshot;
    return App(options, out_, err_).Run();
  }

  Testing::TempDataDir temp_;
  Engine::LogCapture logs_;
  // Not cleared between runs, so after a second Run they still hold the text of the first.
  std::ostringstream out_, err_;
};

TEST_F(AppScreenshotTest, AHeadlessRunWritesTheSameScreenshotEveryTime) {
  const std::string first = temp_.File("first.png"), second = temp_.File("second.png");
  ASSERT_EQ(Run(first), 0) << err_.str();
  ASSERT_EQ(Run(second), 0) << err_.str();
  const std::string bytes = Testing::TempDataDir::Read(first);
  // Guards the comparison below, which two empty files would pass as well.
  EXPECT_GT(bytes.size(), 1000u);
  // The first byte of a PNG is not a letter; the name follows at indexes 1 to 3.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bytes, Testing::TempDataDir::Read(second));
  // Keeps the picture for a person to look at. The folder must exist already: copy_file creates
  // none and throws when it fails.
  if (const char* keep = std::getenv("POTION_SCREENSHOT_DIR"))
    std::filesystem::copy_file(first, std::string(keep) + "/AppScreenshot.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(AppScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  EXPECT_EQ(Run(temp_.File("no/such/folder/shot.png")), 1);
  EXPECT_NE(err_.str().find("cannot write the screenshot"), std::string::npos) << err_.str();
}

}  // namespace
