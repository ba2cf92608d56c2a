#pragma once

#include <QString>

// A failure met during a transfer, shown to the user as the song it befell
// (when it befell one), the platform's description, a line break, the
// routine's literal and the statement number.
struct TransferFailure
{
    QString description;
    QString routine; // one of the literals below
    int statement = 0;
    QString
        song; // "Artist - Title [source path]", the path in the platform's form; empty for a failure of the run itself

    QString message() const
    {
        const QString where = routine + QStringLiteral("at line ") + QString::number(statement);
        const QString what = description + QStringLiteral("\r\n") + where;
        return song.isEmpty() ? what : song + QStringLiteral("\r\n") + what;
    }
};

// The routine literals; each ends in a blank so that "at line " follows it.
namespace TransferRoutine {
inline const QString Activate = QStringLiteral("in Zopra.frmCopy.Form_Activate ");
inline const QString CancelClick = QStringLiteral("in Zopra.frmCopy.cmdCancel_Click ");
inline const QString Load = QStringLiteral("in Zopra.frmCopy.Form_Load ");
inline const QString Unload = QStringLiteral("in Zopra.frmCopy.Form_Unload ");
inline const QString DebugLog = QStringLiteral("in Zopra.frmCopy.DebugLog ");
inline const QString MakeFolderPath = QStringLiteral("in Zopra.frmCopy.makeFolderPath ");
inline const QString EnsureValidFileString = QStringLiteral("in Zopra.frmCopy.ensureValidFileString ");
inline const QString ExportPlaylist = QStringLiteral("in Zopra.frmCopy.ExportPlaylist ");
} // namespace TransferRoutine
