#pragma once

#include <QByteArray>
#include <QString>

// A file a walk found below an iPod's root: its path relative to the root
// with "/" separators, as UTF-8 (the order of the songs), and its full path.
// A name that is not valid UTF-8 is shown with U+FFFD and cannot be opened by
// it; a path too long for the platform cannot be opened (a file) or listed (a
// folder, whose files are then named from a walk that opens one folder at a
// time, or, where there is none, the folder stands for them). A folder the
// walk did not go into, for its depth or the count of folders, stands for
// its files with the reason.
struct FoundFile
{
    QByteArray relative;
    QString path;
    bool nameNotUtf8 = false;
    bool pathTooLong = false;
    bool folderNotListed = false;
    QString notWalkedBecause;
};
