#pragma once

#include "settings/SettingsStore.h"

#include <QSettings>

#include <memory>

// The settings store over an INI file. Section and key names are folded to
// lower case, so "Settings" and "settings" are one section and a user finds
// [settings] / language=german in the file.
class QSettingsStore : public SettingsStore
{
public:
    // The user's store of the application "Zopra" (~/.config/Zopra/Zopra.conf on Linux).
    QSettingsStore();
    // A store kept in the given INI file.
    explicit QSettingsStore(const QString& iniFilePath);

    QString value(const QString& section, const QString& key, const QString& defaultValue) const override;
    // False when the file could not be written (a full disk, a folder that
    // cannot be made). Each write says its own outcome: one that reaches the
    // file after a failed one is true, and carries the failed one's value too.
    bool setValue(const QString& section, const QString& key, const QString& value) override;

    QString fileName() const { return m_settings->fileName(); }

private:
    // QSettings keeps its first error for as long as it lives, so the write
    // after a failed one goes through a fresh one on the same file.
    void renew();

    std::unique_ptr<QSettings> m_settings;
};
