#pragma once

#include "TransferRunFixture.h"

#include <QDir>

// A copy run over songs whose files lie in one folder of the iPod, each file
// holding its own name and " new".
class TransferRunTest : public TransferRunFixture
{
protected:
    static inline const QString kMusic = QStringLiteral("\\iPod_Control\\Music\\F00\\");

    SongRow& add(const QString& file, const QString& title, const QString& artist = QStringLiteral("Artist"),
                 const QString& album = QStringLiteral("Album"))
    {
        return append(m_box.addSong(kMusic + file, title, artist, album, file.toUtf8() + " new"));
    }

    QString out(const QString& rest) const { return m_box.outputFolder() + QStringLiteral("\\") + rest; }
    QString ipod(const QString& file) const { return m_box.ipodRoot() + kMusic + file; }
    // The song's file as a message names it: in the platform's form.
    QString shown(const QString& file) const { return QDir::toNativeSeparators(ipod(file).replace(u'\\', u'/')); }
};
