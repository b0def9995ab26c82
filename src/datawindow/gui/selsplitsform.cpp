/*
 * Compiles the condition in the edit each time its text changes, and on OK uses the compiled form
 * to filter the data set. The compiled condition exists only while the text is a valid, non-empty
 * condition and a data set is known. ComboBox2Change makes it and switches the OK button
 * accordingly; done passes it to the filter before the dialog closes. The formula buttons and
 * their grid come from the base class, which gets its table of button names and numbers from here.
 */
#include "datawindow/gui/selsplitsform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/formuleberekening.h"
#include "maths/formuleparser.h"

namespace pm {

QPointer<Tselsplitsform> selsplitsform;

// The form is a child of the given owner and is deleted with it; the QPointer then turns null, so
// users of selsplitsform have to test it.
void maakselsplitsform(QWidget* eigenaar)
{
    selsplitsform = new Tselsplitsform(eigenaar);
}

namespace {

const Tformulebouwer::tonderdelen onderdelen = {
    {"Button3", "Button6", "Button12", "Button16", "Button17", "Button2", "Button1", "Button14", "Button15",
     "Button18"},
    {"Button33", "Button34", "Button36", "Button35", "Button37", "Button42", "Button43", "Button4"},
    {{"SpeedButton1", 100},
     {"SpeedButton2", 101},
     {"SpeedButton3", 102},
     {"SpeedButton4", 103},
     {"SpeedButton5", 106},
     {"SpeedButton6", 107},
     {"SpeedButton7", 108},
     {"SpeedButton8", 109},
     {"SpeedButton9", 110},
     {"SpeedButton10", 111},
     {"SpeedButton11", 112},
     {"SpeedButton12", 113},
     {"SpeedButton13", 114},
     {"SpeedButton15", 115},
     {"SpeedButton16", 106}},
    "LMDButton2",
};

} // namespace

Tselsplitsform::Tselsplitsform(QWidget* parent) : Tformulebouwer(onderdelen, parent)
{
    setObjectName(QStringLiteral("selsplitsform"));
    setWindowTitle(QStringLiteral("Filter with formula"));
    combobox2->setMaxLength(maxvoorwaardelengte);
    connect(combobox2, &QLineEdit::textChanged, this, [this] { ComboBox2Change(); });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    button13 = new QPushButton(QStringLiteral("Remove present\nselection"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    button13->setObjectName(QStringLiteral("button13"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(505); });
    connect(button13, &QPushButton::clicked, this, [this] { Button13Click(); });

    auto* hoofd = new QVBoxLayout(this);
    auto* regel = new QHBoxLayout;
    auto* label3 = new QLabel(QStringLiteral("Formula"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    regel->addWidget(label3);
    regel->addWidget(combobox2, 1);
    regel->addWidget(BitBtn1);
    hoofd->addLayout(regel);
    hoofd->addLayout(knoppenraster());
    auto* onder = new QHBoxLayout;
    onder->addWidget(button13);
    onder->addWidget(HelpBtn);
    onder->addStretch();
    onder->addWidget(CancelBtn);
    onder->addWidget(OKBtn);
    hoofd->addLayout(onder);
}

// Needed before each showing: the text survives from the last use, but the data set may have
// changed, so the condition is compiled again against the present one.
void Tselsplitsform::prepareform()
{
    code.reset();
    ComboBox2Change();
    button13->setEnabled(dataset && dataset->nietgeselecteerd > 0);
    filllistbox();
}

void Tselsplitsform::ComboBox2Change()
{
    // Dropped first, so a text that fails to compile can't leave the previous condition behind for
    // OK.
    code.reset();
    const QString voorwaarde = combobox2->text().trimmed();
    if (voorwaarde.isEmpty() || !dataset) {
        // OK stays available without a condition; afsluiten then finds no code and filters
        // nothing.
        OKBtn->setEnabled(true);
        return;
    }
    auto nieuw = std::make_unique<tformulecode>();
    std::int32_t aantal = 0;
    bool ok = false;
    QString fout;
    try {
        // The wrapper adds 3 characters in front and 8 behind, so the longest condition of 244
        // makes a formula of 255. A condition x>5 is parsed as if(x>5 ;1 ; 0).
        ontleedformule(QStringLiteral("if(") + voorwaarde + QStringLiteral(" ;1 ; 0)"), *nieuw, aantal, constanten, ok,
                       fout, *dataset);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok)
        code = std::move(nieuw);
    OKBtn->setEnabled(ok);
}

void Tselsplitsform::afsluiten()
{
    if (!code || !dataset)
        return;
    filtermetformule(*dataset, *code, constanten);
    code.reset();
}

void Tselsplitsform::Button13Click()
{
    if (dataset && selecteeralles(*dataset) && naselectie)
        naselectie();
    button13->setEnabled(false);
}

void Tselsplitsform::done(int r)
{
    // isHidden looks at the button's own hidden state, which a hidden parent doesn't set.
    if (r == mrOk && !button13->isHidden())
        afsluiten();
    Tformulebouwer::done(r);
}

} // namespace pm
