#pragma once

#include "transfer/ExistingFilePrompt.h"

#include <QDialog>

class UiText;

// The question about a destination file that already exists: Yes, Yes to
// All, No or No to All. It shows the file's whole path and both files' sizes
// and times, to be read, not edited. A button sets Action and closes the
// window; No is the default button, and Escape answers No.
class CopyErrorDialog : public QDialog
{
    Q_OBJECT

public:
    CopyErrorDialog(const UiText& uiText, const ExistingFile& file, QWidget* owner = nullptr);

    // "yes", "yesall", "no", "noall", or empty before a button was clicked.
    QString Action() const { return m_action; }
    // The answer, read without regard to case; no answer counts as No.
    ExistingFileAnswer answer() const;

    void reject() override;

private:
    void answerWith(const QString& action);

    QString m_action;
};
