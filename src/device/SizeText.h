#pragma once

#include "core/ByteSizeText.h"

#include <QString>

class FreeSpaceService;
class UiText;

// "12.50 GB Free", "512 MB Free", or the empty text when the free space of the
// volume holding `path` cannot be had.
QString DriveFreeSpaceText(const QString& path, const FreeSpaceService& service, const UiText& uiText,
                           NumberSigns signs = {});
