#include "output/woordform.h"

#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "core/format.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/instukken.h"
#include "platform/office/spreadsheetreader.h"
#include "platform/richtext/rtfreader.h"

namespace pm {

std::unique_ptr<TwoordForm> woordform;
bool wordtoegestaan = true;
OfficeWorkbook* rekenblad = nullptr;
bool excelonderbreken = false;

namespace {
tonderbreekvenster& onderbreekvenster()
{
    static tonderbreekvenster v;
    return v;
}

void toononderbreekvenster(bool zichtbaar)
{
    if (onderbreekvenster())
        onderbreekvenster()(zichtbaar);
}
} // namespace

tonderbreekvenster zetonderbreekvenster(tonderbreekvenster venster)
{
    return std::exchange(onderbreekvenster(), std::move(venster));
}

TwoordForm::TwoordForm()
{
    FormCreate();
}

// The workbook rekenblad points into goes with the export.
TwoordForm::~TwoordForm()
{
    rekenblad = nullptr;
}

void TwoordForm::FormCreate()
{
    rekenblad = nullptr;
}

OfficeExport& TwoordForm::export_()
{
    if (!uitvoer_)
        uitvoer_ = std::make_unique<OfficeExport>(
            bestandenmap, QStringLiteral("Pellimor output "),
            [](const QString& tekst) { melding(tekst, QString(), mtWarning, mbOK); }, opener);
    return *uitvoer_;
}

bool TwoordForm::launchword()
{
    export_();
    verbonden = true;
    return true;
}

bool TwoordForm::endkey()
{
    if (!verbonden)
        return launchword();
    return true;
}

bool TwoordForm::plaatjenaarword(const QImage& plaatje)
{
    return endkey() && export_().appendPicture(plaatje);
}

bool TwoordForm::lijstnaarword(const QStringList& lijst)
{
    return endkey() && export_().appendLines(lijst);
}

bool TwoordForm::voeg(const OfficeTable& tabel, const QString& titel)
{
    return endkey() && export_().appendTable(tabel, titel);
}

bool TwoordForm::clipboardnaarword()
{
    if (!endkey())
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data) {
        for (const QString& soort : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
            if (!data->hasFormat(soort))
                continue;
            QTextDocument doc;
            if (readRtf(data->data(soort), doc).ok)
                return export_().appendRichText(QTextDocumentFragment(&doc));
        }
        if (data->hasHtml())
            return export_().appendRichText(QTextDocumentFragment::fromHtml(data->html()));
        if (data->hasImage()) {
            const QImage beeld = qvariant_cast<QImage>(data->imageData());
            if (!beeld.isNull())
                return export_().appendPicture(beeld);
        }
    }
    return export_().appendRichText(QTextDocumentFragment::fromPlainText(data ? data->text() : QString()));
}

void TwoordForm::startexcel()
{
    rekenblad = &export_().startSheet();
}

namespace {
// The value as a spreadsheet takes it: numbers at full precision with a point, whatever the
// separators of the run; everything else as the data window shows it.
QString celtekst(const tsetup& D, const tvariabele& v, const tpersoon& p)
{
    const bool getal = v.soort == soortNumber || (v.soort == soortInteger && !v.heeftlabels());
    if (getal) {
        tgegrecord w;
        D.geefwaarde(v, &p, w);
        if (v.soort == soortInteger)
            return w.intwaarde == ontbrekendint ? QString() : QString::number(w.intwaarde);
        if (w.reeelwaarde == ontbrekendreeel)
            return QString();
        QString t = floattostr(w.reeelwaarde);
        if (decimaalteken != QChar('.'))
            t.replace(decimaalteken, QChar('.'));
        return t;
    }
    QString tekst;
    bool numeriek = false, vast = false;
    D.geeftekst(&v, p, tekst, numeriek, vast);
    return tekst;
}
} // namespace

void TwoordForm::naarnieuwsheet(tsetup& D)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        startexcel();
        vulsheet(D);
    } catch (const std::exception& e) {
        QGuiApplication::restoreOverrideCursor();
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
}

void TwoordForm::vulsheet(tsetup& D)
{
    if (!rekenblad)
        startexcel();
    OfficeWorkbook& blad = *rekenblad;
    excelonderbreken = false;
    toononderbreekvenster(true);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool onderbroken = false;
    try {
        const tvarlist& vars = D.variabelen();
        for (int i = 0; i < vars.Count(); ++i)
            blad.setCellText(1, i + 1, vars[i].naam);
        QElapsedTimer klok;
        const tppnlist& personen = D.personen();
        // The rows of vulsheetinterval ms a piece; the interrupt button is seen between them.
        int j = 0;
        loopinstukken([&] {
            if (j > 0 && excelonderbreken) {
                onderbroken = true;
                return false;
            }
            klok.start();
            while (j < personen.Count()) {
                for (int i = 0; i < vars.Count(); ++i)
                    blad.setCellText(j + 2, i + 1, celtekst(D, vars[i], personen[j]));
                ++j;
                if (klok.elapsed() >= vulsheetinterval)
                    return true;
            }
            return false;
        });
    } catch (const std::exception& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
    }
    export_().finishSheet();
    QGuiApplication::restoreOverrideCursor();
    toononderbreekvenster(false);
    if (onderbroken)
        melding(QStringLiteral("Transfer to Excel interrupted"), QString(), mtInformation, mbOK);
}

void TwoordForm::openexcelfile(const QString& bestandsnaam, int& kolommen, QStringList& lijst)
{
    pm::openexcelfile(bestandsnaam, kolommen, lijst);
}

} // namespace pm
