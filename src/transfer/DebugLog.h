#pragma once

#include "transfer/TransferFailure.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The transfer's log: one line per call appended to debug.txt in the
// program's folder, only while that file exists (the user switches logging on
// by creating it). The file is opened and closed for every line, so each
// line is on disk when the call returns.
class DebugLog
{
public:
    using Clock = std::function<QDateTime()>;

    explicit DebugLog(QString programFolder, Clock clock = &QDateTime::currentDateTime);

    // Appends "<date> <time> - <text>" with CR LF, in UTF-8; control
    // characters in the text become "_", so one call is one line.
    std::optional<TransferFailure> write(const QString& text) const;

    QString filePath() const;

    // The locale's short date, a blank, and its long time without the zone.
    static QString timestamp(const QDateTime& when);

private:
    QString m_folder;
    Clock m_clock;
};
