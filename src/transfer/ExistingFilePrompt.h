#pragma once

#include <QString>

enum class ExistingFileAnswer { Yes, YesAll, No, NoAll };

// Asks the user what to do with a destination file that already exists.
class ExistingFilePrompt
{
public:
    virtual ~ExistingFilePrompt() = default;
    // `fileName` is the existing file's name with its extension.
    virtual ExistingFileAnswer askExisting(const QString& fileName) = 0;
};
