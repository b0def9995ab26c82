/*
 * Edits the lines of information kept with a data set. toonbestandsinfo loads them into the memo,
 * runs the dialog and writes them back only after OK and only when they differ, so looking at them
 * doesn't mark the data set as changed.
 */
#include "datawindow/gui/uitlegform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"

namespace pm {

Tuitlegform::Tuitlegform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("uitlegform"));
    setWindowTitle(QStringLiteral("Info about file"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, one row on the screen is one stored line.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn1 = new QPushButton(QStringLiteral("Default"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(100); });
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Memo1, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(BitBtn1);
    onder->addStretch();
    onder->addWidget(OKBtn);
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    hoofd->addLayout(onder);
    resize(460, 340);
}

// The template is added after the text already there, so nothing typed is lost; a second click
// adds it a second time.
void Tuitlegform::BitBtn1Click()
{
    static const char* sjabloon[] = {
        "Name file: ...........",
        "Subject: ..............",
        "Source:.................",
        "Rights holder of the data: ...........",
        "Description:",
        ".................",
        ".................",
        "Number of records:  ..",
        "Variables:",
        "1    name; description",
        "2.....................................",
    };
    for (const char* regel : sjabloon)
        Memo1->appendPlainText(QString::fromLatin1(regel));
}

QStringList Tuitlegform::regels() const
{
    const QString tekst = Memo1->toPlainText();
    // Splitting an empty text would give a list of one empty line. That differs from an empty
    // list, so OK on an untouched empty memo would count as a change.
    if (tekst.isEmpty())
        return {};
    return tekst.split(QLatin1Char('\n'));
}

int toonbestandsinfo(tsetup& set, QWidget* parent)
{
    Tuitlegform f(parent);
    // Each line becomes a paragraph, and regels splits on the line breaks between them: the lines
    // a and b become a text of two lines and come back as the same list.
    for (const QString& regel : set.informatie)
        f.Memo1->appendPlainText(regel);
    const int r = f.exec();
    if (r == mrOk && f.regels() != set.informatie) {
        set.informatie = f.regels();
        set.gewijzigd = 1;
    }
    return r;
}

} // namespace pm
