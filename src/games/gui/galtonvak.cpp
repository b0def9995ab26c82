/*
 * Holds the shared life of a window around a tgalton: reading the probability, laying out and
 * drawing the picture, and opening and closing a run. A derived constructor makes Edit4 and
 * LMDSpinEdit2 and then calls voltooi(), which fills them from the model and connects them. Later
 * changes go into the model, which is rebuilt and passed to tekengalton().
 */
#include "games/gui/galtonvak.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QTimer>

#include "core/format.h"
#include "core/gui/invoermarkering.h"
#include "core/gui/maakwidget.h"
#include "core/numbers.h"
#include "core/tekenen.h"

namespace pm {

// Use kans only after a true result: 1.5 is read into it before the range check refuses it.
// Success clears an earlier mark.
bool leeskans(QLineEdit& edit, long double& kans)
{
    QString reden;
    if (!leesreeel(edit.text(), kans, reden)) {
        markeerinvoer(edit, reden);
        return false;
    }
    if (kans < 0 || kans > 1) {
        markeerinvoer(edit, QStringLiteral("The probability lies between 0 and 1"));
        return false;
    }
    markeerinvoer(edit, QString());
    return true;
}

tgaltonvenster::tgaltonvenster(const char* klasse, const QString& titel, const QString& kop, QWidget* parent)
    : tsimframe(simvenster(klasse), parent)
{
    setObjectName(QString::fromLatin1(klasse));
    setWindowTitle(titel);
    resize(900, 700);
    bitmap = maakbitmap(600, 500);
    // The model keeps drawing on this bitmap, which is declared before it and so outlives it.
    model = std::make_unique<tgalton>(&bitmap);

    hoofd = new QGridLayout(hoofdpaneel);
    hoofd->addWidget(titellabel(hoofdpaneel, kop), 0, 0, 1, 2);
}

void tgaltonvenster::voltooi(int rijen)
{
    ScrollBox1 = new QScrollArea(hoofdpaneel);
    ScrollBox1->setWidgetResizable(false);
    PaintBox3 = new tgaltonbeeldvak(bitmap, ScrollBox1);
    ScrollBox1->setWidget(PaintBox3);
    hoofd->addWidget(ScrollBox1, 1, 1, rijen, 1);
    hoofd->setColumnStretch(1, 1);

    centreerwerkbalk();
    updategalton();

    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit2Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
}

void tgaltonvenster::prepareform()
{
    prepareframe();
}

void tgaltonvenster::updategalton()
{
    // Blocked so that filling the edits doesn't set off their handlers and rebuild the board from
    // rounded text.
    const QSignalBlocker b1(LMDSpinEdit2), b2(Edit4);
    Edit4->setText(floattostr(kansvan(model->p)));
    LMDSpinEdit2->setValue(model->n);
    tekengalton();
}

void tgaltonvenster::tekengalton()
{
    // A nested call only sets the flag, and the loop below then repeats with the new view size.
    if (bezigmettekenen) {
        tekenenwacht = true;
        return;
    }
    bezigmettekenen = true;
    do {
        tekenenwacht = false;
        const QSize zicht = zichtmaat();
        model->zichtbreedte = zicht.width();
        model->zichthoogte = zicht.height();
        model->plaatsbord();
        model->tekenbord();
        PaintBox3->resize(bitmap.size());
        nagrootte();
        PaintBox3->update();
    } while (tekenenwacht);
    bezigmettekenen = false;
}

void tgaltonvenster::Edit4Change()
{
    long double v = 0;
    if (!leeskans(*Edit4, v))
        return;
    const long double p = kansvan(v);
    // Retyping the same value, such as 0.5 as 0.50, leaves the board and its counts alone.
    if (p != model->p) {
        model->p = p;
        model->bouwbord();
        tekengalton();
    }
}

void tgaltonvenster::beginrun(std::initializer_list<QWidget*> dicht)
{
    for (auto& k : model->knopen)
        k->aantal = 0;
    for (QWidget* w : dicht)
        w->setEnabled(false);
    model->actief = 1;
    lopend = true;
    bezigmettekenen = tekenenwacht = false;
}

void tgaltonvenster::eindrun(std::initializer_list<QWidget*> open)
{
    model->actief = 0;
    for (QWidget* w : open)
        w->setEnabled(true);
    lopend = false;
    Timer1->stop();
    tekengalton();
}

QWidget* tgaltonvenster::hoofdfocus()
{
    return ScrollBox1;
}

void tgaltonvenster::resizeEvent(QResizeEvent* e)
{
    tsimframe::resizeEvent(e);
    tekengalton();
}

} // namespace pm
