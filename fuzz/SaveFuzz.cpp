// One save file, read as the game reads it; whatever survives is written back, and what is
// read from that must be what was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/math/MathTypes.h"
#include "engine/storage/SaveFile.h"
#include "fuzz/FuzzSetup.h"
#include "game/save/SaveData100.h"

namespace {

// The records a save may hold, each of a different kind.
struct Records {
  SaveData100 progress;
  int32_t coins = 0;
  std::string name;
  std::vector<float> ratios;
  Engine::Vector3 spot{0, 0, 0};

  void LoadFrom(Engine::SaveFile& file) {
    progress = file.Load("SaveData100", progress);
    coins = file.Load("coins", coins);
    name = file.Load("name", name);
    ratios = file.Load("ratios", ratios);
    spot = file.Load("spot", spot);
  }
  void SaveTo(Engine::SaveFile& file) const {
    file.Save("SaveData100", progress);
    file.Save("coins", coins);
    file.Save("name", name);
    file.Save("ratios", ratios);
    file.Save("spot", spot);
  }
  bool operator==(const Records& other) const {
    return progress.level == other.progress.level && coins == other.coins && name == other.name &&
           ratios == other.ratios && spot == other.spot;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzSetup& setup = FuzzSetup::Instance();
  setup.WriteOnly("data/save.json", data, size);
  Engine::World world;
  Engine::Application::SetPersistentDataPath((setup.Folder() / "data").string());
  Records read;
  Engine::SaveFile file("save.json");
  read.LoadFrom(file);
  read.SaveTo(file);
  if (!file.Sync()) return 0;  // too big to write back: refused, and the file left alone
  Engine::SaveFile again("save.json");
  Records reread;
  reread.LoadFrom(again);
  if (!(reread == read)) std::abort();
  return 0;
}
