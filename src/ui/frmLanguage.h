#pragma once

#include "settings/LanguagePrompt.h"

#include <QDialog>

class QPushButton;

// The first-run language chooser: three buttons with each language under its
// own name. Action is "english", "german" or "spanish" after a click, and
// stays empty when the chooser is closed without a choice.
class frmLanguage : public QDialog, public LanguagePrompt
{
    Q_OBJECT

public:
    explicit frmLanguage(const QString& buildCaption, QWidget* parent = nullptr);

    // Shows the chooser modally and gives Action.
    QString askLanguage() override;

    QString Action;

private:
    QPushButton* addButton(const char* objectName, const QString& caption, const QString& key, int topTwips);
};
