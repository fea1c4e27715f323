#pragma once

#include "engine/core/Object.h"

namespace Engine {

class ReadContext;

// A data asset: loaded once from content, shared by everything that references it, and
// owned by the world. Its content fields are read-only to the game.
class Asset : public Object {
 public:
  // Counted in the world's AssetsFreed.
  ~Asset() override;

  // Called once by the content loader after every asset's fields are read, before any
  // OnEnable: reads the files the fields name (a picture), each problem with them reported to
  // `context`, so that it stops the content like a problem in the asset's own file.
  virtual void ReadNamedFiles(ReadContext&) {}
  // Called once by the content loader after every asset has read its files, before any
  // OnEnable: reports what is wrong with the fields taken together (a rectangle outside its
  // texture), so that such content stops before the first frame rather than being logged.
  virtual void CheckFields(ReadContext&) const {}
  // Called once by the content loader when the content had no problems.
  virtual void OnEnable() {}

 protected:
  void DestroyImmediately() override;
  World* OwningWorld() const override { return world_; }

 private:
  friend class World;
  World* world_ = nullptr;  // set when the world takes it
};

}  // namespace Engine
