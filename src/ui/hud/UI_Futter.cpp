/*
 * Sends both footer buttons to the one enhancement menu held by the registry, differing only in
 * the type passed; without a registry or menu a click does nothing.
 */
#include "ui/hud/UI_Futter.h"

#include "masterdata/EnhanceMenuType.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/kit/UI_Manager.h"

namespace {

void OpenMenu(EnhanceMenuType _type) {
    UI_Manager* registry = UI_Manager::Inst();
    UI_EnhanceMenu_Island* menu = registry ? registry->mUI_EnhanceMenu_Island.get() : nullptr;
    if (menu) menu->OpenAndSetType(_type);
}

}  // namespace

void UI_Futter::OnClick_OpenGenerator() { OpenMenu(EnhanceMenuType::Generator); }

void UI_Futter::OnClick_OpenIsland() { OpenMenu(EnhanceMenuType::Island); }
