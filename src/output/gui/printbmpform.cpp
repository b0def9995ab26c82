/*
 * Shows a picture on a preview of a printer page, lets the mouse move and size it there, and sends
 * it to the printer, a file, the clipboard or the Word document. Mouse events reach Tbeeldvlak,
 * which tells hovering from dragging and passes them to the form; a drag changes only the outline
 * in sleep, and the drop commits it to geometrie and plaats and redraws the cached pixmap. A
 * change of printer, orientation or window size goes through calculateform, which measures, places
 * and draws in that order. beeldbron and bron must be set before showing, since activation and
 * resizing copy bron into geometrie.
 */
#include "output/gui/printbmpform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/drukker.h"
#include "output/woordform.h"
#include "platform/picture/picture.h"

namespace pm {

Tprintbmpform* printbmpform = nullptr;

namespace {
tuitvoerbeeldtoner& beeldtoner()
{
    // A static inside the function is built on the first call, so a toner can be installed without
    // depending on the initialisation order of globals.
    static tuitvoerbeeldtoner t;
    return t;
}
} // namespace

tuitvoerbeeldtoner zetuitvoerbeeldtoner(tuitvoerbeeldtoner toner)
{
    // Handing back the previous toner lets the caller reinstall it afterwards.
    return std::exchange(beeldtoner(), std::move(toner));
}

void toonuitvoerbeeld(const QImage& beeld)
{
    Tprintbmpform venster;
    venster.beeldbron = beeld;
    // The source rectangle is inclusive: a picture of 100 by 50 gives {0, 0, 99, 49}.
    venster.bron = {0, 0, beeld.width() - 1, beeld.height() - 1};
    venster.middenhandvatten = true;
    if (beeldtoner())
        beeldtoner()(venster);
    else
        venster.exec();
}

void toonvensterbeeld(QWidget& venster, QWidget* verborgen, const tuitvoerbeeldtoner& toner)
{
    if (verborgen)
        verborgen->hide();
    // Hiding a widget only schedules a new layout. Activating it here moves the remaining widgets
    // at once, so the picture has no gap where the hidden one was.
    if (venster.layout())
        venster.layout()->activate();
    // One pixel more than the window each way; the render does not reach the last column and row,
    // which keep the white of the fill.
    QImage kopie(venster.width() + 1, venster.height() + 1, QImage::Format_RGB32);
    kopie.fill(Qt::white);
    venster.render(&kopie);
    // Stays empty when the run's window is used; otherwise it frees the temporary window on
    // return.
    std::unique_ptr<Tprintbmpform> eigen;
    Tprintbmpform* beeldvenster = printbmpform;
    if (!beeldvenster) {
        eigen = std::make_unique<Tprintbmpform>(&venster);
        beeldvenster = eigen.get();
    }
    beeldvenster->beeldbron = kopie;
    beeldvenster->bron = {0, 0, kopie.width() - 1, kopie.height() - 1};
    beeldvenster->middenhandvatten = true;
    // Only the toner passed in counts here; the one installed with zetuitvoerbeeldtoner is not
    // consulted.
    if (toner)
        toner(*beeldvenster);
    else
        beeldvenster->exec();
    if (verborgen)
        verborgen->show();
}

namespace {
QRect qrect(const trect& r)
{
    // Here right and bottom are exclusive, while this QRect constructor takes inclusive corners:
    // left 10 and right 20 become pixels 10 to 19. Rectangles such as printbron, whose edges are
    // inclusive, must not go through this function.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

QToolButton* knop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& hint)
{
    auto* b = new QToolButton(ouder);
    b->setIcon(ouder->style()->standardIcon(plaatje));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}
} // namespace

Tbeeldvlak::Tbeeldvlak(Tprintbmpform* venster) : QWidget(venster), venster_(venster)
{
    // Without tracking, moves arrive only while a button is down and the cursor could not change
    // over the handles.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tbeeldvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The opaque-paint attribute leaves the background to this handler, so the whole area is
    // filled before the pixmap, which need not cover it.
    p.fillRect(rect(), palette().window());
    p.drawPixmap(0, 0, venster_->voorbeeld_);
    if (venster_->sleep.heeftomtrek()) {
        // The outline of a drag goes over the cached preview.
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(qrect(venster_->sleep.omtrek));
    }
}

void Tbeeldvlak::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    venster_->PaintBox1MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
}

