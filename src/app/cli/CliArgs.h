#pragma once

#include "settings/UiText.h"

#include <QString>
#include <QStringList>

// The arguments of a command with the options every command shares taken
// out: "--lang english|german|spanish" (or "--lang=..."; default english),
// which picks the interface texts the output uses.
class CliArgs
{
public:
    // False, with a reason in `error`, for an unknown option or language or
    // a count of remaining arguments other than `positionalCount`.
    bool parse(const QStringList& args, qsizetype positionalCount, QString* error);

    const QStringList& positional() const { return m_positional; }
    const UiText& uiText() const { return m_uiText; }

private:
    QStringList m_positional;
    UiText m_uiText;
};
