#pragma once

#include "transfer/SourceFile.h"

// The song files themselves, read through QFile without a buffer, so that
// each block read is one read of the disk. Only a regular file is opened: a
// folder would fail only at the first read, a named pipe would wait for a
// writer, a device might never end.
class QtSourceFiles : public SourceFiles
{
public:
    std::unique_ptr<SourceFile> open(const QString& path, QString* error) override;
};
