#pragma once

#include <QString>

// Opens a web address or a file with the program the desktop registers for
// it. False when no program took it; a caller that the user asked says so.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual bool ShellOpen(const QString& target, const QString& parameters) = 0;
};
