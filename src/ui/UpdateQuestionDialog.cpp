#include "ui/UpdateQuestionDialog.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/DialogLook.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kWidth = 4680;
constexpr int kHeight = 1170;
constexpr int kMargin = 120;
constexpr int kLabelTop = 90;
constexpr int kLabelWidth = 4215;
constexpr int kLabelHeight = 495;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 300;
constexpr int kGap = 105;

} // namespace

UpdateQuestionDialog::UpdateQuestionDialog(const UiText& uiText, const QString& buildCaption, QWidget* parent)
    : QDialog(parent)
    , m_uiText(uiText)
    , m_label(new QLabel(this))
    , m_yes(new QPushButton(uiText[Text::Yes], this))
    , m_no(new QPushButton(uiText[Text::No], this))
{
    setObjectName(QStringLiteral("frmUpdateCheck"));
    DialogLook::apply(this, kWidth, kHeight);
    setWindowTitle(buildCaption + QStringLiteral(" - ") + uiText[Text::UpdateCheckerCaption]);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_yes->setObjectName(QStringLiteral("cmdYes"));
    m_no->setObjectName(QStringLiteral("cmdNo"));
    m_yes->setAutoDefault(false);
    m_no->setAutoDefault(false);
    m_yes->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, [this] { answer(QStringLiteral("yes")); });
    connect(m_no, &QPushButton::clicked, this, [this] { answer(QStringLiteral("no")); });
    prepare(Question::CheckAtStart);
}

void UpdateQuestionDialog::prepare(Question question, const QString& lead)
{
    const QString text =
        m_uiText[question == Question::CheckAtStart ? Text::UpdateEveryStartQuestion : Text::NewVersionQuestion];
    m_label->setText(lead.isEmpty() ? text : lead + u'\n' + text);
    m_yes->setFocus();

    // The longer German and Spanish questions would be cut off in the designed
    // height, so the label grows to its text and the buttons move down.
    DialogLook::place(m_label, kMargin, kLabelTop, kLabelWidth, kLabelHeight);
    const int labelHeight = std::max(m_label->height(), m_label->heightForWidth(m_label->width()));
    m_label->resize(m_label->width(), labelHeight);
    const int buttonTop = m_label->y() + labelHeight + Twips::toPixels(kGap, this);
    const int buttonHeight = Twips::toPixels(kButtonHeight, this);
    DialogLook::place(m_yes, kMargin, 0, kButtonWidth, kButtonHeight);
    DialogLook::place(m_no, kWidth - kMargin - kButtonWidth, 0, kButtonWidth, kButtonHeight);
    m_yes->move(m_yes->x(), buttonTop);
    m_no->move(m_no->x(), buttonTop);
    setFixedHeight(std::max(Twips::toPixels(kHeight, this), buttonTop + buttonHeight + Twips::toPixels(kGap, this)));
}

QString UpdateQuestionDialog::askCheckAtStart()
{
    return ask(Question::CheckAtStart);
}

QString UpdateQuestionDialog::offerNewBuild(double latestBuild, int ownBuild)
{
    return ask(Question::NewBuild, m_uiText[Text::NewBuildAvailable].arg(latestBuild).arg(ownBuild));
}

QString UpdateQuestionDialog::ask(Question question, const QString& lead)
{
    prepare(question, lead);
    // Closing the window answers nothing: an earlier "yes" must not open the
    // download page and end the program when the user only dismissed the offer.
    return exec() == QDialog::Accepted ? Action : QString();
}

void UpdateQuestionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first-start question comes before the main window is on screen.
    DialogLook::centreOnScreen(this);
}

void UpdateQuestionDialog::answer(const QString& action)
{
    Action = action;
    accept();
}
