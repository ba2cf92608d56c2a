#include "GuiCommandLine.h"

#include "web/LinkTargets.h"

GuiCommandLine::GuiCommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version and build."))
    , m_ipod(QStringLiteral("ipod"), QStringLiteral("Look for the iPod in DIR before the mounted volumes."),
             QStringLiteral("DIR"))
    , m_demo(QStringLiteral("demo"), QStringLiteral("Use a demo iPod kept in the per-user data folder when no iPod is attached."))
{
    m_parser.setApplicationDescription(
        QStringLiteral("Zopra copies the music of an iPod in disk mode to files named after artist, album and title."));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_ipod);
    m_parser.addOption(m_demo);
    m_parser.addOption(LinkTargets::updateServerOption());
}

QStringList GuiCommandLine::rawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

bool GuiCommandLine::parse(const QStringList& arguments)
{
    return m_parser.parse(arguments);
}

QString GuiCommandLine::error() const
{
    const QStringList unknown = m_parser.unknownOptionNames();
    if (unknown.isEmpty())
        return m_parser.errorText();
    return QStringLiteral("unknown option %1%2").arg(unknown.first().size() == 1 ? u"-" : u"--", unknown.first());
}

bool GuiCommandLine::helpOrVersionAsked() const
{
    return m_parser.isSet(m_help) || m_parser.isSet(m_version);
}

QString GuiCommandLine::helpOrVersion() const
{
    if (m_parser.isSet(m_help))
        return m_parser.helpText();
    return QStringLiteral("zopra %1 (build %2)\n").arg(QStringLiteral(ZOPRA_VERSION)).arg(ZOPRA_BUILD_NUMBER);
}

void GuiCommandLine::applyTo(LinkTargets& links) const
{
    links.applyCommandLine(m_parser);
}
