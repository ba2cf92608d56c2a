#include "settings/QtBaseTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtBaseTranslation::QtBaseTranslation() = default;

QtBaseTranslation::~QtBaseTranslation()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtBaseTranslation::fileFor(const QString& languageKey)
{
    if (languageKey == u"german")
        return QStringLiteral("qtbase_de");
    if (languageKey == u"spanish")
        return QStringLiteral("qtbase_es");
    return {};
}

bool QtBaseTranslation::apply(const QString& languageKey)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const QString file = fileFor(languageKey);
    if (file.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}
