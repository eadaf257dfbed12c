/*
 * Shows or hides the page by switching its scene object.
 */
#include "ui/shop/UI_ShopBase.h"

#include "engine/scene/SceneObject.h"

void UI_ShopBase::Open() { object().SetActive(true); }

void UI_ShopBase::Close() { object().SetActive(false); }
