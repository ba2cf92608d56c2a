#include "ui/LanguageDialog.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/DialogLook.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kWidth = 2520;
constexpr int kHeight = 1920;
constexpr int kMargin = 105;
constexpr int kButtonWidth = 2295;
constexpr int kButtonHeight = 375;
constexpr int kFirstButtonTop = 480;
constexpr int kButtonStep = 480;

const QStringList kLanguageKeys{QStringLiteral("english"), QStringLiteral("german"), QStringLiteral("spanish")};

// One text in every language, "Language / Sprache / Idioma": no language is
// chosen yet.
QString inEveryLanguage(int textId)
{
    QStringList texts;
    for (const QString& key : kLanguageKeys) {
        UiText text;
        text.SetLanguage(key);
        texts << text[textId];
    }
    return texts.join(QStringLiteral(" / "));
}

QString ownLanguageKey()
{
    switch (QLocale().language()) {
    case QLocale::German:
        return QStringLiteral("german");
    case QLocale::Spanish:
        return QStringLiteral("spanish");
    default:
        return QStringLiteral("english");
    }
}

} // namespace

LanguageDialog::LanguageDialog(const QString& buildCaption, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLanguage"));
    DialogLook::apply(this, kWidth, kHeight);
    setWindowTitle(buildCaption + QStringLiteral(" - ") + inEveryLanguage(Text::Language));

    auto* question = new QLabel(inEveryLanguage(Text::ChooseLanguage), this);
    question->setObjectName(QStringLiteral("lblQuestion"));
    question->setAlignment(Qt::AlignCenter);
    // The question stays on one line: the chooser grows to it.
    const int margin = Twips::toPixels(kMargin, this);
    const int width = std::max(Twips::toPixels(kWidth, this), question->sizeHint().width() + 2 * margin);
    setFixedWidth(width);
    question->setGeometry(margin, Twips::toPixels(120, this), width - 2 * margin, question->sizeHint().height());

    // The captions are fixed, each in its own language.
    const QString own = ownLanguageKey();
    const struct
    {
        const char* objectName;
        const char* caption;
        QString key;
    } buttons[] = {{"XPBEng", "English", kLanguageKeys[0]},
                   {"XPBGER", "Deutsch", kLanguageKeys[1]},
                   {"XPBSPA", "Español", kLanguageKeys[2]}};
    int top = kFirstButtonTop;
    for (const auto& b : buttons) {
        QPushButton* button = addButton(b.objectName, QString::fromUtf8(b.caption), b.key, top);
        button->move((width - button->width()) / 2, button->y());
        if (b.key == own) {
            button->setDefault(true);
            button->setFocus();
        }
        top += kButtonStep;
    }
}

QString LanguageDialog::askLanguage()
{
    exec();
    return Action;
}

void LanguageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // At the first start the owner is not on screen yet.
    DialogLook::centreOnScreen(this);
}

QPushButton* LanguageDialog::addButton(const char* objectName, const QString& caption, const QString& key, int topTwips)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter presses the button that has the focus.
    button->setAutoDefault(true);
    DialogLook::place(button, kMargin, topTwips, kButtonWidth, kButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, key] {
        Action = key;
        accept();
    });
    return button;
}
