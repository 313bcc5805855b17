// Writes every picture, icon and cursor of the program as PNG files into the
// resources folder: pictures/, icons/ and cursors/.
#pragma once

#include <QDir>

// False, with a message on standard error, when a file cannot be written.
bool WriteArtwork(const QDir& resources);
