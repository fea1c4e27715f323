/*
 * Registers no fields, so content can set nothing on the component.
 */
#include "game/flow/PickFlaskInput.h"

#include "engine/content/ClassBuilder.h"

void PickFlaskInput::Reflect(Engine::ClassBuilder<PickFlaskInput>& /*c*/) {}
