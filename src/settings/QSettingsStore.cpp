#include "settings/QSettingsStore.h"

#include <QStringList>

#include <algorithm>

namespace {

QString folded(const QString& section, const QString& key)
{
    return section.toLower() + u'/' + key.toLower();
}

} // namespace

QSettingsStore::QSettingsStore()
    // The native format is an INI file ~/.config/Zopra/Zopra.conf here and the
    // registry on Windows; both are read with names folded to lower case.
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zopra"),
                                             QStringLiteral("Zopra")))
{}

QSettingsStore::QSettingsStore(const QString& iniFilePath)
    : m_settings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
{}

QString QSettingsStore::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString name = folded(section, key);
    QVariant stored = m_settings->value(name);
    if (!stored.isValid()) {
        // A file edited by hand may spell a name in capitals.
        const QStringList names = m_settings->allKeys();
        const auto match = std::find_if(names.cbegin(), names.cend(),
                                        [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
        if (match == names.cend())
            return defaultValue;
        stored = m_settings->value(*match);
    }
    // An unquoted value with commas reads back as a list; the text is what was meant.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(u',');
    return stored.toString();
}

bool QSettingsStore::setValue(const QString& section, const QString& key, const QString& value)
{
    if (m_settings->status() != QSettings::NoError)
        renew();
    const QString name = folded(section, key);
    for (const QString& other : m_settings->allKeys())
        if (other != name && other.compare(name, Qt::CaseInsensitive) == 0)
            m_settings->remove(other);
    m_settings->setValue(name, value);
    // Written at once (QSettings saves through a temporary file and a rename),
    // so a crash later in the run loses nothing already chosen.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

void QSettingsStore::renew()
{
    // Made before the old one goes, the new one shares the file's unsaved
    // changes, so a write that succeeds saves them too. On Windows the name
    // is the registry path.
    auto fresh = std::make_unique<QSettings>(m_settings->fileName(), m_settings->format());
    m_settings = std::move(fresh);
}
