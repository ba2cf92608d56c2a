#pragma once

#include "web/ShellOpener.h"

#include <QStringList>

// Remembers what was opened instead of opening it.
class RecordingShellOpener : public ShellOpener
{
public:
    void ShellOpen(const QString& target, const QString& parameters) override
    {
        targets << target;
        this->parameters << parameters;
    }

    QStringList targets;
    QStringList parameters;
};
