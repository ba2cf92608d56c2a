#include "transfer/PlaylistExport.h"

#include "transfer/FolderMaker.h"
#include "transfer/OutputPath.h"

#include <QFile>

namespace {

// Statements of the run's playlist start and of ExportPlaylist.
constexpr int kDeleteStatement = 120;
constexpr int kCreateStatement = 122;
constexpr int kHeaderStatement = 124;
constexpr int kCloseHeaderStatement = 126;
constexpr int kOpenStatement = 104;
constexpr int kTitleStatement = 106;
constexpr int kCloseStatement = 110;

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
    const QString name =
        OutputPath::fitName(OutputPath::visibleName(playlistName(playlistBoxText), kExtension, PathPlatform::host()),
                            OutputPath::kMaxComponentBytes - int(kExtension.size()));
    return outputFolder + name + kExtension;
}

QList<TransferFailure> PlaylistExport::start() const
{
    if (!enabled())
        return {};
    QList<TransferFailure> failures = FolderMaker::makeFolderPath(m_path);
    QFile file(OutputPath::toFileSystemPath(m_path));
    if (file.exists() && !file.remove())
        failures.append({file.errorString(), TransferRoutine::Activate, kDeleteStatement});
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failures.append({file.errorString(), TransferRoutine::Activate, kCreateStatement});
        return failures;
    }
    if (file.write("#EXTM3U\r\n") < 0)
        failures.append({file.errorString(), TransferRoutine::Activate, kHeaderStatement});
    file.close();
    if (file.error() != QFileDevice::NoError)
        failures.append({file.errorString(), TransferRoutine::Activate, kCloseHeaderStatement});
    return failures;
}

std::optional<TransferFailure> PlaylistExport::ExportPlaylist(const QString& currentTitle,
                                                              const QString& destinationPath) const
{
    if (!enabled())
        return std::nullopt;
    QFile file(OutputPath::toFileSystemPath(m_path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return TransferFailure{file.errorString(), TransferRoutine::ExportPlaylist, kOpenStatement};
    const QByteArray lines = (QStringLiteral("#EXTINF:0,") + currentTitle + QStringLiteral("\r\n")
                              + OutputPath::toFileSystemPath(destinationPath) + QStringLiteral("\r\n"))
                                 .toUtf8();
    if (file.write(lines) != lines.size())
        return TransferFailure{file.errorString(), TransferRoutine::ExportPlaylist, kTitleStatement};
    file.close();
    if (file.error() != QFileDevice::NoError)
        return TransferFailure{file.errorString(), TransferRoutine::ExportPlaylist, kCloseStatement};
    return std::nullopt;
}
