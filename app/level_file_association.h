// The program's level files as the desktop knows them: the MIME type, the
// pattern and the names that the layer's file association writes.
#pragma once

#include "platform/api/file_association.h"

inline constexpr win::TFileAssociation kLevelFileAssociation{
    .mimeType = "application/x-dazezed-define",
    .pattern = "*.nks",
    .typeComment = "ノクサデータ",
    .programName = "ノクサ",
    .iconName = "dazezed",
    .installedLauncher = "dazezed.desktop",
    .ownEntry = "dazezed-uninstalled.desktop",
};
