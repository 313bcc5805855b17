// The menu bar "IDM_MENU_1" and its accelerator table of the same name.
#pragma once

#include "platform/api/resource_types.h"

const win::TMenuTemplate& MainMenuTemplate();
const win::TAcceleratorTable& MainAccelerators();
