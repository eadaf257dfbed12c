#pragma once
#include "engine/uikit/UiSprite.h"
#include "masterdata/AssetRef.h"

// The UI picture of a master-data image id (see the icon bases of DataBase): generators, islands and ball
// designs have painted icons; any other id has none.
class IconSprites {
public:
    static const engine::UiSprite* Of(ImageRef _image);
};
