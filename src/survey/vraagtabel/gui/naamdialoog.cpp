/*
 * Splits a table's name text into editable fields and joins them again when the dialog is
 * accepted. The constructor fills the widgets through splitsnaamtekst, and naamtekst() reads them
 * back through voegnaamsamen. itemProperties runs the dialog modally for the kind "Table" and
 * returns a changed copy of the properties, so a cancelled dialog leaves no trace.
 */
#include "survey/vraagtabel/gui/naamdialoog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "survey/vraagtabel/naamtekst.h"

namespace pm {

tnaamdialoog::tnaamdialoog(const QString& naamtekst, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Object Properties"));
    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    lay->addWidget(PageControl1);
    tsName = new QWidget;
    PageControl1->addTab(tsName, QStringLiteral("Name"));
    auto* pagina = new QVBoxLayout(tsName);
    GroupBox1 = new QGroupBox(QStringLiteral("Name in Quorvel"), tsName);
    pagina->addWidget(GroupBox1);
    auto* raster = new QGridLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("Name"), GroupBox1);
    Edit1 = new QLineEdit(GroupBox1);
    Label2 = new QLabel(QStringLiteral("Toelichting ( in Quorvel)"), GroupBox1);
    Edit2 = new QLineEdit(GroupBox1);
    // The same 255 that splitsnaamtekst cuts at, so a comment typed here is not shortened when the
    // text is split again.
    Edit2->setMaxLength(255);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(Edit1, 1, 0);
    raster->addWidget(Label2, 0, 1);
    raster->addWidget(Edit2, 1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Make this a rerequired question"), tsName);
    CheckBox1->setChecked(true);
    pagina->addWidget(CheckBox1);
    pagina->addStretch();
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(knoppen);
    resize(420, 220);

    const tnaamdelen d = splitsnaamtekst(naamtekst);
    Edit1->setText(d.naam);
    Edit2->setText(d.toelichting);
    // This replaces the tick set earlier: a table with an empty name text opens unticked, because
    // splitsnaamtekst then leaves vereist false.
    CheckBox1->setChecked(d.vereist);
}

QString tnaamdialoog::naamtekst() const
{
    // With the box ticked, "V1" and "uitleg" become "1_V1%1%1uitleg".
    return voegnaamsamen({Edit1->text(), Edit2->text(), CheckBox1->isChecked()});
}

std::optional<RichProperties> tenquetedialogen::itemProperties(const QString& kind, const RichProperties& current)
{
    if (kind != QLatin1String("Table"))
        return StandardRichEditorDialogs::itemProperties(kind, current);
    tnaamdialoog d(current.value(QStringLiteral("name")), parent_);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // Starting from a full copy keeps the table's other properties; only "name" is replaced.
    RichProperties out = current;
    out.insert(QStringLiteral("name"), d.naamtekst());
    return out;
}

} // namespace pm
