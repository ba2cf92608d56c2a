#pragma once

#include "device/DriveList.h"

// The roots given on the command line first, in the order given, then the
// mounted volumes that are valid and ready, sorted by their root paths.
class QtDriveList : public DriveList
{
public:
    explicit QtDriveList(QStringList explicitRoots = {});

    QStringList drives() const override;

    // "/media/ipod/" -> "/media/ipod", "/" -> "": the form IPodDrive takes.
    static QString driveRoot(const QString& path);

private:
    QStringList m_explicitRoots;
};
