// "IDD_DIALOG_2", the settings dialog: the level count, the target
// percentages of both level counts and the main window's width.
#pragma once

#include "platform/api/resource_types.h"

const win::TDialogTemplate& SettingsDialogTemplate();
