#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/core/Singleton.h"
#include "base/ui/BasePanel.h"
#include "base/ui/UiElementsCollection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class Camera;
class Canvas;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {

// Owns the screens of the user interface. Screens are asked for by their exact class; the
// first request of a class in a role creates its instance from the template of that class
// in `uiElements` (as the last child of the manager's object, which carries the canvas) and
// keeps it for as long as the manager lives. Two roles:
//  - panel: at most one is current; showing one hides the current one and puts the new one
//    first among its siblings, behind every overlay;
//  - overlay: any number are shown, each keeping its drawing place until pushed to the front.
// A class shown in both roles has two instances. Lookups match the exact class only (a class
// derived from T is another class), except GetCurrentPanelAs.
class UiManager final : public Singleton<UiManager> {
 public:
  using Super = Singleton<UiManager>;
  template <class T>
  T* ShowPanel() {
    return static_cast<T*>(ShowPanelOfType(typeid(T)));
  }
  template <class T>
  T* ShowOverlay() {
    return static_cast<T*>(ShowOverlayOfType(typeid(T)));
  }
  // Makes the screen of class T now, asleep in a hidden holder, so that its first show (in
  // either role) only moves it into place: a day's start prepares what the day will show, so
  // that no frame of the day makes a screen. Nothing when one of T exists already.
  template <class T>
  void Prepare() {
    PrepareType(typeid(T));
  }
  template <class T>
  void HideOverlay() {
    if (BasePanel* overlay = Find(overlays, typeid(T))) overlay->Hide();
  }
  // Hides the given screen if it is one of this manager's overlays.
  void HideOverlay(BasePanel* overlay);
  // Hides every overlay created so far, shown or not, in the order they were created.
  void HideAllOverlays();
  template <class T>
  void PushOverlayToFront() {
    if (BasePanel* overlay = Find(overlays, typeid(T))) MoveToFront(*overlay);
  }
  void PushOverlayToFront(BasePanel* overlay);
  // The overlay of class T if one was created (shown or not); never creates one.
  template <class T>
  T* GetOverlay() const {
    return static_cast<T*>(Find(overlays, typeid(T)));
  }
  // Whether the overlay of class T exists and its own object is set active.
  template <class T>
  bool IsOverlayActive() const {
    const BasePanel* overlay = Find(overlays, typeid(T));
    return overlay && overlay->GetSceneObject().ActiveSelf();
  }

  // Whether the screens hold a template of class T, without creating or logging anything.
  template <class T>
  bool HasScreen() const {
    return Find(panelPrefabs, typeid(T)) != nullptr;
  }

  BasePanel* GetCurrentPanel() const { return currentPanel.Get(); }
  // The current panel if it is a T or derived from T, else nullptr.
  template <class T>
  T* GetCurrentPanelAs() const {
    return dynamic_cast<T*>(GetCurrentPanel());
  }
  // True, with `panel` set, when the current panel's exact class is T; false with `panel`
  // nullptr otherwise, also before any panel was shown.
  template <class T>
  bool TryGetCurrentPanel(T*& panel) const {
    BasePanel* current = GetCurrentPanel();
    panel = current && typeid(*current) == typeid(T) ? static_cast<T*>(current) : nullptr;
    return panel != nullptr;
  }

  // The canvas on the manager's object, the camera drawing it, and the canvas's size in
  // canvas units as read on the manager's first frame ((0, 0) before).
  Engine::Canvas* Canvas() const;
  Engine::Camera* Camera() const;
  Engine::Vector2 CanvasSize() const { return canvasSize; }

  static void Reflect(Engine::ClassBuilder<UiManager>& c);

 protected:
  void OnAwake() override;
  void FirstFrame() override;

 private:
  using PanelMap = std::unordered_map<std::type_index, Engine::Ref<BasePanel>>;

  static BasePanel* Find(const PanelMap& map, std::type_index type);
  BasePanel* ShowPanelOfType(const std::type_info& type);
  BasePanel* ShowOverlayOfType(const std::type_info& type);
  // The instance of `type` in `map`, created from its template when there is none yet;
  // nullptr (and the error logged) when the class has no template.
  BasePanel* FindOrCreate(PanelMap& map, const std::type_info& type);
  // A copy of the template of `type` below `parent`, placed as a screen is; nullptr (and the
  // error logged) when the class has no template.
  BasePanel* Create(const std::type_info& type, Engine::Transform& parent);
  void PrepareType(const std::type_info& type);
  static void MoveToFront(BasePanel& overlay);

  Engine::Ref<UiElementsCollection> uiElements;
  PanelMap panelPrefabs;
  PanelMap panels;
  PanelMap overlays;
  std::vector<Engine::Ref<BasePanel>> overlayOrder_;  // the overlays in creation order
  PanelMap prepared_;                          // made by Prepare, not yet shown
  Engine::Ref<Engine::SceneObject> preparedHolder_;  // inactive: what it holds never wakes
  Engine::Ref<BasePanel> currentPanel;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Vector2 canvasSize{0.0f, 0.0f};
};

}  // namespace Tavik::Base
