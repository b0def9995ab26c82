/*
 * Builds the registry of control classes for a page and implements the button that carries its own
 * sound. paginaklassen copies standard classes under other names, extends some of them with extra
 * values, and ties TWavButton to the registry through laad and waarden. The button keeps a label
 * text and the sound bytes, and a loading flag decides whether a file name is read from disk or
 * merely recorded.
 */
#include "output/gui/antwoordcontrols.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "platform/sound/soundplayer.h"

namespace pm {

namespace {

const QString kHint = QStringLiteral("hint");

// A class of the layer under another name, with extra work after its own.
RichControlClass afgeleid(const RichControlRegistry& standaard, const char* naam)
{
    const RichControlClass* c = standaard.find(QString::fromLatin1(naam));
    // An unknown name gives an empty class instead of a null pointer.
    return c ? *c : RichControlClass{};
}

} // namespace

TWavButton::TWavButton(QWidget* parent) : QPushButton(parent), speler_(new SoundPlayer(this))
{
    connect(this, &QPushButton::clicked, this, &TWavButton::Click);
    // Click disables the button while the sound plays; this makes it usable again.
    connect(speler_, &SoundPlayer::finished, this, [this] { setEnabled(true); });
}

void TWavButton::setFileName(const QString& naam)
{
    if (laden_) {
        filename_ = naam;
        return;
    }
    if (naam.isEmpty()) {
        geluid_.clear();
        filename_.clear();
        return;
    }
    // The button's own labels, such as "<Loaded: bell.wav>", come back through this method and
    // must not be opened as paths.
    if (naam.startsWith(QLatin1Char('<')))
        return;
    QFile f(naam);
    const QString kort = QFileInfo(naam).fileName();
    if (f.open(QIODevice::ReadOnly)) {
        geluid_ = f.readAll();
        filename_ = QStringLiteral("<Loaded: ") + kort + QStringLiteral(">");
    } else {
        filename_ = QStringLiteral("<Failed: ") + kort + QStringLiteral(">");
    }
}

void TWavButton::laad(const RichProperties& p)
{
    // Must be set before setFileName, or opening a document would read the file that its text
    // names.
    laden_ = true;
    setText(p.value(QStringLiteral("caption")));
    setFileName(p.value(QStringLiteral("filename")));
    // Clears the sound of an earlier load, which would otherwise stay when the new properties hold
    // no music.
    geluid_.clear();
    if (p.contains(QStringLiteral("music"))) {
        // Decoding stops at the first error, so damaged text gives no sound at all instead of part
        // of one.
        auto r = QByteArray::fromBase64Encoding(p.value(QStringLiteral("music")).toLatin1(),
                                                QByteArray::AbortOnBase64DecodingErrors);
        if (r)
            geluid_ = std::move(r.decoded);
    }
    laden_ = false;
}

RichProperties TWavButton::waarden() const
{
    RichProperties p{{QStringLiteral("filename"), filename_}};
    // An empty sound is left out, and laad reads a missing entry as no sound, so the two agree.
    if (!geluid_.isEmpty())
        p.insert(QStringLiteral("music"), QString::fromLatin1(geluid_.toBase64()));
    return p;
}

void TWavButton::Click()
{
    if (geluid_.isEmpty())
        return;
    // Played without waiting for its end, so no window freezes meanwhile.
    setEnabled(false);
    // Disabling comes before the start, so a quick finished signal is not undone. A start that
    // fails enables the button again here.
    if (!speler_->playWav(geluid_))
        setEnabled(true);
}

RichControlRegistry paginaklassen()
{
    const RichControlRegistry standaard = RichControlRegistry::withStandardClasses();
    RichControlRegistry r = standaard;
    r.registerClass(QStringLiteral("TLMDRadioButton"), afgeleid(standaard, "TRadioButton"));
    r.registerClass(QStringLiteral("TLMDCheckBox"), afgeleid(standaard, "TCheckBox"));
    r.registerClass(QStringLiteral("TBitBtn"), afgeleid(standaard, "TButton"));
    r.registerClass(QStringLiteral("TMyComboBox"), afgeleid(standaard, "TComboBox"));

    RichControlClass edit = afgeleid(standaard, "TEdit");
    // The capture copies the standard function before edit.load is replaced; calling edit.load
    // itself would lose that behaviour.
    edit.load = [laad = edit.load](QWidget* w, const RichProperties& p) {
        laad(w, p);
        w->setProperty("hint", p.value(kHint));
    };
    edit.values = [waarden = edit.values](const QWidget* w) {
        RichProperties p = waarden(w);
        p.insert(kHint, w->property("hint").toString());
        return p;
    };
    // Takes the place of the standard TEdit in r; standaard keeps the plain one.
    r.registerClass(QStringLiteral("TEdit"), edit);

    RichControlClass label = afgeleid(standaard, "TLabel");
    label.values = [](const QWidget* w) {
        return RichProperties{{QStringLiteral("caption"), static_cast<const QLabel*>(w)->text()}};
    };
    r.registerClass(QStringLiteral("TLMDSimpleLabel"), label);

    RichControlClass wav;
    wav.create = [](QWidget* parent) -> QWidget* { return new TWavButton(parent); };
    wav.load = [](QWidget* w, const RichProperties& p) { static_cast<TWavButton*>(w)->laad(p); };
    wav.values = [](const QWidget* w) { return static_cast<const TWavButton*>(w)->waarden(); };
    wav.watch = [](QWidget* w, std::function<void()> f) {
        // The widget is also the context object, so the connection ends with it.
        QObject::connect(static_cast<TWavButton*>(w), &QPushButton::clicked, w, f);
    };
    r.registerClass(QStringLiteral("TWavButton"), wav);
    return r;
}

} // namespace pm
