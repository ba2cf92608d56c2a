#pragma once

#include "settings/SettingsStore.h"

#include <QMap>

// Settings kept in memory, names folded to lower case like the real store.
class FakeSettingsStore : public SettingsStore
{
public:
    QString value(const QString& section, const QString& key, const QString& defaultValue) const override
    {
        return m_values.value(name(section, key), defaultValue);
    }
    void setValue(const QString& section, const QString& key, const QString& value) override
    {
        m_values.insert(name(section, key), value);
    }
    bool contains(const QString& section, const QString& key) const { return m_values.contains(name(section, key)); }

private:
    static QString name(const QString& section, const QString& key) { return section.toLower() + u'/' + key.toLower(); }
    QMap<QString, QString> m_values;
};
