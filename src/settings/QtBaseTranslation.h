#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (the folder dialog, message box buttons, file error texts)
// in the interface language, from the translations that come with Qt.
class QtBaseTranslation
{
public:
    QtBaseTranslation();
    ~QtBaseTranslation();

    // Installs Qt's translation for a language key, replacing the one before;
    // English, an unknown key or a missing file leaves Qt's own English.
    // Returns whether a translation is installed.
    bool apply(const QString& languageKey);

    // "qtbase_de" and "qtbase_es"; empty for English and unknown keys.
    static QString fileFor(const QString& languageKey);

private:
    std::unique_ptr<QTranslator> m_translator;
};
