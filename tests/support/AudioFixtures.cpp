#include "AudioFixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace AudioFixtures {

namespace {

QByteArray runFfmpeg(const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                        QStringLiteral("error"), QStringLiteral("-y")}
                                                + arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

} // namespace

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

bool make(const QString& path, const QStringList& metadata)
{
    QStringList arguments{QStringLiteral("-f"),
                          QStringLiteral("lavfi"),
                          QStringLiteral("-i"),
                          QStringLiteral("sine=frequency=440:duration=1"),
                          QStringLiteral("-map_metadata"),
                          QStringLiteral("-1"),
                          QStringLiteral("-fflags"),
                          QStringLiteral("+bitexact")};
    for (const QString& tag : metadata)
        arguments << QStringLiteral("-metadata") << tag;
    if (path.endsWith(QStringLiteral(".mp3"))) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a")
                  << QStringLiteral("64k");
        // No ID3v2 tag at all unless tags are asked for.
        arguments << QStringLiteral("-id3v2_version")
                  << (metadata.isEmpty() ? QStringLiteral("0") : QStringLiteral("4"));
    } else if (path.endsWith(QStringLiteral(".flac"))) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("flac");
    } else if (path.endsWith(QStringLiteral(".wav"))) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("pcm_s16le");
    } else if (path.endsWith(QStringLiteral(".aiff"))) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("pcm_s16be");
    } else if (path.endsWith(QStringLiteral(".ogg"))) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("libvorbis");
    } else {
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("64k");
    }
    bool ok = false;
    runFfmpeg(arguments << path, &ok);
    return ok && QFile::exists(path);
}

QByteArray audioMd5(const QString& path)
{
    bool ok = false;
    const QByteArray out =
        runFfmpeg({QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-c"),
                   QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")},
                  &ok);
    return ok ? out.trimmed() : QByteArray();
}

QByteArray jpeg(const QString& colour, int size)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.jpg"));
    bool ok = false;
    runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=c=%1:s=%2x%2").arg(colour).arg(size), QStringLiteral("-frames:v"),
               QStringLiteral("1"), path},
              &ok);
    QFile file(path);
    return ok && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace AudioFixtures
