#pragma once

#include <QString>

class UiText;

// Copies the program file, by its fixed name, from the program's folder to
// the root of the iPod, replacing a copy already there. The copy goes to a
// temporary file beside the target and is renamed into place, so a full or
// pulled iPod never keeps half a program.
class SelfCopy
{
public:
    // "zopra" here, "Zopra.exe" on Windows; not taken from the running file.
    static QString programFileName();

    // sourceFolder: the folder that holds the executable.
    explicit SelfCopy(QString sourceFolder, QString fileName = programFileName());

    // Empty text on success, else why it failed.
    QString copyTo(const QString& iPodRoot) const;

    // The message shown for a failure: UI text entry 11, two line breaks, the reason.
    static QString failureMessage(const UiText& uiText, const QString& reason);

private:
    QString m_sourceFolder;
    QString m_fileName;
};
