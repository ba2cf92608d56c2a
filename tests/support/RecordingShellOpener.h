#pragma once

#include "web/ShellOpener.h"

#include <QStringList>

// Remembers what was opened instead of opening it; `opens` false plays a
// desktop without a program for it.
class RecordingShellOpener : public ShellOpener
{
public:
    bool ShellOpen(const QString& target, const QString& parameters) override
    {
        targets << target;
        this->parameters << parameters;
        return opens;
    }

    bool opens = true;
    QStringList targets;
    QStringList parameters;
};
