#pragma once

#include "web/ShellOpener.h"

#include <QUrl>

// ShellOpen through QDesktopServices. Only http, https and mailto addresses
// and existing files and folders named by their full path are opened; an address without
// a scheme is a web address and gets "https://".
class DesktopShellOpener : public ShellOpener
{
public:
    bool ShellOpen(const QString& target, const QString& parameters) override;

    // What is opened for `target`; empty when nothing is.
    static QUrl urlFor(const QString& target);
};
