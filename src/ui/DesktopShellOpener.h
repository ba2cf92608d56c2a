#pragma once

#include "web/ShellOpener.h"

#include <QUrl>

// ShellOpen through QDesktopServices: a web address without a scheme gets
// "https://", a file path becomes a file URL.
class DesktopShellOpener : public ShellOpener
{
public:
    void ShellOpen(const QString& target, const QString& parameters) override;

    static QUrl urlFor(const QString& target);
};
