/*
 * Keeps one map of templates and one map of instances per role, all keyed by exact class. Waking
 * fills the templates from the collection; a show request then looks in its role's map, next among
 * the prepared screens, and only then copies the template. Overlays are also listed in creation
 * order, and the operations that take a pointer search that list to tell whether the screen is
 * theirs.
 */
#include "base/ui/UiManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/core/ClassName.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Tavik::Base {

// An absent class and an entry whose reference yields nothing both give nullptr, so FindOrCreate
// makes a new instance in either case.
BasePanel* UiManager::Find(const PanelMap& map, std::type_index type) {
  auto it = map.find(type);
  return it == map.end() ? nullptr : it->second.Get();
}

BasePanel* UiManager::FindOrCreate(PanelMap& map, const std::type_info& type) {
  if (BasePanel* existing = Find(map, type)) return existing;
  BasePanel* instance = Find(prepared_, type);
  // A prepared screen goes to whichever role asks first and leaves the prepared map, so the other
  // role later makes its own.
  if (instance) {
    // Where a screen made now would be: the manager's last child, at its place.
    prepared_.erase(type);
    instance->GetTransform().SetParent(&GetTransform(), false);
  } else {
    instance = Create(type, GetTransform());
  }
  // Assignment, unlike emplace, also replaces an entry whose reference no longer yields a screen.
  if (instance) map[type] = instance;
  return instance;
}

BasePanel* UiManager::Create(const std::type_info& type, Engine::Transform& parent) {
  BasePanel* prefab = Find(panelPrefabs, type);
  if (!prefab) {
    Engine::Log::Error("Panel of type " + FullClassName(type) + " does not exist in list");
    return nullptr;
  }
  BasePanel& instance =
      Engine::Instantiate(*prefab, &parent, parent.Position(), Engine::IdentityRotation());
  // Sets the rotation relative to the parent, so the screen lies along the parent's axes however
  // that is turned.
  instance.GetTransform().SetLocalRotation(Engine::IdentityRotation());
  return &instance;
}

void UiManager::PrepareType(const std::type_info& type) {
  // An instance in either role is enough to skip preparing, even if the class is later shown in
  // the other role.
  if (Find(panels, type) || Find(overlays, type) || Find(prepared_, type)) return;
  if (!preparedHolder_) {
    Engine::SceneObject& holder =
        GetSceneObject().GetWorld().CreateSceneObject("PreparedScreens", &GetTransform());
    // Must come before Create puts a screen below the holder, or that screen could wake.
    holder.SetActive(false);
    preparedHolder_ = holder;
  }
  if (BasePanel* instance = Create(type, preparedHolder_->GetTransform())) prepared_[type] = instance;
}

BasePanel* UiManager::ShowPanelOfType(const std::type_info& type) {
  BasePanel* instance = FindOrCreate(panels, type);
  // Leaves before anything is hidden, so asking for a class without a template keeps the current
  // panel showing.
  if (!instance) return nullptr;
  // Also when the instance is the current panel: its show runs afresh.
  if (BasePanel* current = currentPanel.Get()) current->Hide();
  instance->Show();
  // Set after Show, so a Show override that reads the current panel still gets the previous one.
  currentPanel = instance;
  instance->GetTransform().SetAsFirstSibling();
  return instance;
}

BasePanel* UiManager::ShowOverlayOfType(const std::type_info& type) {
  // Read before FindOrCreate, which fills the map; a newly made overlay is thus added to the order
  // list once, and repeated shows add nothing.
  const bool existed = Find(overlays, type) != nullptr;
  BasePanel* instance = FindOrCreate(overlays, type);
  if (!instance) return nullptr;
  if (!existed) overlayOrder_.emplace_back(instance);
  instance->Show();
  return instance;
}

void UiManager::HideOverlay(BasePanel* overlay) {
  if (!overlay) return;
  for (const Engine::Ref<BasePanel>& own : overlayOrder_) {
    if (own == overlay) {
      overlay->Hide();
      return;
    }
  }
}

void UiManager::HideAllOverlays() {
  for (const Engine::Ref<BasePanel>& overlay : overlayOrder_) {
    if (BasePanel* live = overlay.Get()) live->Hide();
  }
}

void UiManager::PushOverlayToFront(BasePanel* overlay) {
  if (!overlay) return;
  // A panel is not in this list and so cannot be raised above the overlays.
  for (const Engine::Ref<BasePanel>& own : overlayOrder_) {
    if (own == overlay) {
      MoveToFront(*overlay);
      return;
    }
  }
}

void UiManager::MoveToFront(BasePanel& overlay) {
  // Changes the sibling order only; the creation order that HideAllOverlays follows stays as it
  // was.
  overlay.GetTransform().SetAsLastSibling();
}

Engine::Canvas* UiManager::Canvas() const {
  return canvas.Get();
}

Engine::Camera* UiManager::Camera() const {
  return canvas->WorldCamera();
}

void UiManager::OnAwake() {
  Singleton<UiManager>::OnAwake();
  canvas = GetComponent<Engine::Canvas>();
  // A duplicate or an empty entry throws here: the wake logs it, and the templates after it
  // stay unregistered.
  for (const Engine::Ref<BasePanel>& prefab : uiElements->Panels()) {
    const BasePanel& panel = prefab.Value();
    // Through a reference to a polymorphic object, typeid gives the object's own class rather than
    // BasePanel, matching the typeid(T) that callers look up.
    const std::type_info& exact = typeid(panel);
    if (panelPrefabs.count(exact))
      throw std::invalid_argument("UiManager: a second template of " + FullClassName(exact));
    const std::type_index type = exact;
    panelPrefabs.emplace(type, prefab);
  }
}

void UiManager::FirstFrame() {
  // Read this once, so CanvasSize() does not follow later changes of the canvas.
  canvasSize = canvas->Size();
}

void UiManager::Reflect(Engine::ClassBuilder<UiManager>& c) {
  c.Field("uiElements", &UiManager::uiElements);
}

}  // namespace Tavik::Base
