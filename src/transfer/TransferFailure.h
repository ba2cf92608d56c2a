#pragma once

#include <QString>

// A failure met during a transfer, shown to the user as the platform's
// description, a line break, the routine's literal and the statement number.
struct TransferFailure
{
    QString description;
    QString routine; // one of the literals below
    int statement = 0;

    QString message() const
    {
        return description + QStringLiteral("\r\n") + routine + QStringLiteral("at line ") + QString::number(statement);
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
