#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// Counts the calls of a parameterless event.
struct ClickCounter {
  int count = 0;
  void Hear() { ++count; }
  Engine::Callback<> Handler() { return {this, &ClickCounter::Hear}; }
};

// A world with a camera at the origin looking along +z and a canvas drawn by it at a plane
// 10 units away, with a 1080 x 1920 reference resolution matched by width.
class UiFixture : public TestWorld {
 protected:
  UiFixture() {
    Engine::RegisterUiTypes();
    camera = &Create("Camera").AddComponent<Engine::Camera>();
    Engine::SceneObject& canvasObject = Create("Canvas");
    canvas = &canvasObject.AddComponent<Engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10.0f);
  }

  // An element below `parent` centred at `offset` from the parent's centre, of a fixed size.
  Engine::RectTransform& Element(const std::string& name, Engine::SceneObject& parent,
                                 Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::SceneObject& object = Create(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
  }

  Engine::SceneObject& CanvasObject() { return canvas->GetSceneObject(); }

  Engine::Camera* camera = nullptr;
  Engine::Canvas* canvas = nullptr;
};

}  // namespace Testing
