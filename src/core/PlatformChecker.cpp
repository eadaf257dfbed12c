/*
 * Sets its object active or inactive once, at creation; DEBUG_ON is tested first and overrides the
 * platform mark.
 */
#include "core/PlatformChecker.h"

#include "engine/scene/SceneObject.h"

void PlatformChecker::OnCreate() {
    if (DEBUG_ON) {
        object().SetActive(true);
        return;
    }
    switch (activePlatformType) {
        case ActivatePlatForm::Android: object().SetActive(true); break;
        case ActivatePlatForm::iOS: object().SetActive(false); break;
    }
}
