// The templates of the small dialogs: version, Internet link, information
// and user name.
#pragma once

#include "platform/api/resource_types.h"

// "IDD_DIALOG_1", the version dialog.
const win::TDialogTemplate& VersionDialogTemplate();
// "IDD_DIALOG_4", the Internet-link dialog.
const win::TDialogTemplate& InternetDialogTemplate();
// "IDD_DIALOG_5", the information dialog.
const win::TDialogTemplate& InformationDialogTemplate();
// "IDD_DIALOG_3", the user-name dialog.
const win::TDialogTemplate& UserNameDialogTemplate();
