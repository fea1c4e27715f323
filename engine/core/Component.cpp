/*
 * Forwards a component's name, transform, world and scene-load survival to the scene object in
 * owner_, which must be set before any of these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}
const std::string& Component::Name() const {
  return owner_->Name();
}
void Component::SetName(std::string name) {
  owner_->SetName(std::move(name));
}

void Component::DestroyImmediately() {
  WorldInternals::DestroyComponentNow(owner_->GetWorld(), *this);
}
World* Component::OwningWorld() const {
  return &owner_->GetWorld();
}

// Survival is asked for the whole scene object, not for this component alone.
void Component::KeepAcrossSceneLoadsImpl() {
  Object::KeepAcrossSceneLoads(*owner_);
}

}  // namespace Engine
