#pragma once

#include <string>

#include "base/ui/UiManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// Counts the calls of a parameterless event.
struct CallCounter {
  int count = 0;
  void Hear() { ++count; }
  Engine::Callback<> Handler() { return {this, &CallCounter::Hear}; }
};

// The game's classes and a user interface as the game has it: a camera at the origin
// looking along +z (the main camera), and the UI manager's object with a canvas drawn by
// it 10 units in front, 1080 x 1920 canvas units matched by width (half a pixel each on the
// 540 x 960 screen). The screens a test needs are built below the manager from content, and
// the pointer reaches them through the world's input.
class ScreensWorld : public TestWorld {
 protected:
  ScreensWorld() {
    RegisterGameTypes();
    camera = &Create("Camera").AddComponent<Engine::Camera>();
    AssetFromJson(R"({"type": "UiElementsCollection", "name": "Screens", "panels": []})");
  }

  // The screens run without a problem the engine had to log.
  void TearDown() override {
    for (const Engine::LogLevel level :
         {Engine::LogLevel::Warning, Engine::LogLevel::Error, Engine::LogLevel::Exception}) {
      for (const std::string& message : logs.Messages(level))
        ADD_FAILURE() << Engine::ToString(level) << ": " << message;
    }
  }

  // The UI with these screens (content object trees, comma-separated) below the manager,
  // whose object is "Ui"; laid out once.
  Engine::SceneObject& Ui(const std::string& screens) {
    ui = &FromJson(R"({"name": "Ui", "layer": 5, "components": [
        {"type": "Canvas", "planeDistance": 10},
        {"type": "UiManager", "uiElements": {"asset": "Screens"}}],
      "children": [)" +
                   screens + "]}");
    Step();
    return *ui;
  }

  // A screen of class `type` covering the canvas, with these component fields (a JSON
  // fragment to follow its type) and children.
  static std::string ScreenJson(const std::string& type, const std::string& fields,
                                const std::string& children) {
    return R"({"name": ")" + type + R"(", "components": [)" + kFullRect + R"(, {"type": ")" + type +
           R"(")" + (fields.empty() ? "" : ", " + fields) + R"(}], "children": [)" + children +
           "]}";
  }

  // A 200 x 100 button centred at `offset` from the middle of its parent, with these click
  // bindings.
  static std::string ButtonJson(const std::string& name, float x, float y,
                                const std::string& onClick = "[]") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform",
        "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) +
           R"(], "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button", "onClick": )" +
           onClick + "}]}";
  }

  template <class T>
  T& Screen() const {
    T* screen = ui->GetComponentInChildren<T>(true);
    if (!screen) throw std::logic_error("no such screen");
    return *screen;
  }
  Engine::SceneObject& Find(const std::string& path) const {
    Engine::Transform* found = ui->GetTransform().Find(path);
    if (!found) throw std::logic_error("nothing at " + path);
    return found->GetSceneObject();
  }
  Engine::Canvas& UiCanvas() const { return *ui->GetComponent<Engine::Canvas>(); }

  // The middle of an element as drawn, in pixels.
  Engine::Vector2 PixelsOf(const Engine::SceneObject& element) const {
    const auto* rect = element.GetComponent<Engine::RectTransform>();
    const Engine::Rect shown = rect->ShownRect(rect->CanvasRect(), UiCanvas());
    return UiCanvas().CanvasToScreenPoint(Engine::Vector2{shown.x, shown.y} + shown.Size() * 0.5f);
  }

  void PointAt(Engine::Vector2 pixels) { world.GetInput().SetPointerPosition(pixels); }
  void Press(Engine::Vector2 pixels) {
    PointAt(pixels);
    world.GetInput().PressPrimary();
    Step();
  }
  void Release(Engine::Vector2 pixels) {
    PointAt(pixels);
    world.GetInput().ReleasePrimary();
    Step();
  }
  void Tap(Engine::Vector2 pixels) {
    Press(pixels);
    Release(pixels);
  }
  void Tap(const Engine::SceneObject& element) { Tap(PixelsOf(element)); }

  static constexpr const char* kFullRect =
      R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";

  Engine::Camera* camera = nullptr;
  Engine::SceneObject* ui = nullptr;
};

}  // namespace Testing
