#pragma once

#include "transfer/TransferCopyStep.h"

#include <QString>
#include <QtGlobal>

// One ticked song on its way: where it is read from, where it goes, how it
// is named in the log and in a failure, and how it is copied.
struct TransferSong
{
    QString sourceText;  // IPodDrive and the Source Path, as logged
    QString sourceFile;  // on the file system; empty when refused
    QString refusal;     // why the source file was refused
    QString destination; // "\" separated
    QString FolderForLog;
    QString label; // "Artist - Title [source]", naming the song in a failure
    qsizetype index = -1;
    qint64 bytes = 0; // its size in the song list
    const TransferCopyStep* step = &TransferCopySteps::kFreeDestination;
};
