#include "TransferSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

const QDateTime TransferSandbox::kSourceTime = QDateTime(QDate(2004, 7, 19), QTime(10, 20, 30), Qt::UTC);

namespace {

void writeFile(const QString& path, const QByteArray& content, const QDateTime& modified = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

TransferSandbox::TransferSandbox()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("ipod"));
    QDir(m_dir.path()).mkpath(QStringLiteral("program"));
    writeFile(ipodRoot() + QStringLiteral("/iPod_Control/iTunes/iTunesDB"), {});
}

SongRecord TransferSandbox::recordOf(const SongRow& row)
{
    SongRecord song;
    song.Title = row.Title;
    song.Artist = row.Artist;
    song.Album = row.Album;
    song.Genre = row.Genre;
    song.Year = row.Year;
    song.Track = row.Track;
    song.SourcePath = row.SourcePath;
    song.FileSize = qint32(row.bytes);
    return song;
}

void TransferSandbox::unplug() const
{
    QDir(ipodRoot()).removeRecursively();
}

QString TransferSandbox::ipodRoot() const
{
    return m_dir.filePath(QStringLiteral("ipod"));
}

QString TransferSandbox::outputFolder() const
{
    return m_dir.filePath(QStringLiteral("out"));
}

QString TransferSandbox::programFolder() const
{
    return m_dir.filePath(QStringLiteral("program"));
}

SongRow TransferSandbox::addSong(const QString& sourcePath, const QString& title, const QString& artist,
                                 const QString& album, const QByteArray& content)
{
    writeFile(ipodRoot() + QString(sourcePath).replace(u'\\', u'/'), content, kSourceTime);
    SongRow row;
    row.ticked = true;
    row.Title = title;
    row.Artist = artist;
    row.Album = album;
    row.SourcePath = sourcePath;
    row.bytes = content.size();
    return row;
}

void TransferSandbox::enableLog() const
{
    writeFile(QDir(programFolder()).filePath(QStringLiteral("debug.txt")), {});
}

QStringList TransferSandbox::logLines() const
{
    QFile file(QDir(programFolder()).filePath(QStringLiteral("debug.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = line.mid(line.indexOf(QStringLiteral(" - ")) + 3);
    return lines;
}

QStringList TransferSandbox::outputFiles() const
{
    QStringList files;
    QDirIterator it(outputFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(outputFolder()).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QByteArray TransferSandbox::readOutput(const QString& relativePath) const
{
    QFile file(QDir(outputFolder()).filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TransferSandbox::writeOutput(const QString& relativePath, const QByteArray& content) const
{
    writeFile(QDir(outputFolder()).filePath(relativePath), content);
}
