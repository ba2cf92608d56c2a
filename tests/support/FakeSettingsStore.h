#pragma once

#include "settings/SettingsStore.h"

#include <QMap>

// Settings kept in memory, names folded to lower case like the real store;
// its writes can be made to fail.
class FakeSettingsStore : public SettingsStore
{
public:
    QString value(const QString& section, const QString& key, const QString& defaultValue) const override
    {
        return m_values.value(name(section, key), defaultValue);
    }
    bool setValue(const QString& section, const QString& key, const QString& value) override
    {
        if (failWrites || section.compare(failSection, Qt::CaseInsensitive) == 0)
            return false;
        m_values.insert(name(section, key), value);
        return true;
    }
    bool contains(const QString& section, const QString& key) const { return m_values.contains(name(section, key)); }

    // True: every write fails and changes nothing, as on a full disk.
    bool failWrites = false;
    // Writes under this section fail, the others succeed.
    QString failSection;

private:
    static QString name(const QString& section, const QString& key) { return section.toLower() + u'/' + key.toLower(); }
    QMap<QString, QString> m_values;
};
