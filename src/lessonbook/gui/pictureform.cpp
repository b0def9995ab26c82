/*
 * Shows one picture with its sizes and lets the user replace or clear it. The window works on its
 * own copy of the place, and zet, laad and ClearClick each change that copy and then call
 * presenteer to bring the screen in line. The preview widget holds no picture itself but reads the
 * window's copy at every paint, scaled by bepaalafmetingen. Loading decodes the file completely
 * before it touches the place, so a bad file costs nothing.
 */
#include "lessonbook/gui/pictureform.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/taal.h"
#include "lessonbook/gui/startervlakken.h"
#include "platform/picture/picture.h"

namespace pm::lessonbook {

QRect bepaalafmetingen(QSize beeld, QSize paneel)
{
    const int w = beeld.width(), h = beeld.height(), wp = paneel.width(), hp = paneel.height();
    // An empty picture or panel gives an empty rectangle, which also keeps zeros out of the
    // divisions below.
    if (w <= 0 || h <= 0 || wp <= 0 || hp <= 0)
        return {};
    if (w < wp && h < hp)
        return {(wp - w) / 2, (hp - h) / 2, w, h};
    // The side that is relatively largest fills the panel. A 600 by 400 picture in a 300 by 300
    // panel compares 2 with 1.33, so it takes the full width, a height of 400 * 300 / 600 = 200,
    // and a top of 50. Multiplying in long double keeps large sizes from overflowing int.
    if (double(w) / wp > double(h) / hp) {
        const int hoog = int(roundHalfEven((long double)h * wp / w));
        return {0, (hp - hoog) / 2, wp, hoog};
    }
    const int breed = int(roundHalfEven((long double)w * hp / h));
    return {(wp - breed) / 2, 0, breed, hp};
}

bool laadplaatjebestand(const QString& bestand, tplaatje& plek)
{
    QFile f(bestand);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    const bool bitmap = QFileInfo(bestand).suffix().compare(QStringLiteral("BMP"), Qt::CaseInsensitive) == 0;
    QImage beeld;
    // Reading, format and decoding failures all leave by the same exception, so one handler gives
    // one message, and plek is still untouched at that point.
    try {
        if (!f.isOpen())
            throw PictureError(QStringLiteral("cannot be read"));
        // The extension alone is not believed: a JPEG renamed to .bmp is refused here.
        if (bitmap && sniffPictureFormat(bytes) != PictureFormat::Bmp)
            throw PictureError(QStringLiteral("is not a BMP picture"));
        beeld = bitmap ? decodePicture(bytes) : decodeJpeg(bytes);
    } catch (const PictureError& e) {
        melding(QStringLiteral("The picture ") + bestand + QStringLiteral(" cannot be loaded: ") + e.text());
        return false;
    }
    // Both fields are emptied first so that at most one is filled. The place keeps the file's own
    // bytes beside the decoded image, not a re-encoded copy.
    plek.bitmap.reset();
    plek.jpeg.reset();
    (bitmap ? plek.bitmap : plek.jpeg) = bytes;
    plek.beeld = beeld;
    return true;
}

namespace {

// Draws the picture it points to without owning it. The pointer must stay valid as long as the
// widget paints; after a change of picture, update() is enough.
class Tvoorbeeld : public QWidget {
public:
    Tvoorbeeld(const tplaatje* plaatje, QWidget* parent) : QWidget(parent), plaatje_(plaatje) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(bepaalafmetingen(plaatje_->beeld.size(), size()), plaatje_->beeld);
    }

private:
    const tplaatje* plaatje_;
};

QString maat(int n, bool bekend)
{
    return bekend ? QString::number(n) : QStringLiteral("...");
}

} // namespace

Tpictureform::Tpictureform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pictureform"));
    setWindowTitle(QStringLiteral("Picture editor"));
    auto* hoofd = new QHBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(300, 300);
    Panel1->setAutoFillBackground(true);
    auto* pl = new QVBoxLayout(Panel1);
    pl->setContentsMargins(0, 0, 0, 0);
    // The address of the member is handed over, so plaatje_ may be assigned to but never moved
    // elsewhere.
    PaintBox1 = new Tvoorbeeld(&plaatje_, Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    pl->addWidget(PaintBox1);
    hoofd->addWidget(Panel1);

    auto* rechts = new QVBoxLayout;
    OpenBtn = losknop(QStringLiteral("&Open"), this);
    ClearBtn = losknop(QStringLiteral("Clear"), this);
    rechts->addWidget(OpenBtn);
    rechts->addWidget(ClearBtn);
    // The labels come in as references to the members, so each call creates a box and also sets
    // two of Label1 to Label4.
    const auto groep = [&](const char* kop, QLabel*& breedte, QLabel*& hoogte) {
        auto* g = new QGroupBox(QString::fromLatin1(kop), this);
        auto* f = new QFormLayout(g);
        breedte = new QLabel(g);
        hoogte = new QLabel(g);
        f->addRow(QStringLiteral("Width"), breedte);
        f->addRow(QStringLiteral("Height"), hoogte);
        rechts->addWidget(g);
    };
    groep("Measures image", Label1, Label2);
    groep("Measures screen", Label3, Label4);
    rechts->addStretch(1);
    rechts->addLayout(boekokrij(this, OKBtn, CancelBtn, HelpBtn));
    hoofd->addLayout(rechts);
    connect(OpenBtn, &QPushButton::clicked, this, &Tpictureform::OpenClick);
    connect(ClearBtn, &QPushButton::clicked, this, &Tpictureform::ClearClick);
    // Comes last, since presenteer uses the drawing area and all four labels.
    presenteer();
}

void Tpictureform::zet(const tplaatje& plaatje, QSize scherm)
{
    plaatje_ = plaatje;
    scherm_ = scherm;
    presenteer();
}

void Tpictureform::OpenClick()
{
    QString naam;
    if (openbestandsdialoog(naam, QString(), QStringLiteral("*.bmp;*.jpg|*.bmp;*.jpg")))
        laad(naam);
}

bool Tpictureform::laad(const QString& bestand)
{
    if (!laadplaatjebestand(bestand, plaatje_))
        return false;
    presenteer();
    return true;
}

void Tpictureform::ClearClick()
{
    plaatje_ = tplaatje{};
    presenteer();
}

void Tpictureform::presenteer()
{
    const bool heeft = !plaatje_.beeld.isNull();
    PaintBox1->setVisible(heeft);
    Label1->setText(maat(plaatje_.beeld.width(), heeft));
    Label2->setText(maat(plaatje_.beeld.height(), heeft));
    Label3->setText(QString::number(scherm_.width()));
    Label4->setText(QString::number(scherm_.height()));
    // Needed when one picture replaces another: the area was visible already, so setVisible alone
    // would cause no repaint.
    PaintBox1->update();
}

} // namespace pm::lessonbook
