#pragma once

#include <QDateTime>
#include <QString>

class UiText;

enum class ExistingFileAnswer { Yes, YesAll, No, NoAll };

// What the question shows of a clash: the file that is there and the song
// that would replace it. A size of -1 and an invalid time mean unknown.
struct ExistingFile
{
    QString fileName; // the existing file's name with its extension
    QString path;     // its whole path, with the platform's separators
    qint64 size = -1;
    QDateTime modified;
    qint64 songSize = -1;
    QDateTime songModified;

    // "Existing file: 4.77 MB, changed <time>" and the song's line; "?" for
    // what cannot be had.
    QString existingFacts(const UiText& uiText) const;
    QString songFacts(const UiText& uiText) const;
};

// Asks the user what to do with a destination file that already exists.
class ExistingFilePrompt
{
public:
    virtual ~ExistingFilePrompt() = default;
    virtual ExistingFileAnswer askExisting(const ExistingFile& file) = 0;
};