void Tbeeldvlak::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (!venster_->ingedrukt_) {
        venster_->PaintBox1MouseMove(pt.x(), pt.y());
        return;
    }
    // A press becomes a drag only after the platform's drag distance. With a distance of 10,
    // moving from (50, 50) to (56, 54) is enough, as 6 + 4 = 10. Once set, slepend_ holds until
    // the release, even if the mouse returns to its start.
    if (!venster_->slepend_ && (pt - venster_->drukpunt_).manhattanLength() >= QApplication::startDragDistance())
        venster_->slepend_ = true;
    if (venster_->slepend_)
        venster_->PaintBox1DragOver(pt.x(), pt.y());
}

void Tbeeldvlak::mouseReleaseEvent(QMouseEvent* e)
{
    // A press that hit nothing draggable never set ingedrukt_, so its release is ignored here.
    if (e->button() != Qt::LeftButton || !venster_->ingedrukt_)
        return;
    const bool slepend = venster_->slepend_;
    venster_->ingedrukt_ = false;
    venster_->slepend_ = false;
    // A click without a drag drops the prepared sleep, so it leaves the placement alone.
    if (slepend)
        venster_->PaintBox1DragDrop();
    else
        venster_->sleep = {};
}

Tprintbmpform::Tprintbmpform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Output"));
    setProperty("helpcontext", 820);
    Panel2 = new QWidget(this);
    auto* balk = new QHBoxLayout(Panel2);
    balk->setContentsMargins(4, 4, 4, 4);
    Portrait = new QRadioButton(QStringLiteral("Portrait"), Panel2);
    Landscape = new QRadioButton(QStringLiteral("Landscape"), Panel2);
    Orientation = new QButtonGroup(this);
    // The ids 0 and 1 are what OrientationClick receives.
    Orientation->addButton(Portrait, 0);
    Orientation->addButton(Landscape, 1);
    OKBtn = new QPushButton(QStringLiteral("Print"), Panel2);
    // In a dialog an auto-default button can be triggered by Enter; switching that off keeps a
    // stray Enter from printing.
    OKBtn->setAutoDefault(false);
    bewaarbutton = new QPushButton(QStringLiteral("File"), Panel2);
    bewaarbutton->setAutoDefault(false);
    BitBtn3 = knop(Panel2, QStyle::SP_FileDialogDetailedView, QStringLiteral("Clipboard"));
    BitBtn7 = knop(Panel2, QStyle::SP_FileIcon, QStringLiteral("Word"));
    printersetup = knop(Panel2, QStyle::SP_FileDialogInfoView, QStringLiteral("Printer instellen"));
    helpbtn = knop(Panel2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    BitBtn6 = knop(Panel2, QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    balk->addWidget(Portrait);
    balk->addWidget(Landscape);
    balk->addSpacing(8);
    for (QWidget* w :
         std::initializer_list<QWidget*>{OKBtn, bewaarbutton, BitBtn3, BitBtn7, printersetup, helpbtn, BitBtn6})
        balk->addWidget(w);
    balk->addStretch();
    PaintBox1 = new Tbeeldvlak(this);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(0, 0, 0, 0);
    geheel->setSpacing(0);
    geheel->addWidget(Panel2);
    geheel->addWidget(PaintBox1, 1);

    connect(OKBtn, &QPushButton::clicked, this, &Tprintbmpform::OKBtnClick);
    connect(bewaarbutton, &QPushButton::clicked, this, &Tprintbmpform::bewaarbuttonClick);
    connect(BitBtn3, &QToolButton::clicked, this, &Tprintbmpform::BitBtn3Click);
    connect(BitBtn7, &QToolButton::clicked, this, &Tprintbmpform::BitBtn2Click);
    connect(printersetup, &QToolButton::clicked, this, &Tprintbmpform::printersetupClick);
    connect(helpbtn, &QToolButton::clicked, this, [] { toonhulp(820); });
    connect(BitBtn6, &QToolButton::clicked, this, &QDialog::reject);
    // idClicked follows user clicks only, so the setChecked in FormActivate does not write the
    // orientation back to the printer.
    connect(Orientation, &QButtonGroup::idClicked, this, &Tprintbmpform::OrientationClick);
    resize(560, 640);
}

void Tprintbmpform::setVisible(bool visible)
{
    // Kept above all other windows while shown; a flag set before showing moves nothing.
    if (visible && !(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QDialog::setVisible(visible);
}

void Tprintbmpform::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event comes both on gaining and on losing activation; only gaining it refreshes the
    // form.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tprintbmpform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    zetrect();
    calculateform();
}

void Tprintbmpform::FormActivate()
{
    if (const QScreen* s = screen())
        geometrie.handvatmaat = std::max(1, static_cast<int>(s->logicalDotsPerInchX()) / 10);
    // Reset on every activation, also when the user returns from another window; the other fields
    // of plaats are not touched here.
    plaats.factor = 1;
    const bool liggend = runprinter().pageLayout().orientation() == QPageLayout::Landscape;
    (liggend ? Landscape : Portrait)->setChecked(true);
    zetrect();
    calculateform();
}

void Tprintbmpform::zetrect()
{
    // Must precede drawing and printing, which both cut their part of the picture from printbron.
    geometrie.printbron = bron;
}

void Tprintbmpform::meetprinter()
{
    QPrinter& pr = runprinter();
    // The pm:: is needed, because the member of the same name hides the free function. The printer
    // is read anew each time, as its resolution and page size can change between calls.
    pm::meetprinter(geometrie, pr.logicalDpiX(), pr.logicalDpiY(), pr.width(), pr.height());
}

void Tprintbmpform::calculateform()
{
    meetprinter();
    pm::calculateform(geometrie, plaats, width(), height(), Panel2->sizeHint().height());
    tekenvoorbeeld();
}

void Tprintbmpform::tekenvoorbeeld()
{
    // Before the first layout the widget may have no size, and a painter cannot work on an empty
    // pixmap.
    const QSize maat = PaintBox1->size().expandedTo(QSize(1, 1));
    voorbeeld_ = QPixmap(maat);
    voorbeeld_.fill(palette().color(QPalette::Window));
    QPainter p(&voorbeeld_);
    const tbeeldgeometrie& g = geometrie;
    p.fillRect(qrect(g.pagina), Qt::white);
    if (!beeldbron.isNull()) {
        const trect& b = g.printbron;
        // printbron is inclusive, so its corners go straight into QRect: {0, 0, 99, 49} copies 100
        // by 50 pixels. Passing it through qrect would lose the last column and row.
        const QImage deel = beeldbron.copy(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(qrect(g.beeld), deel);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(qrect(g.grijprand));
    const int m = g.handvatmaat;
    const trect& r = g.grijprand;
    // Corner handles lie inside the outline: with right at 200 and m at 9, the right one covers
    // pixels 191 to 199.
    auto handvat = [&](int x, int y) { p.fillRect(QRect(x, y, m, m), Qt::black); };
    handvat(r.left, r.top);
    handvat(r.right - m, r.top);
    handvat(r.left, r.bottom - m);
    handvat(r.right - m, r.bottom - m);
    if (middenhandvatten) {
        handvat(r.left, g.middeny);
        handvat(r.right - m, g.middeny);
        handvat(g.middenx, r.top);
        handvat(g.middenx, r.bottom - m);
    }
    p.end();
    PaintBox1->update();
}

void Tprintbmpform::PaintBox1MouseMove(int x, int y)
{
    const int m = geometrie.handvatmaat;
    const trect& r = geometrie.grijprand;
    // Near means less than one handle size to either side of the line, so 8 pixels away still
    // counts with a handle of 9.
    auto dicht = [m](int a, int b) { return std::abs(a - b) < m; };
    if (dicht(x, r.left)) {
        if (dicht(y, r.top))
            PaintBox1->setCursor(Qt::SizeFDiagCursor);
        else if (dicht(y, r.bottom))
            PaintBox1->setCursor(Qt::SizeBDiagCursor);
        else if (middenhandvatten && dicht(y, geometrie.middeny))
            PaintBox1->setCursor(Qt::SizeHorCursor);
        else
            PaintBox1->unsetCursor();
    } else if (dicht(x, r.right)) {
        if (dicht(y, r.top))
            PaintBox1->setCursor(Qt::SizeBDiagCursor);
        else if (dicht(y, r.bottom))
            PaintBox1->setCursor(Qt::SizeFDiagCursor);
        else if (middenhandvatten && dicht(y, geometrie.middeny))
            PaintBox1->setCursor(Qt::SizeHorCursor);
        else if (middenhandvatten)
            PaintBox1->unsetCursor();
    } else if (middenhandvatten && dicht(x, geometrie.middenx)) {
        if (dicht(y, r.top) || dicht(y, r.bottom))
            PaintBox1->setCursor(Qt::SizeVerCursor);
        else
            PaintBox1->unsetCursor();
    } else {
        PaintBox1->unsetCursor();
    }
}

void Tprintbmpform::PaintBox1MouseDown(int x, int y)
{
    sleep = sleepbijdruk(geometrie, middenhandvatten, x, y);
    // Leaving ingedrukt_ false makes later moves count as hovering and the release do nothing.
    if (sleep.soort == sleepgeen)
        return;
    ingedrukt_ = true;
    slepend_ = false;
    drukpunt_ = QPoint(x, y);
}

void Tprintbmpform::PaintBox1DragOver(int x, int y)
{
    // Without a result the previous outline simply stays.
    if (const std::optional<trect> r = sleepomtrek(geometrie, sleep, x, y))
        tekenrect(*r);
}

void Tprintbmpform::tekenrect(const trect& nieuw)
{
    sleep.omtrek = nieuw;
    PaintBox1->update();
}

void Tprintbmpform::PaintBox1DragDrop()
{
    // The drop needs the outline in sleep, so sleep is cleared only afterwards; the redraw then
    // shows the picture at its new place.
    sleeplos(geometrie, plaats, sleep);
    sleep = {};
    tekenvoorbeeld();
}

void Tprintbmpform::OKBtnClick()
{
    if (!printentoegestaan())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrinter& pr = runprinter();
    // Measured again just before printing, so that the destination is computed from the printer's
    // present settings.
    meetprinter();
    QPainter p;
    if (!p.begin(&pr)) {
        // The override cursor holds for the whole application, so each way out restores it, here
        // before the message appears.
        QApplication::restoreOverrideCursor();
        melding(QStringLiteral("The printer could not be started."), QString(), mtError, mbOK);
        return;
    }
    const trect& b = geometrie.printbron;
    const QImage kopie =
        beeldbron.copy(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom))).convertToFormat(QImage::Format_RGB888);
    const trect R = doelrechthoek(geometrie, plaats);
    // The destination is inclusive as well: left 100 and right 299 make a width of 200.
    p.drawImage(QRect(R.left, R.top, R.right - R.left + 1, R.bottom - R.top + 1), kopie);
    const bool gelukt = p.end();
    QApplication::restoreOverrideCursor();
    // Ending the painter can fail too; the window then stays open, as accept is reached only after
    // success.
    if (!gelukt) {
        melding(QStringLiteral("The picture could not be printed."), QString(), mtError, mbOK);
        return;
    }
    accept();
}

void Tprintbmpform::bewaarbuttonClick()
{
    // The window is kept on top of others, so it is lowered to keep it from covering the file
    // dialog, and raised again whether or not a name was chosen.
    lower();
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::bewaren;
    vraag.filter = QStringLiteral("BMP files (*.BMP)|*.BMP|JPEG files (*.JPG)|*.JPG");
    vraag.standaardextensie = QStringLiteral("BMP");
    // Goes in as the starting folder and comes back as the chosen file name.
    QString naam = bestandenmap;
    if (!bestandsdialoog(vraag, naam)) {
        raise();
        return;
    }
    raise();
    // Filters count from 1, so 2 is the JPEG entry.
    const bool jpeg = vraag.filterindex == 2;
    const QFileInfo info(naam);
    // The chosen filter decides the extension, not the typed one: foto.png with the BMP filter
    // becomes foto.BMP, and foto gives the same.
    const QString stam = info.suffix().isEmpty() ? naam : naam.left(naam.size() - info.suffix().size() - 1);
    naam = stam + (jpeg ? QStringLiteral(".JPG") : QStringLiteral(".BMP"));
    // Checked on the final name, which may differ from the one chosen in the dialog. Any answer
    // but yes leaves the window open.
    if (QFileInfo::exists(naam) &&
        melding(QStringLiteral("The file %1 already exists. Replace it?").arg(QDir::toNativeSeparators(naam)),
                QString(), mtConfirmation, mbYesNo) != mrYes)
        return;
    try {
        savePicture(jpeg ? beeldbron.convertToFormat(QImage::Format_RGB888) : beeldbron, naam, 90);
    } catch (const PictureError& e) {
        melding(e.text(), QString(), mtError, mbOK);
        return;
    }
    accept();
}

void Tprintbmpform::BitBtn3Click()
{
    QClipboard* bord = QGuiApplication::clipboard();
    bord->setImage(beeldbron);
    // Setting the clipboard reports no failure, so the image is read back; an empty result counts
    // as an error only when there was a picture to put there.
    if (bord->image().isNull() && !beeldbron.isNull()) {
        melding(QStringLiteral("The picture could not be put on the clipboard."), QString(), mtError, mbOK);
        return;
    }
    accept();
}

void Tprintbmpform::BitBtn2Click()
{
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    // A failed write has been told; the window stays for another try.
    if (woordform->plaatjenaarword(beeldbron))
        accept();
}

void Tprintbmpform::printersetupClick()
{
    printerinstellingdialoog();
    // The dialog may have changed the printer or its page, so the preview is measured and drawn
    // again.
    calculateform();
}

void Tprintbmpform::OrientationClick(int item)
{
    // The orientation is set on the run's printer itself, so it remains after this window closes.
    runprinter().setPageOrientation(item == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    calculateform();
}

} // namespace pm
