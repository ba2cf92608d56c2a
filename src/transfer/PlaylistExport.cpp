#include "transfer/PlaylistExport.h"

#include "core/WholeFileWriter.h"
#include "transfer/DestinationNames.h"
#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"
#include "transfer/PrintableText.h"

namespace {

// Statements of the playlist's creation, its write and its close.
constexpr int kCreateStatement = 122;
constexpr int kHeaderStatement = 124;
constexpr int kCloseStatement = 126;

const QString kExtension = QStringLiteral(".m3u");

} // namespace

PlaylistExport::PlaylistExport(QString playlistPath) : m_path(std::move(playlistPath)) {}

QString PlaylistExport::playlistName(const QString& playlistBoxText)
{
    QString name = playlistBoxText.isEmpty() ? QStringLiteral("ExportPlaylist") : playlistBoxText;
    OutputPath::ensureValidFileString(name, false);
    return name;
}

QString PlaylistExport::playlistPath(const QString& outputFolder, const QString& playlistBoxText)
{
    return outputFolder + OutputPath::fileName(playlistName(playlistBoxText), kExtension, PathPlatform::host())
           + kExtension;
}

void PlaylistExport::reserveIn(DestinationNames& names)
{
    if (enabled())
        m_path = names.reserveFile(OutputPath::fileNameOf(m_path).chopped(kExtension.size()), kExtension);
}

void PlaylistExport::ExportPlaylist(const QString& currentTitle, const QString& destinationPath)
{
    if (!enabled())
        return;
    m_entries += (QStringLiteral("#EXTINF:0,") + PrintableText::of(currentTitle) + QStringLiteral("\r\n")
                  + PrintableText::of(OutputPath::toFileSystemPath(destinationPath)) + QStringLiteral("\r\n"))
                     .toUtf8();
}

QList<TransferFailure> PlaylistExport::write() const
{
    if (!enabled())
        return {};
    QList<TransferFailure> failures = FolderMaker::makeFolderPath(m_path);
    const QString path = OutputPath::toFileSystemPath(m_path);
    // A failed write or flush leaves the earlier playlist in place.
    const WholeFileWriter::Outcome outcome = WholeFileWriter::write(path, "#EXTM3U\r\n" + m_entries);
    if (!outcome.ok())
        failures.append({PrintableText::of(path) + QStringLiteral(": ") + outcome.reason, TransferRoutine::Activate,
                         outcome.byStep(kCreateStatement, kHeaderStatement, kCloseStatement)});
    return failures;
}
