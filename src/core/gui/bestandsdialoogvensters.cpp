#include "core/gui/bestandsdialoogvensters.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "core/bestandsdialogen.h"
#include "core/taal.h"

namespace pm {

namespace {
// Qt's own dialog, not the desktop's: it matches the name filters without regard to case, so
// "DATA.KWS" shows under "*.kws", and it takes the options below on every desktop.
bool toon(tbestandsvraag& v, QString& gekozen)
{
    QWidget* ouder = QApplication::activeWindow();
    if (v.soort == tbestandsdialoog::map) {
        // The folder dialog lets the user make a new folder and asks for its name.
        const QString map = QFileDialog::getExistingDirectory(
            ouder, QString(), v.begin, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        if (map.isEmpty())
            return false;
        gekozen = map;
        return true;
    }
    QFileDialog dlg(ouder);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (!v.titel.isEmpty())
        dlg.setWindowTitle(v.titel);
    const bool bewaren = v.soort == tbestandsdialoog::bewaren;
    dlg.setAcceptMode(bewaren ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(bewaren || !v.bestandmoetbestaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (bewaren && !v.overschrijfvraag)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtbestandsfilter(v.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    // The suffix a name typed without one gets follows the filter the user picks.
    const auto achtervoegsel = [&](int index) {
        const QString e = filterextensie(v.filter, index);
        dlg.setDefaultSuffix(
            e.isEmpty() || e.compare(v.standaardextensie, Qt::CaseInsensitive) == 0 ? v.standaardextensie : e);
    };
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        if (v.filterindex >= 1 && v.filterindex <= filters.size())
            dlg.selectNameFilter(filters[v.filterindex - 1]);
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                         [&](const QString& f) { achtervoegsel(int(filters.indexOf(f)) + 1); });
    }
    achtervoegsel(v.filterindex);
    if (!v.begin.isEmpty()) {
        const QFileInfo begin(v.begin);
        if (begin.isDir())
            dlg.setDirectory(v.begin);
        else
            dlg.selectFile(v.begin);
    }
    for (;;) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        const QString naam = dlg.selectedFiles().constFirst();
        const QFileInfo info(naam);
        if (v.mapmoetbestaan && !info.absoluteDir().exists()) {
            melding(QStringLiteral("The folder of ") + naam + QStringLiteral(" does not exist."), QString(), mtWarning,
                    mbOK);
            continue;
        }
        // The owner's write bit, not access(): a run as root could write any file.
        if (v.geenalleenlezen && info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
            melding(naam + QStringLiteral(" is read-only. Choose another name."), QString(), mtWarning, mbOK);
            continue;
        }
        gekozen = naam;
        const int index = int(filters.indexOf(dlg.selectedNameFilter()));
        if (index >= 0)
            v.filterindex = index + 1;
        return true;
    }
}

} // namespace

void installeerbestandsdialogen()
{
    zetbestandsresponder(toon);
}

} // namespace pm
