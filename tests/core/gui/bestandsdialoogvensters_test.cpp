#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/dialogform.h"
#include "core/gui/bestandsdialoogvensters.h"

using namespace pm;

namespace {

template <typename T> T* zichtbaar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

QStringList getoond(QFileDialog& dlg)
{
    QStringList namen;
    auto* lijst = dlg.findChild<QListView*>(QStringLiteral("listView"));
    if (!lijst || !lijst->model())
        return namen;
    const QModelIndex wortel = lijst->rootIndex();
    for (int r = 0; r < lijst->model()->rowCount(wortel); ++r)
        namen << lijst->model()->index(r, 0, wortel).data().toString();
    return namen;
}

// The real responder, Qt's own dialog: a data file in capitals is listed under "*.kws", and
// saving over it asks first.
TEST(EchteBestandsdialoog, ListsCapitalNamesAndAsksBeforeOverwriting)
{
    QTemporaryDir map;
    for (const char* naam : {"DATA.KWS", "notes.txt"}) {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const tbestandsresponder vorige = zetbestandsresponder(nullptr);
    installeerbestandsdialogen();

    QStringList lijst;
    QString vraag;
    int stap = 0;
    QTimer klok;
    int tikken = 0;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        ++tikken;
        if (stap == 1) {
            if (auto* box = zichtbaar<QMessageBox>()) {
                vraag = box->text();
                box->button(QMessageBox::No)->click();
                stap = 2;
            } else if (tikken > 400) {
                stap = 2;
            }
            return;
        }
        QFileDialog* dlg = zichtbaar<QFileDialog>();
        if (!dlg)
            return;
        if (stap == 0) {
            lijst = getoond(*dlg);
            if (!lijst.contains("DATA.KWS") && tikken < 400)
                return;
            dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("DATA.KWS");
            stap = 1;
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        } else if (stap == 2) {
            dlg->reject();
            stap = 3;
        }
    });
    klok.start(10);

    Tdialogform d;
    d.kwsSaveDialog.InitialDir = map.path();
    EXPECT_FALSE(d.kwsSaveDialog.Execute()) << "No to the question, then Cancel";
    klok.stop();
    zetbestandsresponder(vorige);

    EXPECT_TRUE(lijst.contains("DATA.KWS")) << lijst.join(", ").toStdString();
    EXPECT_FALSE(lijst.contains("notes.txt")) << "the filter applies";
    EXPECT_TRUE(vraag.contains("DATA.KWS")) << vraag.toStdString();
    EXPECT_EQ(stap, 3);
}

} // namespace
