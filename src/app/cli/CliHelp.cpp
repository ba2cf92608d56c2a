#include "CliHelp.h"

#include "CliArgs.h"
#include "CliCommand.h"

#include <QStringList>

namespace {

// "-h, --help" or "--out <DIR>".
QString optionForm(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString form = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        form += QStringLiteral(" <%1>").arg(option.valueName());
    return form;
}

constexpr qsizetype kLineWidth = 79;

// `text` in lines of at most `width` characters (a longer word keeps its own line).
QStringList wrapped(const QString& text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines.append(line);
    return lines;
}

// Two columns, the second starting where the longest first one ends and
// wrapped to the line width.
QString table(const QList<QPair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    const qsizetype indent = 2 + width + 2;
    QString text;
    for (const auto& row : rows) {
        const QStringList lines = wrapped(row.second, std::max<qsizetype>(kLineWidth - indent, 30));
        text += QStringLiteral("  ") + row.first.leftJustified(width + 2) + lines.first() + u'\n';
        for (qsizetype i = 1; i < lines.size(); ++i)
            text += QString(indent, u' ') + lines[i] + u'\n';
    }
    return text;
}

QString optionTable(const QList<QCommandLineOption>& options)
{
    QList<QPair<QString, QString>> rows;
    for (const QCommandLineOption& option : options)
        rows.append({optionForm(option), option.description()});
    return table(rows);
}

} // namespace

namespace CliHelp {

QString overview(const std::vector<std::unique_ptr<CliCommand>>& commands,
                 const QList<QCommandLineOption>& programOptions)
{
    QList<QPair<QString, QString>> summaries;
    for (const auto& command : commands)
        summaries.append({command->name(), command->summary()});
    return QStringLiteral("Usage: zopra-cli COMMAND ARGUMENTS [--lang LANGUAGE]\n"
                          "Lists the songs and playlists of an iPod's music database and copies its songs to "
                          "files.\nROOT is an iPod root folder or the path of a database file (iTunesDB or "
                          "iTunesCDB).\n\nCommands:\n")
           + table(summaries) + QStringLiteral("\nOptions:\n") + optionTable(programOptions)
           + QStringLiteral("\nEvery command takes --lang LANGUAGE. \"zopra-cli help COMMAND\" shows the options "
                            "of one command.\n");
}

QString command(const CliCommand& command)
{
    return QStringLiteral("Usage: zopra-cli %1 %2 [--lang LANGUAGE]\n%3\n\nOptions:\n")
               .arg(command.name(), command.usage(), command.summary())
           + optionTable(command.options() + CliArgs::sharedOptions());
}

QString version()
{
    return QStringLiteral("zopra-cli %1 (build %2)\n").arg(QStringLiteral(ZOPRA_VERSION)).arg(ZOPRA_BUILD_NUMBER);
}

} // namespace CliHelp
