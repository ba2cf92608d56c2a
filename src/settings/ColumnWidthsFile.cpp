#include "settings/ColumnWidthsFile.h"

#include "core/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// Only the first line is used; a few KB is far more than nine numbers need.
constexpr qint64 kLongestLineRead = 4096;

std::optional<double> singlePrecision(const QString& field)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(field.trimmed(), &ok);
    // A negative, infinite or out-of-range width would break the list's
    // layout, so it counts as "not a number" and leaves its column alone.
    if (!ok || !std::isfinite(number) || number < 0 || number > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<double>(static_cast<float>(number));
}

} // namespace

ColumnWidthsFile::ColumnWidthsFile(QString filePath) : m_filePath(std::move(filePath)) {}

ColumnWidthsFile ColumnWidthsFile::inFolder(const QString& folder)
{
    return ColumnWidthsFile(QDir(folder).filePath(QStringLiteral("config.cfg")));
}

StoredColumnWidths ColumnWidthsFile::parseLine(const QString& line)
{
    StoredColumnWidths widths{};
    const QStringList fields = line.split(u',');
    for (int k = 0; k < kStoredColumnCount && k < fields.size(); ++k)
        widths[k] = singlePrecision(fields[k]);
    return widths;
}

QString ColumnWidthsFile::formatLine(const ColumnWidths& widths)
{
    QStringList fields;
    for (int k = 0; k < kStoredColumnCount - 1; ++k)
        // Seven significant digits hold any single-precision width exactly
        // enough; QString::number never uses the locale's decimal sign.
        fields << QString::number(static_cast<double>(static_cast<float>(widths[k])), 'g', 7);
    fields << QString::number(std::llround(widths[kStoredColumnCount - 1]));
    return fields.join(u',');
}

StoredColumnWidths ColumnWidthsFile::read() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray firstLine = file.readLine(kLongestLineRead);
    return parseLine(QString::fromLatin1(firstLine).trimmed());
}

bool ColumnWidthsFile::write(const ColumnWidths& widths) const
{
    // A failed write or flush leaves the earlier file in place.
    return WholeFileWriter::write(m_filePath, formatLine(widths).toLatin1() + "\r\n").ok();
}
