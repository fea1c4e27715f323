#pragma once

#include "engine/core/Object.h"

namespace Engine {

// A data asset: loaded once from content, shared by everything that references it, and
// owned by the world. Its content fields are read-only to the game.
class Asset : public Object {
 public:
  // Called once by the content loader after every asset's fields are read. An asset that
  // reads a file its content names throws std::runtime_error when it cannot use it; the
  // loader reports that as a problem of the asset's content file.
  virtual void OnEnable() {}

 protected:
  void DestroyImmediately() override;
  World* OwningWorld() const override { return world_; }

 private:
  friend class World;
  World* world_ = nullptr;  // set when the world takes it
};

}  // namespace Engine
