/*
 * Each handler acts only on colliders whose object carries a BallController: the floor has the
 * ball remove itself, while the basket just writes a log line.
 */
#include "board/FloorController.h"

#include "board/BallController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

void FloorController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* ball = other.gameObject().GetComponent<BallController>()) ball->removeBall();
}

void BasketController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().GetComponent<BallController>()) engine::Log::Debug(LOG_BALL_IN_BASKET);
}
