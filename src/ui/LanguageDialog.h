#pragma once

#include "settings/LanguagePrompt.h"

#include <QDialog>

class QPushButton;

// The first-run language chooser: a one-line question in the three languages
// over three buttons with each language under its own name. The button of the
// user's own language (English for any other) has the focus first, so Enter
// takes it; Enter presses whichever button has the focus. Action is "english", "german" or "spanish" after a click, and
// stays empty when the chooser is closed without a choice.
class LanguageDialog : public QDialog, public LanguagePrompt
{
    Q_OBJECT

public:
    explicit LanguageDialog(const QString& buildCaption, QWidget* parent = nullptr);

    // Shows the chooser modally and gives Action.
    QString askLanguage() override;

    QString Action;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* objectName, const QString& caption, const QString& key, int topTwips);
};
