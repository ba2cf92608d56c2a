#include "transfer/FolderMaker.h"

#include "transfer/OutputPath.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace FolderMaker {

namespace {

// The statement that creates a level, as numbered in the failure messages.
constexpr int kCreateStatement = 110;

} // namespace

QList<TransferFailure> makeFolderPath(const QString& path)
{
    QList<TransferFailure> failures;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.at(i) != u'\\' && path.at(i) != u'/')
            continue;
        const QString level = path.left(i);
        if (level.isEmpty() || folderExists(level))
            continue;
        std::error_code error;
        std::filesystem::create_directory(std::filesystem::path(OutputPath::toFileSystemPath(level).toStdU16String()),
                                          error);
        if (error)
            failures.append(
                {QString::fromStdString(error.message()), TransferRoutine::MakeFolderPath, kCreateStatement});
    }
    return failures;
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(OutputPath::toFileSystemPath(path)).isDir();
}

} // namespace FolderMaker
