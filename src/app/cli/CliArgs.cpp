#include "CliArgs.h"

bool CliArgs::parse(const QStringList& args, qsizetype positionalCount, QString* error)
{
    QString language = QStringLiteral("english");
    m_positional.clear();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--lang") {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("--lang needs a language (english, german or spanish)");
                return false;
            }
            language = args[++i];
        } else if (arg.startsWith(u"--lang=")) {
            language = arg.mid(7);
        } else if (arg.startsWith(u"--")) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else {
            m_positional.append(arg);
        }
    }
    if (!UiText::isLanguageKey(language)) {
        *error = QStringLiteral("unknown language %1 (english, german or spanish)").arg(language);
        return false;
    }
    if (m_positional.size() != positionalCount) {
        *error = QStringLiteral("expected %1 argument(s), got %2").arg(positionalCount).arg(m_positional.size());
        return false;
    }
    m_uiText.SetLanguage(language);
    return true;
}
