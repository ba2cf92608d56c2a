#include "CliArgs.h"

namespace {

// The option `arg` names when it is given without a value ("--out"), or an
// empty text.
QString optionName(const QString& arg)
{
    qsizetype start = 0;
    while (start < arg.size() && start < 2 && arg[start] == u'-')
        ++start;
    return start > 0 ? arg.mid(start) : QString();
}

} // namespace

CliArgs::CliArgs()
{
    // "-out" reads as "--out", never as "-o -u -t".
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

QList<QCommandLineOption> CliArgs::sharedOptions()
{
    return {QCommandLineOption(QStringLiteral("lang"),
                               QStringLiteral("The language of the texts: english, german or spanish (default "
                                              "english)."),
                               QStringLiteral("LANGUAGE"), QStringLiteral("english")),
            QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Shows the options of this command."))};
}

QString CliArgs::unknownOption(const QString& name)
{
    return QStringLiteral("unknown option %1%2").arg(name.size() == 1 ? u"-" : u"--", name);
}

bool CliArgs::parse(const QList<QCommandLineOption>& options, const QStringList& args, QString* error)
{
    m_parser.addOptions(options);
    m_parser.addOptions(sharedOptions());
    // The parser skips the program's name.
    if (!m_parser.parse(QStringList{QString()} + args)) {
        *error = parseError(options, args);
        return false;
    }
    m_positional = m_parser.positionalArguments();
    if (helpAsked())
        return true;
    const QString language = m_parser.value(QStringLiteral("lang"));
    if (!UiText::isLanguageKey(language)) {
        *error = QStringLiteral("unknown language %1 (english, german or spanish)").arg(language);
        return false;
    }
    m_uiText.SetLanguage(language);
    return true;
}

bool CliArgs::expectPositional(qsizetype count, QString* error) const
{
    if (m_positional.size() == count)
        return true;
    *error = QStringLiteral("expected %1 argument(s), got %2").arg(count).arg(m_positional.size());
    return false;
}

QString CliArgs::parseError(const QList<QCommandLineOption>& options, const QStringList& args) const
{
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return unknownOption(unknown.first());
    // A value is missing only when the last argument is an option that takes one.
    const QString last = args.isEmpty() ? QString() : optionName(args.last());
    if (last == u"lang")
        return QStringLiteral("--lang needs a language (english, german or spanish)");
    for (const QCommandLineOption& option : options) {
        if (!option.valueName().isEmpty() && option.names().contains(last))
            return QStringLiteral("--%1 needs a value").arg(last);
    }
    return m_parser.errorText();
}
