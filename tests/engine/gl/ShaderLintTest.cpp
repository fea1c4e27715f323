#include "engine/gl/ShaderSources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "testkit/TempDataDir.h"

namespace Engine {
namespace {

// Every program's stages in both flavours pass the reference compiler, which rejects what
// lenient drivers let through (texture2D in GLSL ES 3.00, for one).
TEST(ShaderLintTest, EveryShaderIsValidDesktopGlslAndGlslEs) {
  Testing::TempDataDir temp;
  std::filesystem::create_directories(temp.Path());
  for (int p = 0; p < static_cast<int>(ShaderProgram::Count); ++p) {
    const auto program = static_cast<ShaderProgram>(p);
    for (ShaderFlavour flavour : {ShaderFlavour::Desktop, ShaderFlavour::Es}) {
      for (ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Fragment}) {
        const std::string file = temp.File(std::string(ShaderSources::Name(program)) +
                                           (flavour == ShaderFlavour::Es ? "-es" : "-desktop") +
                                           (stage == ShaderStage::Vertex ? ".vert" : ".frag"));
        std::ofstream(file) << ShaderSources::Source(program, stage, flavour);
        // The path is this test's own temporary file, quoted.
        const std::string command = "glslangValidator '" + file + "' > '" + file + ".log' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream log(file + ".log");
        const std::string output((std::istreambuf_iterator<char>(log)),
                                 std::istreambuf_iterator<char>());
        EXPECT_EQ(status, 0) << file << "\n" << output;
      }
    }
  }
}

}  // namespace
}  // namespace Engine
