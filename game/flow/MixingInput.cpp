/*
 * Gives the component an empty reflection, so content sets no fields.
 */
#include "game/flow/MixingInput.h"

#include "engine/content/ClassBuilder.h"

void MixingInput::Reflect(Engine::ClassBuilder<MixingInput>& /*c*/) {}
