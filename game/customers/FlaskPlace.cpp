/*
 * Judges a flask's place purely by its parents in the hierarchy, so reparenting it can change the
 * answer.
 */
#include "game/customers/FlaskPlace.h"

#include "engine/core/SceneObject.h"
#include "game/brewing/ActiveFlaskAnimator.h"
#include "game/brewing/Flask.h"
#include "game/customers/Customer.h"

bool FlaskPlace::OnTheCounter(const Flask& flask) {
  return !flask.GetComponentInParent<ActiveFlaskAnimator>() &&
         !flask.GetComponentInParent<Customer>();
}
