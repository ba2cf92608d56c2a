#pragma once

#include <QStringList>

// The places an iPod may be attached, in the order they are searched. Each
// entry is a root that paths on the iPod are appended to, without a trailing
// separator ("" for the file-system root).
class DriveList
{
public:
    virtual ~DriveList() = default;
    // Reads the list afresh from the system.
    virtual QStringList drives() const = 0;
};
