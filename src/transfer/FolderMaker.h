#pragma once

#include "transfer/TransferFailure.h"

#include <QList>
#include <QString>

namespace FolderMaker {

// Creates every missing folder level of `path` before its last part (a file
// name, never created). Both "\" and "/" separate levels. A level that cannot
// be created gives a failure and the walk goes on with the next one.
QList<TransferFailure> makeFolderPath(const QString& path);

// True when `path` names an existing folder.
bool folderExists(const QString& path);

} // namespace FolderMaker
