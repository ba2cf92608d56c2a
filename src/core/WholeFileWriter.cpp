#include "core/WholeFileWriter.h"

#include <QSaveFile>

WholeFileWriter::Outcome WholeFileWriter::write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return write(file, content);
}

WholeFileWriter::Outcome WholeFileWriter::write(QSaveFile& file, const QByteArray& content)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Step::Open, file.errorString()};
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {Step::Write, reason};
    }
    if (!file.commit())
        return {Step::Commit, file.errorString()};
    return {};
}
