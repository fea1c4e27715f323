#include "game/flow/Variables.h"

#include "engine/content/ClassBuilder.h"

void Variables::Reflect(Engine::ClassBuilder<Variables>& c) {
  // A level instantiates the input set-ups named here.
  c.Field("gameplay", &Variables::gameplay)
      .Field("label", &Variables::label)
      .InstantiatesWhatItNames();
}
