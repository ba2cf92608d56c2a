#pragma once

#include <QString>

// The per-user settings of the application "Zopra": text values addressed by
// section and key, names compared without regard to case. An absent value
// reads as the caller's default.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual void setValue(const QString& section, const QString& key, const QString& value) = 0;
};
