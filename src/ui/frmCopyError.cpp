/*
 * Builds the question shown when a destination file already exists, and turns the clicked button
 * into an ExistingFileAnswer. Each of the four buttons carries an action word. Its click stores
 * that word in m_action and accepts the dialog, and answer() maps the stored word back to the enum
 * afterwards. The name box starts with the existing file name.
 */
#include "ui/frmCopyError.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/DialogLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

frmCopyError::frmCopyError(const UiText& uiText, const QString& existingFileName, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCopyError"));
    DialogLook::apply(this, 6255, 1530);
    // Without WindowCloseButtonHint the title bar has no close box, and reject() does nothing, so
    // only a button ends the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(uiText[Text::FileExistsCaption]);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    DialogLook::place(image, 120, 120, 480, 480);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(image->size()));

    auto* question = new QLabel(uiText[Text::FileExistsQuestion], this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);
    DialogLook::place(question, 720, 120, 5415, 495);

    auto* name = new QLineEdit(existingFileName, this);
    name->setObjectName(QStringLiteral("txtRename"));
    DialogLook::place(name, 120, 720, 6015, 255);

    struct Button
    {
        const char* name;
        int text;
        int left;
        int width;
        const char* action;
    };
    // Each entry gives the object name, the text-table id, the left edge, the width and the action
    // word stored on click; all four sit on the row at 1080.
    for (const Button& b : {Button{"XPYes", 61, 120, 1455, "yes"}, Button{"XPYesAll", 62, 1680, 1335, "yesall"},
                            Button{"XPNo", 28, 3120, 1455, "no"}, Button{"XPNoAll", 30, 4680, 1455, "noall"}}) {
        auto* button = new QPushButton(uiText[b.text], this);
        button->setObjectName(QLatin1String(b.name));
        button->setAutoDefault(false);
        DialogLook::place(button, b.left, 1080, b.width, 300);
        const QString action = QLatin1String(b.action);
        connect(button, &QPushButton::clicked, this, [this, action] { answerWith(action); });
    }
}

ExistingFileAnswer frmCopyError::answer() const
{
    const QString action = m_action.toLower();
    if (action == u"yes")
        return ExistingFileAnswer::Yes;
    if (action == u"yesall")
        return ExistingFileAnswer::YesAll;
    if (action == u"noall")
        return ExistingFileAnswer::NoAll;
    // Any other word falls through to No, including the empty one left when no button was clicked.
    return ExistingFileAnswer::No;
}

void frmCopyError::answerWith(const QString& action)
{
    m_action = action;
    accept();
}
