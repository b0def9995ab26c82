/*
 * Fills two small dialogs from book settings and reads one of them back, and converts the book's
 * day numbers to calendar time. The restrictions dialog is used in a fixed order: prepareform sets
 * the boxes from the flags, and neemover writes them back into the caller's array. Both go through
 * vlaggen, so the order of the boxes is free of the order of the flags. The end date dialog only
 * offers its picker, which the caller reads and sets directly.
 */
#include "lessonbook/gui/rechtenform.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/gui/knoppenrij.h"
#include "lessonbook/gui/startervlakken.h"
#include "lessonbook/programmamap.h"

namespace pm::lessonbook {

namespace {
// Runs parallel to vlaggen: the text at index 10, "Positie lijst en item tekst", belongs to flag
// 9. Moving a text means moving its flag number too.
constexpr std::array<const char*, 14> kTeksten{"Pictures header and clock",
                                               "Layout titles header",
                                               "Titles",
                                               "WWW adres",
                                               "Layout titles item",
                                               "Titles item",
                                               "Background",
                                               "Layout items",
                                               "Items",
                                               "Vanuit andere pathbinderen kopieren",
                                               "Positie lijst en item tekst",
                                               "Gebruik andere pathbinderen",
                                               "Bestanden wijzigen",
                                               "Item teksten"};
}

QDateTime vandatumtijd(double d)
{
    // Rounding down keeps the time part positive for days before the start date. So 1.25 is 31
    // December 1899 06:00, and -0.25 becomes day -1 plus 0.75, which is 29 December 18:00.
    const qint64 dagen = qint64(std::floor(d));
    // A fraction just under a whole day may round to 86400000 ms; addMSecs then carries it into
    // the next day, where a QTime could not hold it.
    const qint64 ms = qint64(std::llround((d - double(dagen)) * 86400000.0));
    return QDateTime(QDate(1899, 12, 30).addDays(dagen), QTime(0, 0)).addMSecs(ms);
}

Trechtenform::Trechtenform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rechtenform"));
    setWindowTitle(QStringLiteral("Beperking wijzigingsmogelijkheden"));
    auto* l = new QVBoxLayout(this);
    for (std::size_t i = 0; i < vakjes.size(); ++i) {
        vakjes[i] = new QCheckBox(QString::fromLatin1(kTeksten[i]), this);
        l->addWidget(vakjes[i]);
    }
    l->addLayout(boekokrij(this, OKBtn, CancelBtn, HelpBtn));
}

void Trechtenform::prepareform(const std::array<std::uint8_t, 17>& rechten)
{
    for (std::size_t i = 0; i < vakjes.size(); ++i)
        vakjes[i]->setChecked(rechten[std::size_t(vlaggen[i] - 1)] != 0);
}

void Trechtenform::neemover(std::array<std::uint8_t, 17>& rechten) const
{
    // Writes exactly 0 or 1, so another nonzero value that was shown as ticked comes back as 1.
    for (std::size_t i = 0; i < vakjes.size(); ++i)
        rechten[std::size_t(vlaggen[i] - 1)] = vakjes[i]->isChecked() ? 1 : 0;
}

Teinddatumform::Teinddatumform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("einddatumform"));
    setWindowTitle(QStringLiteral("End date"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Coursefolio valid until"), this));
    DateTimePicker1 = new QDateTimeEdit(this);
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd-MM-yyyy HH:mm"));
    l->addWidget(DateTimePicker1);
    // okrij fills in three buttons; this window offers no third one, so it is hidden when created.
    QPushButton* geen = nullptr;
    l->addLayout(okrij(this, OKBtn, CancelBtn, geen));
    if (geen)
        geen->hide();
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace pm::lessonbook
