#include "ui/CopyErrorDialog.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/DialogLook.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kWidth = 6255;
constexpr int kTextLeft = 720;
constexpr int kTextWidth = kWidth - kTextLeft - 120;
constexpr int kButtonHeight = 300;
constexpr int kGap = 105;

QLabel* textLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

CopyErrorDialog::CopyErrorDialog(const UiText& uiText, const ExistingFile& file, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCopyError"));
    DialogLook::apply(this, kWidth, 1530);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(uiText[Text::ExistingFileQuestionCaption]);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    DialogLook::place(image, 120, 120, 480, 480);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(image->size()));

    // The texts stack below each other, each as high as its wrapped lines.
    const int left = Twips::toPixels(kTextLeft, this);
    const int width = Twips::toPixels(kTextWidth, this);
    int top = Twips::toPixels(120, this);
    const auto stack = [&](QLabel* label) {
        label->setGeometry(left, top, width, label->heightForWidth(width));
        top = label->geometry().bottom() + 1 + Twips::toPixels(kGap / 2, this);
    };
    stack(textLabel("Label1", uiText[Text::FileExistsQuestion], this));
    QLabel* path = textLabel("lblPath", file.path, this);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setTextFormat(Qt::PlainText);
    QFont bold = path->font();
    bold.setBold(true);
    path->setFont(bold);
    stack(path);
    stack(textLabel("lblExisting", file.existingFacts(uiText), this));
    stack(textLabel("lblSong", file.songFacts(uiText), this));

    const int buttonTop = std::max(top + Twips::toPixels(kGap, this), Twips::toPixels(1080, this));
    struct Button
    {
        const char* name;
        int text;
        int left;
        int width;
        const char* action;
    };
    for (const Button& b :
         {Button{"XPYes", Text::Yes, 120, 1455, "yes"}, Button{"XPYesAll", Text::YesToAll, 1680, 1335, "yesall"},
          Button{"XPNo", Text::No, 3120, 1455, "no"}, Button{"XPNoAll", Text::NoToAll, 4680, 1455, "noall"}}) {
        auto* button = new QPushButton(uiText[b.text], this);
        button->setObjectName(QLatin1String(b.name));
        button->setAutoDefault(false);
        DialogLook::place(button, b.left, 0, b.width, kButtonHeight);
        button->move(button->x(), buttonTop);
        const QString action = QLatin1String(b.action);
        connect(button, &QPushButton::clicked, this, [this, action] { answerWith(action); });
        // Keeping the file is what cannot lose anything: Enter says No.
        if (action == u"no") {
            button->setDefault(true);
            button->setFocus();
        }
    }
    setFixedHeight(buttonTop + Twips::toPixels(kButtonHeight + kGap, this));
}

ExistingFileAnswer CopyErrorDialog::answer() const
{
    const QString action = m_action.toLower();
    if (action == u"yes")
        return ExistingFileAnswer::Yes;
    if (action == u"yesall")
        return ExistingFileAnswer::YesAll;
    if (action == u"noall")
        return ExistingFileAnswer::NoAll;
    return ExistingFileAnswer::No;
}

void CopyErrorDialog::reject()
{
    // Escape (there is no close box) keeps the file, as No does.
    answerWith(QStringLiteral("no"));
}

void CopyErrorDialog::answerWith(const QString& action)
{
    m_action = action;
    accept();
}
