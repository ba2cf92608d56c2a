#pragma once

#include <QString>

// Opens a web address or a file with the program the desktop registers for
// it. Failures are not reported.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual void ShellOpen(const QString& target, const QString& parameters) = 0;
};
