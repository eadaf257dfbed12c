#pragma once
#include "engine/uikit/UiSprite.h"
#include "masterdata/AssetRef.h"

// The UI picture of a master-data image id (see the icon bases of DataBase): generators and islands have
// painted icons, ball designs the picture of their balls' materials; any other id has none.
class IconSprites {
public:
    static const engine::UiSprite* Of(ImageRef _image);
};
