/*
 * Offsets count from the position stored at creation, so repeated calls do not add up.
 */
#include "field/StageElement_Island1.h"

#include "engine/scene/Transform.h"

void StageElement_Island1::OnCreate() { initialPosi = transform().localPosition(); }

void StageElement_Island1::SetPosition(glm::vec3 deltaPosi) { transform().SetLocalPosition(initialPosi + deltaPosi); }
