#pragma once

#include "web/UpdatePrompt.h"

#include <QDialog>

class QLabel;
class QPushButton;
class UiText;

// The update question window: the first-run question whether to check at
// every start, and the offer of a newer build, both answered Yes or No.
// Caption and buttons keep the language they were built in; the question is
// written anew for each showing. Action keeps the last answer for the rest of
// the run; a showing closed without a button answers nothing. Yes is the
// default button, so Enter answers it.
class UpdateQuestionDialog : public QDialog, public UpdatePrompt
{
    Q_OBJECT

public:
    enum class Question {
        CheckAtStart,
        NewBuild,
    };

    UpdateQuestionDialog(const UiText& uiText, const QString& buildCaption, QWidget* parent = nullptr);

    // Writes the question into Label1, after the lead line when there is
    // one, and makes room for it.
    void prepare(Question question, const QString& lead = {});

    QString askCheckAtStart() override;
    QString offerNewBuild(double latestBuild, int ownBuild) override;

    QString Action;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString ask(Question question, const QString& lead = {});
    void answer(const QString& action);

    const UiText& m_uiText;
    QLabel* m_label;
    QPushButton* m_yes;
    QPushButton* m_no;
};
