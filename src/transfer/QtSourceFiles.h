#pragma once

#include "transfer/SourceFile.h"

// The song files themselves, each read one read of the disk (SingleRead), so
// that Skip and Cancel are seen as soon as the disk answers. Only a regular
// file is opened: a folder would fail only at the first read, a named pipe
// would wait for a writer, a device might never end.
class QtSourceFiles : public SourceFiles
{
public:
    std::unique_ptr<SourceFile> open(const QString& path, QString* error) override;
};
