#pragma once

#include "settings/ColumnWidths.h"

#include <QString>

// config.cfg: one line of nine comma-separated column widths in twips. Fields
// 1 to 8 are single-precision numbers, field 9 a whole number; "." is the
// decimal sign whatever the locale, so a fraction never becomes two fields.
class ColumnWidthsFile
{
public:
    explicit ColumnWidthsFile(QString filePath);
    // config.cfg in the given program folder (see ProgramFolder).
    static ColumnWidthsFile inFolder(const QString& folder);

    const QString& filePath() const { return m_filePath; }

    // A missing or empty file reads as nothing at all; a short line sets only
    // its fields, extra fields are ignored, a field that is not a number is
    // left out.
    StoredColumnWidths read() const;
    // Replaces the file through a temporary file and a rename, so it is never
    // left half-written. False when it could not be written.
    bool write(const ColumnWidths& widths) const;

    static StoredColumnWidths parseLine(const QString& line);
    static QString formatLine(const ColumnWidths& widths);

private:
    QString m_filePath;
};
