#include "application/IPodApplication.h"

#include "core/IPodPath.h"
#include "web/SelfCopy.h"

IPodApplication::IPodApplication(QObject* parent) : QObject(parent) {}

IPodApplication::~IPodApplication() = default;

void IPodApplication::resolveSongFile(const QString& root, const QString& sourcePath,
                                      std::function<void(const QString&)> then)
{
    ask<QString>([root, sourcePath] { return IPodPath::resolve(root, sourcePath); }, std::move(then));
}

void IPodApplication::checkCopy(const CopyChoices& choices,
                                std::function<void(const std::optional<CopyRefusal>&)> then)
{
    ask<std::optional<CopyRefusal>>([choices] { return CopyRefusals::check(choices); }, std::move(then));
}

void IPodApplication::copyProgram(const SelfCopy& copy, const QString& root, std::function<void(const QString&)> then)
{
    ask<QString>([copy, root] { return copy.copyTo(root); }, std::move(then));
}
