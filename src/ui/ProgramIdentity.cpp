#include "ProgramIdentity.h"

#include <QGuiApplication>

namespace ProgramIdentity {

QString applicationId()
{
    return QStringLiteral(ZOPRA_APP_ID);
}

QIcon icon()
{
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zopra-%1.png").arg(size), QSize(size, size));
    return icon;
}

void apply()
{
    QGuiApplication::setWindowIcon(icon());
    QGuiApplication::setDesktopFileName(applicationId());
}

} // namespace ProgramIdentity
