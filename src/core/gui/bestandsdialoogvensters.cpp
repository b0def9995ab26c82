#include "core/gui/bestandsdialoogvensters.h"

#include "core/bestandsdialogen.h"

#include <QApplication>
#include <QFileDialog>

namespace pm {

namespace {
bool toon(const tbestandsvraag& v, QString& gekozen)
{
    QWidget* ouder = QApplication::activeWindow();
    if (v.soort == tbestandsdialoog::map) {
        // The folder dialog lets the user make a new folder and asks for its name.
        const QString map = QFileDialog::getExistingDirectory(ouder, QString(), v.begin, QFileDialog::ShowDirsOnly);
        if (map.isEmpty())
            return false;
        gekozen = map;
        return true;
    }
    QFileDialog dlg(ouder);
    const bool bewaren = v.soort == tbestandsdialoog::bewaren;
    dlg.setAcceptMode(bewaren ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(bewaren ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (bewaren && !v.overschrijfvraag)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!v.standaardextensie.isEmpty())
        dlg.setDefaultSuffix(v.standaardextensie);
    const QString filter = qtbestandsfilter(v.filter);
    if (!filter.isEmpty())
        dlg.setNameFilters(filter.split(QStringLiteral(";;")));
    if (!v.begin.isEmpty())
        dlg.selectFile(v.begin);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    gekozen = dlg.selectedFiles().constFirst();
    return true;
}
} // namespace

void installeerbestandsdialogen()
{
    zetbestandsresponder(toon);
}

} // namespace pm
