#pragma once

namespace engine {

// Contacts reported after a physics step.
//   TriggerEnter:   a pair with a trigger began to overlap (or a fast body swept through the trigger).
//   TriggerStay:    the pair still overlaps; once per step after the step of its enter.
//   CollisionEnter: two solid colliders began to touch.
enum class ContactKind { TriggerEnter, TriggerStay, CollisionEnter };

}  // namespace engine
