#pragma once

#include "device/DriveList.h"

// A drive list that is whatever the test puts in `roots`; counts how often it is read.
class FakeDriveList : public DriveList
{
public:
    QStringList drives() const override
    {
        ++reads;
        return roots;
    }

    QStringList roots;
    mutable int reads = 0;
};
