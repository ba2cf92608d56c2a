#pragma once

#include "device/DriveList.h"

// The roots given on the command line first, in the order given, then the
// mount points of the mount table (no volume asked), sorted by their root paths, then
// the fallback roots (the demo iPod), so that an attached iPod wins over them.
class QtDriveList : public DriveList
{
public:
    explicit QtDriveList(QStringList explicitRoots = {}, QStringList fallbackRoots = {});

    QStringList drives() const override;

    // "/media/ipod/" -> "/media/ipod", "/" -> "": the form IPodDrive takes.
    static QString driveRoot(const QString& path);

private:
    QStringList m_explicitRoots;
    QStringList m_fallbackRoots;
};
