#pragma once

#include <QString>

// The per-user settings of the application "Zopra": text values addressed by
// section and key, names compared without regard to case. An absent value
// reads as the caller's default. Setting a value writes it through at once
// and says whether it reached where the store keeps it.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual bool setValue(const QString& section, const QString& key, const QString& value) = 0;
};
