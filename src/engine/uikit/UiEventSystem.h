#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;
class UiGraphic;
class UiSelectable;

// Pointer tests and pointer events of the UI.
//
// A pointer test looks for the topmost graphic that catches the pointer (raycastTarget, enabled, on
// an active element, under no group that lets the pointer through) whose rectangle holds the screen
// point; the topmost is the one drawn last. The control that handles a pointer is the nearest
// enabled UiSelectable on that graphic's object or above it.
//
// Press, move and release come from the input stage (UiSystem) or straight from tests. A press calls
// the control's OnPointerDown; moves while held call its OnDrag; the release calls its OnPointerUp
// and, when the pointer is released over the same control, OnPointerClick.
class UiEventSystem {
public:
    static UiGraphic* Raycast(glm::vec2 screen);
    static UiSelectable* ControlAt(glm::vec2 screen);
    static bool IsPointerOverUi(glm::vec2 screen);
    // At the last position this pointer was seen; false for a pointer never seen.
    static bool IsPointerOverUi(std::int64_t pointerId);

    static void PointerDown(glm::vec2 screen, std::int64_t pointerId = -1);
    static void PointerMove(glm::vec2 screen, std::int64_t pointerId = -1);
    static void PointerUp(glm::vec2 screen, std::int64_t pointerId = -1);
    // Press and release at one point.
    static void Tap(glm::vec2 screen, std::int64_t pointerId = -1);

    // Forgets every pointer (tests, scene changes).
    static void Reset();
};

}  // namespace engine
