/*
 * Fills a small dialog with either the error-margin formula or one plain paragraph, and paints
 * hats above marked letters. Text inserted in style 2 carries a private character property. At
 * each paint the viewer searches the document for that property and draws two lines over the
 * fragments it finds, so the hat is never part of the text and tekst() returns a bare "p".
 * toonformule and toontekst both clear the document first, so the last call decides what is shown.
 */
#include "resampling/gui/sample_toonrekenwijze.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/format.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {

// The text styles: 0 "Normal text", 1 "wortel", 2 "pdakje".
QTextCharFormat stijl(int nummer)
{
    QTextCharFormat f;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    if (nummer == 1)
        font.setBold(true);
    f.setFont(font);
    f.setForeground(Qt::black);
    // The key lies in the range from 0x100000 that Qt leaves to applications, so it can't collide
    // with a built-in format property.
    if (nummer == 2)
        f.setProperty(tsamplebelgrekenviewer::pdakjeeigenschap, true);
    return f;
}

} // namespace

tsamplebelgrekenviewer::tsamplebelgrekenviewer(QWidget* parent) : RichTextViewer(parent) {}

std::vector<QRect> tsamplebelgrekenviewer::pdakjevakken() const
{
    std::vector<QRect> uit;
    const QTextDocument* d = document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.length() == 0 || !f.charFormat().boolProperty(pdakjeeigenschap))
                continue;
            // QTextCursor takes a non-const document; the cursor is moved here but never edits.
            QTextCursor c(const_cast<QTextDocument*>(d));
            c.setPosition(f.position());
            const QRect begin = cursorRect(c);
            c.setPosition(f.position() + f.length());
            const QRect eind = cursorRect(c);
            // The width is the distance between the cursor before and after the fragment, 9 for 40
            // to 49. If the fragment ends on a later line the difference can be negative, hence
            // the minimum of 1.
            uit.emplace_back(begin.left(), begin.top(), std::max(1, eind.left() - begin.left()), begin.height());
        }
    }
    return uit;
}

void tsamplebelgrekenviewer::paintEvent(QPaintEvent* event)
{
    RichTextViewer::paintEvent(event);
    QPainter p(viewport());
    p.setPen(Qt::black);
    for (const QRect& r : pdakjevakken()) {
        // With left 40, top 10, width 8 and height 18 the strokes run from (40,13) up to (44,10)
        // and down to (48,13).
        const QPoint a(r.left(), r.top() + r.height() / 6);
        const QPoint top(r.left() + r.width() / 2, r.top());
        const QPoint b(r.left() + r.width(), r.top() + r.height() / 6);
        p.drawLine(a, top);
        p.drawLine(top, b);
    }
}

Tsample_toonrekenwijzeform::Tsample_toonrekenwijzeform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sample_toonrekenwijzeform"));
    resize(356, 299);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    RichViewEdit1 = new tsamplebelgrekenviewer(this);
    RichViewEdit1->setObjectName(QStringLiteral("RichViewEdit1"));
    RichViewEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addWidget(RichViewEdit1);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(356 / 2, 299 / 2));
}

void Tsample_toonrekenwijzeform::toonformule(long double z)
{
    QTextDocument* d = RichViewEdit1->document();
    d->clear();
    QTextCursor c(d);
    c.setCharFormat(stijl(0));
    c.insertText(QStringLiteral("The error margin is calculated for each sample with the formula "), stijl(0));
    c.insertBlock();
    c.insertBlock();
    QTextBlockFormat midden;
    midden.setAlignment(Qt::AlignHCenter);
    // Centring applies to the block holding the cursor, so the sentence above keeps its own
    // alignment.
    c.setBlockFormat(midden);
    c.insertText(format(QStringLiteral("%.2f *"), {z}), stijl(0));
    c.insertText(symbolToUnicode(QStringLiteral("\u00D6")), stijl(1));
    c.insertText(QStringLiteral(" ( "), stijl(0));
    c.insertText(QStringLiteral("p"), stijl(2));
    c.insertText(QStringLiteral(" * ( 1 - "), stijl(0));
    c.insertText(QStringLiteral("p"), stijl(2));
    c.insertText(QStringLiteral(" ) /  n)"), stijl(0));
}

void Tsample_toonrekenwijzeform::toontekst(const QString& tekst)
{
    QTextDocument* d = RichViewEdit1->document();
    d->clear();
    QTextCursor c(d);
    c.insertText(tekst, stijl(0));
}

QString Tsample_toonrekenwijzeform::tekst() const
{
    return RichViewEdit1->document()->toPlainText();
}

} // namespace pm
