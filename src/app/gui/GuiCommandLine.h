#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class LinkTargets;

// The options of the window program. main() parses them twice: once on the
// raw arguments before the window system starts, so that --help and
// --version work without a display, and once on what the application object
// leaves after taking Qt's own options (-style, -platform...).
class GuiCommandLine
{
public:
    GuiCommandLine();

    // The arguments as given, the program's name first.
    static QStringList rawArguments(int argc, char* argv[]);

    // False when the arguments hold an unknown option or a missing value;
    // error() then says which, in one line.
    bool parse(const QStringList& arguments);
    QString error() const;

    bool helpOrVersionAsked() const;
    // The help text or the version line; the help names the program as it
    // was started, so an application object must exist.
    QString helpOrVersion() const;

    QStringList iPodRoots() const { return m_parser.values(m_ipod); }
    bool demo() const { return m_parser.isSet(m_demo); }
    void applyTo(LinkTargets& links) const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_ipod;
    QCommandLineOption m_demo;
};
