#pragma once

#include "settings/UiText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The arguments of one command, parsed against the options the command
// declares plus those every command shares: "--lang english|german|spanish"
// (or "--lang=..."; default english), which picks the interface texts the
// output uses, and "--help".
class CliArgs
{
public:
    CliArgs();

    // False, with a one-line reason in `error`, for an unknown option, a
    // missing or unexpected value or an unknown language.
    bool parse(const QList<QCommandLineOption>& options, const QStringList& args, QString* error);
    // False, with a reason, when there are not exactly `count` arguments
    // besides the options.
    bool expectPositional(qsizetype count, QString* error) const;

    bool helpAsked() const { return m_parser.isSet(QStringLiteral("help")); }
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString value(const QString& name) const { return m_parser.value(name); }
    const QStringList& positional() const { return m_positional; }
    const UiText& uiText() const { return m_uiText; }

    // The shared options, for the help text.
    static QList<QCommandLineOption> sharedOptions();
    // "unknown option --fast" for the name the parser reports ("fast").
    static QString unknownOption(const QString& name);

private:
    QString parseError(const QList<QCommandLineOption>& options, const QStringList& args) const;

    QCommandLineParser m_parser;
    QStringList m_positional;
    UiText m_uiText;
};
