#include "transfer/FilePlacementCalls.h"

#include <QFile>

#include <filesystem>
#include <system_error>

const FilePlacementCalls& FilePlacementCalls::system()
{
    static const FilePlacementCalls calls;
    return calls;
}

FilePlacementCalls::Result FilePlacementCalls::createExclusive(const QString& path) const
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    if (file.exists())
        return {Result::End::Exists, file.errorString()};
    return {Result::End::Failed, file.errorString()};
}

FilePlacementCalls::Result FilePlacementCalls::renameOver(const QString& from, const QString& destination) const
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(destination.toStdU16String()), error);
    if (error)
        return {Result::End::Failed, QString::fromStdString(error.message())};
    return {};
}
