#include "transfer/DebugLog.h"

#include "transfer/PrintableText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

constexpr int kOpenStatement = 102;
constexpr int kWriteStatement = 104;
constexpr int kCloseStatement = 106;

} // namespace

DebugLog::DebugLog(QString programFolder, Clock clock) : m_folder(std::move(programFolder)), m_clock(std::move(clock))
{}

std::optional<TransferFailure> DebugLog::write(const QString& text) const
{
    const QString path = filePath();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    // A failed open has nothing to write to or close: one message, not three.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return TransferFailure{file.errorString(), TransferRoutine::DebugLog, kOpenStatement};
    const QByteArray line =
        (timestamp(m_clock()) + QStringLiteral(" - ") + PrintableText::of(text) + QStringLiteral("\r\n")).toUtf8();
    if (file.write(line) != line.size())
        return TransferFailure{file.errorString(), TransferRoutine::DebugLog, kWriteStatement};
    file.close();
    if (file.error() != QFileDevice::NoError)
        return TransferFailure{file.errorString(), TransferRoutine::DebugLog, kCloseStatement};
    return std::nullopt;
}

QString DebugLog::filePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("debug.txt"));
}

QString DebugLog::timestamp(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't');
    return locale.toString(when.date(), QLocale::ShortFormat) + u' '
           + locale.toString(when.time(), timeFormat.trimmed());
}
