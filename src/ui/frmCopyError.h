#pragma once

#include "transfer/ExistingFilePrompt.h"

#include <QDialog>

class QLineEdit;
class UiText;

// The question about a destination file that already exists: Yes, Yes to
// All, No or No to All. A button sets Action and closes the window; there is
// no other way out. The name box is shown but not read back.
class frmCopyError : public QDialog
{
    Q_OBJECT

public:
    frmCopyError(const UiText& uiText, const QString& existingFileName, QWidget* owner = nullptr);

    // "yes", "yesall", "no", "noall", or empty before a button was clicked.
    QString Action() const { return m_action; }
    // The answer, read without regard to case; no answer counts as No.
    ExistingFileAnswer answer() const;

    void reject() override {}

private:
    void answerWith(const QString& action);

    QString m_action;
};
