#include "settings/QSettingsStore.h"

namespace {

QString folded(const QString& section, const QString& key)
{
    return section.toLower() + u'/' + key.toLower();
}

} // namespace

QSettingsStore::QSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zopra"), QStringLiteral("Zopra"))
{
}

QSettingsStore::QSettingsStore(const QString& iniFilePath)
    : m_settings(iniFilePath, QSettings::IniFormat)
{
}

QString QSettingsStore::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QVariant stored = m_settings.value(folded(section, key));
    return stored.isValid() ? stored.toString() : defaultValue;
}

void QSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    m_settings.setValue(folded(section, key), value);
    // Written at once (QSettings saves through a temporary file and a rename),
    // so a crash later in the run loses nothing already chosen.
    m_settings.sync();
}
