#include "tests/support/TestWorld.h"

namespace Testing {

TestWorld::TestWorld() {
  Engine::Application::Reset();
  Engine::Random::InitState(12345);
}

TestWorld::~TestWorld() = default;

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

void TestWorld::StepFor(double seconds, float dt) {
  const double end = world.GetTime().unscaledTime + seconds - 1e-9;
  while (world.GetTime().unscaledTime < end) world.Step(dt);
}

bool TestWorld::StepUntil(const std::function<bool()>& predicate, double maxSeconds, float dt) {
  const double end = world.GetTime().unscaledTime + maxSeconds;
  while (!predicate()) {
    if (world.GetTime().unscaledTime >= end) return false;
    world.Step(dt);
  }
  return true;
}

Engine::SceneObject& TestWorld::Create(const std::string& name, Engine::SceneObject* parent) {
  return world.CreateSceneObject(name, parent ? &parent->GetTransform() : nullptr);
}

}  // namespace Testing
