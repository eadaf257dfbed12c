/*
 * Picks a sprite by comparing the image id with the range bases; an empty ref gives null.
 */
#include "ui/kit/IconSprites.h"

#include "engine/uikit/UiIcons.h"
#include "masterdata/DataBase.h"
#include "ui/kit/BallDesignPicture.h"

const engine::UiSprite* IconSprites::Of(ImageRef _image) {
    if (_image.Empty()) return nullptr;
    // Tested before the island base, so that a design id is not taken for an island. A design
    // without a picture falls back to the plain ball icon.
    if (_image.id >= DataBase::kDesignIconBase) {
        const engine::UiSprite* picture = BallDesignPicture::Of(_image.id - DataBase::kDesignIconBase);
        return picture ? picture : engine::UiIcons::Get(engine::UiIcon::Ball);
    }
    if (_image.id >= DataBase::kIslandIconBase) return engine::UiIcons::Get(engine::UiIcon::Island);
    return engine::UiIcons::Get(engine::UiIcon::Generator);
}
